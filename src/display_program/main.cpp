// orvikscup-display: shows the cup to the audience from the frames the program sends it once a
// second, on a big screen and on "La coupe en direct", the page phones open on the field's
// network. Started on its own, beside the program.
#include "fenetre_direct.h"
#include "reception_trames.h"
#include "serveur_direct.h"

#include "data/chemins.h"
#include "data/lecture_ini.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHash>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <memory>
#include <unistd.h>

namespace {
// One stream on stdout, built on first use and shared by every line written.
QTextStream &sortie()
{
    static QTextStream flux(stdout);
    return flux;
}

void ecrire(const QString &ligne)
{
    sortie() << ligne << '\n';
    // Flushed after each line, so that a process reading the output gets the PRET or ERREUR line
    // at once rather than when the buffer fills.
    sortie().flush();
}

// Self-pipe for shutdown: index 0 is read by the event loop, index 1 is written by the signal
// handler; both stay -1 if pipe() fails.
int tubeArret[2] = {-1, -1};
void signalArret(int)
{
    // The handler only writes one byte, which is allowed inside a signal handler; quitting happens
    // later in the event loop. A failed write is ignored.
    const char c = 1;
    (void)!::write(tubeArret[1], &c, 1);
}
}  // namespace

int main(int argc, char **argv)
{
    // The page alone needs no screen: a server without a display runs it with no platform.
    bool seulementLaPage = false;
    // Scanned by hand because the application object, which needs a display for QApplication, must
    // exist before QCommandLineParser can run.
    for (int i = 1; i < argc; ++i)
        seulementLaPage = seulementLaPage || qstrcmp(argv[i], "--sans-fenetre") == 0;
    // Both kinds of application are held as QCoreApplication, so the rest of main works the same
    // with or without a window.
    std::unique_ptr<QCoreApplication> app(seulementLaPage ? new QCoreApplication(argc, argv) : new QApplication(argc, argv));
    QCoreApplication &application = *app;
    // Registers the compiled-in resources, so that ServeurDirect can open
    // ":/direct/page_direct.html" and its script.
    Q_INIT_RESOURCE(direct);
    QCoreApplication::setApplicationName(QStringLiteral("orvikscup-display"));

    // Defaults from the program's own settings: its address, and its port + 2.
    ValeursIni lues;
    lireValeursIni(fichierParametres(dossierCoupeUtilisateur()), lues);
    const QHash<QString, QVariant> reglages = tableIni(lues);
    QString ipProgramme = reglages.value(QStringLiteral("Connexion/ReseauUdpIp")).toString();
    if (ipProgramme.isEmpty())
        ipProgramme = QStringLiteral("127.0.0.1");
    // With no stored port, "7700" is taken: the frames are then awaited on 7702.
    const int portProgramme = reglages.value(QStringLiteral("Connexion/ReseauUdpPort"), QStringLiteral("7700")).toString().toInt();

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Orvik's Cup Display : la coupe en direct, sur grand écran et sur les téléphones."));
    options.addHelpOption();
    // The settings only give defaults: any option on the command line replaces them.
    const QCommandLineOption adresse(QStringLiteral("adresse"), QStringLiteral("Adresse locale d'écoute des trames."),
                                     QStringLiteral("ip"), ipProgramme);
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port UDP d'écoute des trames."),
                                  QStringLiteral("port"), QString::number(portProgramme + 2));
    const QCommandLineOption programme(QStringLiteral("programme"),
                                       QStringLiteral("Adresse du programme : les trames de tout autre expéditeur sont ignorées."),
                                       QStringLiteral("ip"), ipProgramme);
    const QCommandLineOption adresseWeb(QStringLiteral("adresse-web"),
                                        QStringLiteral("Adresse de l'interface où servir la page (par défaut celle des trames)."),
                                        QStringLiteral("ip"));
    const QCommandLineOption portWeb(QStringLiteral("port-web"), QStringLiteral("Port de la page en direct."),
                                     QStringLiteral("port"), QStringLiteral("8080"));
    const QCommandLineOption maxClients(QStringLiteral("max-clients"), QStringLiteral("Nombre de téléphones servis à la fois."),
                                        QStringLiteral("n"), QStringLiteral("64"));
    const QCommandLineOption sansFenetre(QStringLiteral("sans-fenetre"), QStringLiteral("La page seule, sans fenêtre."));
    const QCommandLineOption pleinEcran(QStringLiteral("plein-ecran"), QStringLiteral("Fenêtre en plein écran."));
    options.addOptions({adresse, port, programme, adresseWeb, portWeb, maxClients, sansFenetre, pleinEcran});
    options.process(application);

    ReceptionTrames reception;
    const QHostAddress ici(options.value(adresse));
    // Exits with 1 and an ERREUR line when the frame socket cannot be bound, before any window or
    // page exists.
    if (!reception.ecouter(ici, quint16(options.value(port).toUInt()), QHostAddress(options.value(programme)))) {
        ecrire(QStringLiteral("ERREUR trames %1:%2 : %3").arg(options.value(adresse), options.value(port), reception.erreur()));
        return 1;
    }
    const QString hoteWeb = options.isSet(adresseWeb) ? options.value(adresseWeb) : options.value(adresse);
    // A non-numeric or zero --max-clients reads as 0, which qMax raises to 1.
    ServeurDirect serveur(qMax(1, options.value(maxClients).toInt()));
    if (!serveur.demarrer(hoteWeb, quint16(options.value(portWeb).toUInt()))) {
        ecrire(QStringLiteral("ERREUR page %1:%2").arg(hoteWeb, options.value(portWeb)));
        return 1;
    }
    // serveur.port() is the port actually bound, so --port-web 0 still gives a usable address.
    const QString page = QStringLiteral("http://%1:%2/").arg(hoteWeb).arg(serveur.port());

    FenetreDirect *fenetre = nullptr;
    if (!options.isSet(sansFenetre)) {
        fenetre = new FenetreDirect;
        fenetre->setAttribute(Qt::WA_DeleteOnClose);
        fenetre->setAdressePage(page);
        fenetre->resize(1280, 720);
        if (options.isSet(pleinEcran))
            fenetre->showFullScreen();
        else
            fenetre->show();
    }
    // Keeps the counters shown on the page current even when the datagrams read were dropped.
    QObject::connect(&reception, &ReceptionTrames::datagrammesLus,
                     [&] { serveur.compteurs(reception.acceptees(), reception.rejetees()); });
    // Each accepted change goes both to the phones, as JSON, and to the window when there is one.
    QObject::connect(&reception, &ReceptionTrames::etatChange, [&] {
        serveur.publier(reception.etat().json());
        if (fenetre)
            fenetre->setEtat(reception.etat());
    });

    // SIGTERM and SIGINT end the event loop, so the server's threads are stopped and joined.
    if (::pipe(tubeArret) == 0) {
        std::signal(SIGTERM, signalArret);
        std::signal(SIGINT, signalArret);
        // The notifier is owned by the application; a byte in the pipe quits the event loop
        // outside the signal handler.
        auto *notif = new QSocketNotifier(tubeArret[0], QSocketNotifier::Read, &application);
        QObject::connect(notif, &QSocketNotifier::activated, &application, &QCoreApplication::quit);
    }
    // Printed only once both the frame socket and the page are listening, with the ports actually
    // bound.
    ecrire(QStringLiteral("PRET trames %1:%2 page %3").arg(options.value(adresse)).arg(reception.port()).arg(page));
    const int code = QCoreApplication::exec();
    // Stops the web server and joins its thread before the objects that its handlers use are
    // destroyed.
    serveur.arreter();
    return code;
}
