// The idle program, for the baseline of the acceptance run's memory: the real start-up path
// with an empty data folder, left alone for a few seconds, then its peak resident memory.
#include "app/application.h"
#include "app/boite_question.h"
#include "app/feuille.h"

#include <QFile>
#include <QTimer>
#include <cstdio>

namespace {
long memoireMaxKio()
{
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &ligne : statut.readAll().split('\n'))
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
}  // namespace

int main(int argc, char *argv[])
{
    OptionsLancement options;
    options.apresAffichage = [](Feuille &feuille) {
        // Past the start-up's own timers (the first polling step comes after 2 s).
        QTimer::singleShot(5000, &feuille, [&feuille] {
            std::printf("memoire_max_kio=%ld\n", memoireMaxKio());
            std::fflush(stdout);
            BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
            feuille.close();
        });
    };
    return lancerApplication(argc, argv, options);
}
