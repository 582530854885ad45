/*
 * Resets the shared state, points both the cup and files folders at a cup folder inside documents,
 * and clears any queued dialog answers.
 */
#include "commun/coupe_de_test.h"

#include "app/boite_question.h"
#include "data/chemins.h"
#include "data/etat.h"

void preparerCoupeDeTest(const QTemporaryDir &documents)
{
    etat().reinitialiser();
    etat().dossierCoupe = dossierCoupePour(documents.path());
    etat().dossierFichiers = etat().dossierCoupe;
    BoiteQuestion::reinitialiser();
}
