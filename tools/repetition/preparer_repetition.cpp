// Prepares the data folder of a rehearsal in the user's documents folder (the rehearsal
// points HOME at a throw-away folder): settings that point the program at the stand-ins, and
// a demo cup of 30 competitors whose series numbers are typed and sorted, "Start" not yet
// pressed, so that the operator runs the whole day from the Files tab on.
//
//   preparer-repetition --port-com DEVICE --adresse IP --port N [--duree MIN] [--graine N]
//
// Prints the path of the cup file.
#include "competition/series.h"
#include "data/chemins.h"
#include "data/ecriture_atomique.h"
#include "data/fichier_coupe.h"
#include "settings/parametres.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <numeric>

namespace {

// Thirty first names and thirty surnames, because concurrents shuffles the indices 0 to 29 over
// each array. No two competitors share a first name or a surname, and both arrays must keep 30
// entries for those indices to stay in range.
const char *const Prenoms[] = {"Jean", "Marie", "Pierre", "Sophie", "Luc", "Camille", "Antoine", "Julie",
                               "Nicolas", "Claire", "Thomas", "Élodie", "François", "Hélène", "Mathieu",
                               "Aurélie", "Benoît", "Léa", "Julien", "Céline", "Olivier", "Manon",
                               "Sébastien", "Chloé", "Raphaël", "Inès", "Gérard", "Agnès", "Yves", "Noémie"};
const char *const Noms[] = {"Martin", "Bernard", "Dubois", "Lefèvre", "Moreau", "Laurent", "Girard",
                            "Roux", "Fournier", "Morel", "Mercier", "Blanc", "Guérin", "Boyer",
                            "Garnier", "Chevalier", "François", "Legrand", "Gauthier", "Perrin",
                            "Robin", "Clément", "Morin", "Nicolas", "Henry", "Rousseau", "Mathieu",
                            "Masson", "Marchand", "Duval"};
// Clubs and engines are drawn with replacement through tirer, so several competitors may share
// one, and these arrays may hold any number of entries.
const char *const Clubs[] = {"Les Ailes du Lac", "Aéro-Modèles Saint-Oriel", "Club des Hélices Vertes",
                             "Vol Libre de la Vallée", "Les Faucheurs de Nuages", "Modélistes du Plateau"};
const char *const Moteurs[] = {"Électrique 3S", "Électrique 4S", "Thermique 2T 6,5 cm³",
                               "Thermique 4T 10 cm³", "Électrique 2S"};

// N is deduced from the array, so bounded(N) yields an index from 0 to N-1 and adding entries
// needs no other change.
template <typename T, int N> const T &tirer(const T (&liste)[N], QRandomGenerator &alea)
{
    return liste[alea.bounded(N)];
}

QVector<Participant> concurrents(QRandomGenerator &alea)
{
    // Shuffling two index permutations, rather than drawing each name, pairs every position i with
    // a first name and a surname that no other position gets.
    QVector<int> prenoms(30), noms(30);
    std::iota(prenoms.begin(), prenoms.end(), 0);
    std::iota(noms.begin(), noms.end(), 0);
    std::shuffle(prenoms.begin(), prenoms.end(), alea);
    std::shuffle(noms.begin(), noms.end(), alea);
    QVector<Participant> liste;
    for (int i = 0; i < 30; ++i) {
        Participant p;
        // Orvik numbers run from 101 to 130, one for each competitor, in drawing order.
        p.Orvik = 101 + i;
        p.Nom = QString::fromUtf8(Noms[noms.at(i)]).toUpper();
        p.Prenom = QString::fromUtf8(Prenoms[prenoms.at(i)]);
        p.Club = QString::fromUtf8(tirer(Clubs, alea));
        p.Moteur = QString::fromUtf8(tirer(Moteurs, alea));
        p.Freq24GHz = true;
        // bounded(4) is 0 one time in four, so about three competitors in four have paid. Only
        // those order meals: 1 + bounded(3) gives 1 to 3, and the others get 0.
        p.RepasPaye = alea.bounded(4) != 0;
        p.RepasCdes = p.RepasPaye ? 1 + int(alea.bounded(3)) : 0;
        // The upper bound of bounded is exclusive, so the licence always has six digits, from
        // 100000 to 999998.
        p.LicenceFFAM = QString::number(alea.bounded(100000, 999999));
        liste << p;
    }
    // Three series of ten, typed as an operator would after the draw.
    QVector<int> series;
    // 1 + i / 10 gives ten 1s, ten 2s and ten 3s. For example, i = 25 gives series 3. The shuffle
    // then spreads them over the competitors while keeping exactly ten in each series.
    for (int i = 0; i < 30; ++i)
        series << 1 + i / 10;
    std::shuffle(series.begin(), series.end(), alea);
    for (int i = 0; i < 30; ++i)
        liste[i].Serie = series.at(i);
    trierEtNumeroter(liste);
    return liste;
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("Prépare le dossier de données d'une répétition."));
    options.addHelpOption();
    const QCommandLineOption portCom(QStringLiteral("port-com"), QStringLiteral("Port série des télécommandes."),
                                     QStringLiteral("chemin"));
    const QCommandLineOption adresse(QStringLiteral("adresse"), QStringLiteral("Adresse UDP du logiciel."),
                                     QStringLiteral("ip"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Port UDP."), QStringLiteral("port"),
                                  QStringLiteral("7700"));
    const QCommandLineOption duree(QStringLiteral("duree"), QStringLiteral("Durée d'un créneau de vol, en minutes."),
                                   QStringLiteral("min"), QStringLiteral("3"));
    const QCommandLineOption graine(QStringLiteral("graine"), QStringLiteral("Graine du tirage des concurrents."),
                                    QStringLiteral("n"));
    options.addOptions({portCom, adresse, port, duree, graine});
    options.process(application);
    QTextStream erreur(stderr);
    // Only --port-com has no default. Exit code 2 separates this usage error from the code 1 of a
    // failed folder or file.
    if (!options.isSet(portCom)) {
        erreur << "preparer-repetition : --port-com manquant\n";
        return 2;
    }

    const QString dossier = dossierCoupeUtilisateur();
    if (!creerDossiersCoupe(dossier)) {
        erreur << "preparer-repetition : impossible de créer " << dossier << '\n';
        return 1;
    }
    Parametres p;
    p.portCom = options.value(portCom);
    p.reseauUdpIp = options.value(adresse);
    p.reseauUdpPort = options.value(port);
    p.reseauUdpActif = true;
    // toInt gives 0 for text that is not a number, so qMax turns a missing, zero, negative or
    // unreadable duration into one minute.
    p.dureeMinutes = qMax(1, options.value(duree).toInt());
    // The settings are written before the cup, so a failure here leaves no cup file behind.
    if (!ecrireParametres(fichierParametres(dossier), p)) {
        erreur << "preparer-repetition : impossible d'écrire " << fichierParametres(dossier) << '\n';
        return 1;
    }

    // With --graine the same seed draws the same names, clubs, meals and series at every run.
    // Without it, a fresh seed comes from the global generator.
    QRandomGenerator alea(options.isSet(graine) ? options.value(graine).toUInt()
                                                : QRandomGenerator::global()->generate());
    const QString chemin = cheminFichierCoupe(dossier, QStringLiteral("Coupe de démonstration"));
    // p.lieu is never set from the options, so the cup takes the place that Parametres holds after
    // construction.
    if (!ecrireFichierAtomique(chemin, xmlCoupe(p.lieu, epreuvesVides(), concurrents(alea)))) {
        erreur << "preparer-repetition : impossible d'écrire " << chemin << '\n';
        return 1;
    }
    // Only the path goes to standard output, and every error goes to standard error, so a calling
    // script can capture the path alone.
    QTextStream(stdout) << chemin << '\n';
    return 0;
}
