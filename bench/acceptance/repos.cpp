// The idle program, for the baseline of the acceptance run's memory: the real start-up path
// with an empty data folder, left alone for a few seconds, then its peak resident memory.
#include "app/application.h"
#include "app/boite_question.h"
#include "app/feuille.h"

#include "commun/memoire_max.h"

#include <QTimer>
#include <cstdio>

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
