// Bytes from the remote-control bus, delivered in arbitrary pieces as the serial port hands
// them over, through the receive path of the window: reassembly, CRC check (a bad CRC empties
// the buffer), decoding of the seven registers and their application to the running series.
// The first byte sets the scene (flight event, series finished or not, coefficients); then
// comes an instruction typed in the Modbus tab, then the pieces, each with a one-byte length.
#include "entree_fuzz.h"

#include "classification/classement.h"
#include "modbus/scrutation.h"
#include "modbus/trames_modbus.h"

#include <QSet>

namespace {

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
    using namespace TramesModbus;
    EntreeFuzz entree(donnees, taille);
    const quint8 choix = entree.octet();

    EtatCompetition e;
    e.epreuves = epreuvesVides();
    e.epreuveCourante = 1 + (choix & 3);
    e.serieCourante = 0;
    Serie serie;
    serie.SerieTerminee = choix & 4;
    for (int k = 1; k <= 10; ++k) {
        Evaluation ev;
        ev.Orvik = k;
        ev.Nom = QStringLiteral("Nom%1").arg(10 - k);
        serie.evaluations << ev;
    }
    e.epreuves[e.epreuveCourante].series << serie;
    Coefficients coefficients;
    if (choix & 8)
        coefficients = Coefficients{100, 100, 100, 100, 100, 100, 100};

    // What the operator types in the emission line goes out as a frame with its CRC.
    const QString instruction = QString::fromLatin1(entree.morceau());
    QByteArray emise = octetsInstruction(instruction);
    VERIFIER(emise.size() <= (instruction.size() + 1) / 2);
    const bool vide = emise.isEmpty();
    ajouterCrc(emise);
    VERIFIER(vide || crcValide(emise));
    const QString texteEmis = texteOctets(emise);
    VERIFIER(texteEmis.size() == 3 * emise.size());
    suffixeEmission(texteEmis);

    QByteArray tampon;
    Reassemblage reassemblage;
    while (!entree.fini()) {
        tampon += entree.morceau();
        const QByteArray avant = tampon;
        const QList<QByteArray> trames = reassemblage.extraire(tampon);
        VERIFIER(tampon.size() <= Reassemblage::TailleMaxTampon);
        QByteArray relu;
        for (const QByteArray &trame : trames) {
            VERIFIER(!trame.isEmpty() && trame.size() <= Reassemblage::TailleMaxTampon);
            relu += trame;
        }
        // Nothing is invented or lost: the answers and what stays are the bytes received
        // (beyond the bound, the oldest bytes only were dropped).
        VERIFIER(avant.endsWith(relu + tampon));
        if (avant.size() <= Reassemblage::TailleMaxTampon)
            VERIFIER(relu + tampon == avant);

        for (const QByteArray &trame : trames) {
            VERIFIER(texteOctets(trame).size() == 3 * trame.size());
            Registres r;
            if (!crcValide(trame)) {
                tampon.clear();
                VERIFIER(!decoderLecture(trame, r));
                continue;
            }
            if (estException(trame)) {
                VERIFIER(trame.size() >= 3);
                continue;
            }
            if (!decoderLecture(trame, r))
                continue;
            VERIFIER(trame.size() == 19);
            texteRegistres(r);
            if (r.adresse < 1 || r.adresse > Scrutation::NombreTelecommandes)
                continue;
            Serie &courante = e.epreuves[e.epreuveCourante].series[0];
            const Serie precedente = courante;
            const Scrutation::Application a = Scrutation::appliquerLecture(courante, e.epreuveCourante, coefficients, r);
            if (a.evaluation >= 0 && !courante.SerieTerminee)
                trierSerieEnCours(e);
            // A remote changes at most the competitor it names, never the series' members,
            // and never a finished series.
            VERIFIER(numeros(courante) == numeros(precedente));
            if (precedente.SerieTerminee)
                VERIFIER(courante == precedente);
            for (const Evaluation &ev : courante.evaluations) {
                VERIFIER(ev.TotalPts >= 0);
                if (ev.Orvik != r.orvik) {
                    bool inchange = false;
                    for (const Evaluation &p : precedente.evaluations)
                        inchange = inchange || p == ev;
                    VERIFIER(inchange);
                }
            }
        }
    }
    return 0;
}
