// Datagrams from anyone on the network, one after another, into the interpreter of the tablets'
// frames, then the frame of the second built from what they left. The first byte sets the
// scene (event, series, event 1 finished or not, password, number of judges' lists); the rest
// is a run of datagrams, each with a two-byte length.
#include "entree_fuzz.h"

#include "network/interpreteur_udp.h"
#include "network/trames_udp.h"

#include <QSet>

namespace {

using namespace InterpreteurUdp;

EtatCompetition scene(quint8 choix, quint8 serie)
{
    EtatCompetition e;
    e.epreuves = epreuvesVides();
    static const int nombres[] = {0, 1, 4, 12};
    const int series = nombres[(choix >> 6) & 3];
    for (int epreuve : {0, 2})
        for (int s = 0; s < series; ++s) {
            Serie x;
            for (int k = 1; k <= 3; ++k) {
                Evaluation ev;
                ev.Orvik = s * 10 + k;
                ev.Nom = QStringLiteral("Nom%1").arg(k);
                ev.Prenom = QStringLiteral("Prénom");
                x.evaluations << ev;
            }
            e.epreuves[epreuve].series << x;
        }
    e.epreuveCourante = int(choix & 7) % 6 - 1;
    e.serieCourante = (choix & 8) ? -1 : int(serie) % (series + 2);
    e.epreuves[0].EpreuveTerminee = choix & 16;
    return e;
}

QSet<int> numeros(const Serie &s)
{
    QSet<int> n;
    for (const Evaluation &ev : s.evaluations)
        n << ev.Orvik;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    EntreeFuzz entree(donnees, taille);
    const quint8 choix = entree.octet();
    EtatCompetition e = scene(choix, entree.octet());
    EtatReseau reseau;
    const QString motDePasse = (choix & 32) ? QString() : QStringLiteral("8062");
    const QString adresse = QStringLiteral("::ffff:127.0.0.2");

    for (int n = 0; n < 64 && !entree.fini(); ++n) {
        const QByteArray datagramme = entree.morceauLong();
        const EtatCompetition avant = e;
        const Effet effet = interpreter(datagramme, adresse, motDePasse, e, reseau);

        VERIFIER(reseau.seriesAcquittees.size() <= MaxSeriesAcquittees);
        VERIFIER(reseau.acquittementsNotations.size() <= MaxAcquittementsNotations);
        VERIFIER(effet.boutonRouge >= -1 && effet.boutonRouge <= 9);
        VERIFIER(effet.boutonVert >= -1 && effet.boutonVert <= 9);
        VERIFIER(!motDePasse.size() || !effet.message.contains(motDePasse));
        if (effet.chrono != Chrono::Aucun)
            VERIFIER(avant.epreuveCourante > 0 && datagramme.startsWith("<CHRONO_"));
        // Only marks of event 1 are stored, only in the series the frame names, and a frame
        // never adds or drops a competitor.
        VERIFIER(e.participants == avant.participants);
        VERIFIER(e.epreuves.size() == avant.epreuves.size());
        for (int k = 1; k < e.epreuves.size(); ++k)
            VERIFIER(e.epreuves.at(k) == avant.epreuves.at(k));
        const QVector<Serie> &series = e.epreuves.at(0).series;
        VERIFIER(series.size() == avant.epreuves.at(0).series.size());
        for (int s = 0; s < series.size(); ++s) {
            if (effet.notation && s == effet.serieNotee) {
                VERIFIER(numeros(series.at(s)) == numeros(avant.epreuves.at(0).series.at(s)));
                VERIFIER(series.at(s).evaluations.size() == avant.epreuves.at(0).series.at(s).evaluations.size());
            } else {
                VERIFIER(series.at(s) == avant.epreuves.at(0).series.at(s));
            }
        }
        // The current event and series are the operator's, whatever the datagram.
        VERIFIER(e.serieCourante == avant.serieCourante);
        VERIFIER(e.epreuveCourante == avant.epreuveCourante);

        // Whatever the datagrams left, the frame of the second can be built from it.
        TramesUdp::Entree x;
        x.competition = &e;
        x.ecoule = QStringLiteral("01:23");
        x.restant = QStringLiteral("03:37");
        x.jugesCoches.fill(true);
        const TramesUdp::Seconde seconde = TramesUdp::seconde(x, reseau.seriesAcquittees, reseau.acquittementsNotations);
        for (int juge : seconde.jugesEnvoyes)
            VERIFIER(juge >= 0 && juge < TramesUdp::NombreJuges);
    }
    return 0;
}
