#include "application.h"

#include "app/boite_question.h"
#include "app/garde_instance.h"
#include "data/brouillons.h"
#include "data/chemins.h"
#include "data/etat.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString titreFenetrePrincipale(const QString &version)
{
    return QStringLiteral("  Orvik's Cup ") + version
           + QStringLiteral(" - \u00A9 Club des Orvik, tous droits r\u00E9serv\u00E9s");
}

void installerSubstitutionsPolices()
{
    // Where the Windows faces exist they are used as they are; elsewhere, faces with the
    // same metrics (Liberation) or, for the title face, a bold display serif.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial Black"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Algerian"),
                               {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
}

void installerTraductions()
{
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    auto *traducteur = new QTranslator(qApp);
    if (traducteur->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(traducteur);
}

int lancerApplication(int &argc, char **argv, const OptionsLancement &options)
{
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(icones);
    // The same picture as the menu entry's icon; the desktop file name ties the windows to
    // that entry where the window system asks for it (Wayland).
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icones/vol_libre.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("orvikscup"));

    GardeInstance garde;
    if (!garde.prendre()) {
        BoiteQuestion::avertir(nullptr, QStringLiteral("Le logiciel est d\u00E9j\u00E0 lanc\u00E9 !"),
                               QString());
        return 1;
    }

    // Plug-ins are looked for beside the program only, never in whatever folder the
    // program happens to be started from.
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath()
                                     + QStringLiteral("/plugins"));
    installerTraductions();
    installerSubstitutionsPolices();

    EtatCoupe &e = etat();
    e.dossierCoupe = dossierCoupeUtilisateur();
    e.dossierFichiers = e.dossierCoupe;
    supprimerBrouillons(e.dossierCoupe);  // of a save cut short; no other copy is saving now

    return executerFenetrePrincipale(options);
}
