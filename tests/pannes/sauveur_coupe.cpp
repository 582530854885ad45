// Saves the cup of coupe_pannes.h into the data folder given, the way the window saves it,
// alternating its two versions without pause, and says when each save begins and ends, until
// it is killed.
#include "pannes/coupe_pannes.h"

#include "data/ecriture_atomique.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const QString chemin = cheminFichierCoupe(QString::fromLocal8Bit(argv[1]), QStringLiteral("Coupe"));
    const QByteArray versions[] = {documentCoupe(0), documentCoupe(1)};
    for (quint64 n = 0;; ++n) {
        std::printf("debut %llu\n", static_cast<unsigned long long>(n));
        std::fflush(stdout);
        if (!ecrireFichierAtomique(chemin, versions[n % 2]))
            return 1;
        std::printf("fin %llu\n", static_cast<unsigned long long>(n));
        std::fflush(stdout);
    }
}
