// The program's own start-up path, reporting when its main window is first painted.
#include "app/application.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "signal_affichage.h"

int main(int argc, char *argv[])
{
    OptionsLancement options;
    options.apresAffichage = [](Feuille &feuille) {
        signalerAffichage(&feuille, [&feuille] {
            BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
            feuille.close();
        });
    };
    return lancerApplication(argc, argv, options);
}
