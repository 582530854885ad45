// Any datagram through the display program's frame reader and the state it shows. A datagram is
// taken whole or not at all: one taken describes a current series that exists, a flight that
// matches it, a classification of at least one row; one refused gives nothing and says why.
#include "entree_fuzz.h"

#include "display_program/etat_direct.h"
#include "display_program/lecteur_trames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    using namespace LecteurTrames;
    const QByteArray octets(reinterpret_cast<const char *>(donnees), int(taille));
    const Datagramme d = lire(octets);
    if (!d.refus.isEmpty()) {
        VERIFIER(!d.utile() && !d.series.presente && !d.epreuve.presente && !d.coupe.presente);
        EtatDirect etat;
        VERIFIER(!etat.appliquer(d, 1));
        return 0;
    }
    VERIFIER(d.utile() && d.series.presente != d.coupe.presente);
    if (d.series.presente) {
        VERIFIER(d.series.epreuve >= 0 && d.series.epreuve < 5);
        VERIFIER(d.series.serieCourante >= 0 && d.series.serieCourante < d.series.series.size());
        if (d.epreuve.presente)
            VERIFIER(d.epreuve.competiteurs.size() == d.series.series.at(d.series.serieCourante).competiteurs.size());
    } else {
        VERIFIER(!d.coupe.lignes.isEmpty());
        for (const LigneCoupe &l : d.coupe.lignes)
            VERIFIER(estClassement(l.classement));
    }
    EtatDirect etat;
    VERIFIER(etat.appliquer(d, 1));
    VERIFIER(!etat.json().contains('\n'));
    return 0;
}
