// Runs the program's real start-up path. The close question and the "already running"
// warning are answered in advance; a line "QUITTER" on standard input closes the window.
// Once the window is shown it prints "ICONE <desktop file name> oui|aucune" (has the window
// an icon) then "PRET"; at the end, every dialog text as "BOITE <text>".
#include "app/application.h"
#include "app/boite_question.h"
#include "app/feuille.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
    OptionsLancement options;
    options.apresAffichage = [](Feuille &feuille) {
        std::printf("ICONE %s %s\nPRET\n", qPrintable(QGuiApplication::desktopFileName()),
                    feuille.windowIcon().isNull() ? "aucune" : "oui");
        std::fflush(stdout);
        auto *entree = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, &feuille);
        QObject::connect(entree, &QSocketNotifier::activated, &feuille, [&feuille, entree] {
            char tampon[256];
            const ssize_t lus = ::read(STDIN_FILENO, tampon, sizeof tampon);
            if (lus <= 0) {
                entree->setEnabled(false);
                return;
            }
            if (QByteArray(tampon, int(lus)).contains("QUITTER"))
                feuille.close();
        });
    };
    const int code = lancerApplication(argc, argv, options);
    for (const QString &texte : BoiteQuestion::historique())
        std::printf("BOITE %s\n", texte.toUtf8().constData());
    return code;
}
