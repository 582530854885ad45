// Saving and opening a cup of 1,000 competitors with the five events flown, through the
// program's own save and load paths to a real file, beside a plain streaming read of the same
// file (every element and attribute visited). Medians of interleaved runs; the peak memory of
// each phase, measured alone in a fresh process.
//   bench-coupe-1000 [essais]
#include "commun/memoire_max.h"
#include "competition/notes_statique.h"
#include "competition/notes_vol.h"
#include "competition/series.h"
#include "data/ecriture_atomique.h"
#include "data/fichier_coupe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
constexpr int Competiteurs = 1000;

QString texteAuHasard(QRandomGenerator &hasard, const QString &prefixe)
{
    static const QString lettres = QStringLiteral("abcdefghijklmnopqrstuvwxyzéèàçô -'");
    QString t = prefixe;
    const int n = 4 + hasard.bounded(10);
    for (int i = 0; i < n; ++i)
        t += lettres.at(hasard.bounded(lettres.size()));
    // As the writer and reader leave it, so that the read-back can be compared whole.
    return t.simplified();
}

// Series of ten in order of number, then every event flown: the static criteria within their
// bounds, the flight counts of each event, totals by the program's own rules.
void remplirCoupe(QVector<Participant> &participants, QVector<Epreuve> &epreuves)
{
    QRandomGenerator hasard(20261215);
    for (int i = 0; i < Competiteurs; ++i) {
        Participant p;
        p.Orvik = i + 1;
        p.Serie = i / 10 + 1;
        p.Nom = texteAuHasard(hasard, QStringLiteral("NOM")).toUpper();
        p.Prenom = texteAuHasard(hasard, QStringLiteral("Pr"));
        p.DateNaissance = QStringLiteral("%1/%2/19%3")
                              .arg(1 + hasard.bounded(28), 2, 10, QLatin1Char('0'))
                              .arg(1 + hasard.bounded(12), 2, 10, QLatin1Char('0'))
                              .arg(50 + hasard.bounded(50));
        // Now and then a character beyond Latin-1, written as a reference.
        p.Club = QStringLiteral("Aéro-club ") + texteAuHasard(hasard, QString())
                 + (i % 25 == 0 ? QStringLiteral(" \u0152uvre \u2019") : QString());
        p.LicenceFFAM = QStringLiteral("F%1").arg(100000 + hasard.bounded(900000));
        p.TelephoneFixe = QStringLiteral("01 %1").arg(hasard.bounded(100000000));
        p.TelephonePortable = QStringLiteral("06 %1").arg(hasard.bounded(100000000));
        p.AdresseMail = texteAuHasard(hasard, QStringLiteral("pilote")) + QStringLiteral("@club.fr");
        p.Freq24GHz = hasard.bounded(2) != 0;
        p.Frequence1 = QStringLiteral("41.%1").arg(hasard.bounded(1000), 3, 10, QLatin1Char('0'));
        p.Frequence1Active = true;
        p.Moteur = QStringLiteral("Moteur \"%1\" cc").arg(hasard.bounded(20));
        p.RepasCdes = hasard.bounded(4);
        p.RepasPaye = hasard.bounded(2) != 0;
        participants << p;
    }
    epreuves = epreuvesDeDepart(participants);
    for (int k = 2; k < NombreEpreuves; ++k)
        epreuves[k].series = epreuves.at(1).series;
    const Coefficients c;
    for (int k = 0; k < NombreEpreuves; ++k)
        for (Serie &serie : epreuves[k].series) {
            serie.SerieTerminee = true;
            for (Evaluation &ev : serie.evaluations) {
                if (k == 0) {
                    NotesStatique::noterAuHasard(ev, hasard);
                    continue;
                }
                ev.Decollage = hasard.bounded(10) != 0;
                ev.EtatDeVol = hasard.bounded(5) != 0;
                ev.TouchAndGo = hasard.bounded(6);
                ev.Baguettes = k == 1 ? hasard.bounded(12) : 0;
                ev.Pylones = k == 2 ? hasard.bounded(40) : 0;
                ev.Coupes = k == 3 ? hasard.bounded(8) : 0;
                ev.LimboEnVol = k == 4 ? hasard.bounded(15) : 0;
                ev.LimboEnLooping = k == 4 ? hasard.bounded(5) : 0;
                ev.TotalPts = NotesVol::points(ev, k, c);
            }
        }
    for (Epreuve &e : epreuves)
        e.EpreuveTerminee = true;
}

// The main window's save: sort the register, build the document, replace the file whole.
bool enregistrer(const QString &chemin, const QVector<Epreuve> &epreuves,
                 QVector<Participant> &participants)
{
    trierParticipants(participants, TriParticipants::ParOrvik);
    return ecrireFichierAtomique(chemin, xmlCoupe(QStringLiteral("Saint-Oriel-du-Lac"), epreuves,
                                                  participants));
}

// The main window's load, up to the point where the result replaces the shared state.
bool charger(const QString &chemin, CoupeLue &coupe)
{
    if (lireFichierCoupe(chemin, coupe) != ResultatLecture::Lu)
        return false;
    trierParticipants(coupe.participants, TriParticipants::ParOrvik);
    return true;
}

// What any program reading the file has to do at the least.
qint64 lectureEnContinu(const QString &chemin)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&fichier);
    qint64 vus = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        vus += xml.name().size();
        const QXmlStreamAttributes attributs = xml.attributes();
        for (const QXmlStreamAttribute &a : attributs)
            vus += a.name().size() + a.value().size();
    }
    return xml.hasError() ? -1 : vus;
}


// One phase alone in a fresh process, so that its peak is not hidden by what earlier phases
// left mapped: "continu" and "chargement" read the file; "enregistrement" holds the cup read
// from it, as the program does, and writes it to a second file.
int phaseSeule(const QString &phase, const QString &chemin)
{
    bool ok = false;
    if (phase == QLatin1String("continu")) {
        ok = lectureEnContinu(chemin) >= 0;
    } else {
        CoupeLue coupe;
        ok = charger(chemin, coupe);
        if (ok && phase == QLatin1String("enregistrement"))
            ok = enregistrer(chemin + QStringLiteral(".copie.xml"), coupe.epreuves, coupe.participants);
    }
    std::printf("%ld\n", ok ? memoireMaxKio() : -1L);
    return ok ? 0 : 1;
}

long creteDansUnProcessus(const QString &phase, const QString &chemin)
{
    QProcess processus;
    processus.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("phase"), phase, chemin});
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0)
        return -1;
    return processus.readAllStandardOutput().trimmed().toLong();
}

double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool chronometrer(std::vector<double> &mesures, const std::function<bool()> &travail)
{
    QElapsedTimer chrono;
    chrono.start();
    const bool ok = travail();
    mesures.push_back(chrono.nsecsElapsed() / 1e6);
    return ok;
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String("phase"))
        return phaseSeule(arguments.at(2), arguments.at(3));
    const int essais = arguments.size() > 1 ? std::max(1, arguments.at(1).toInt()) : 15;
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Coupe1000.xml"));
    QVector<Participant> participants;
    QVector<Epreuve> epreuves;
    remplirCoupe(participants, epreuves);

    // Warm-up: first allocations, disk caches.
    CoupeLue lue;
    if (!enregistrer(chemin, epreuves, participants) || !charger(chemin, lue)
        || lectureEnContinu(chemin) < 0 || lue.participants != participants
        || lue.epreuves.size() != NombreEpreuves) {
        std::fprintf(stderr, "la coupe écrite ne se relit pas à l'identique\n");
        return 1;
    }
    for (int k = 0; k < NombreEpreuves; ++k)
        if (lue.epreuves.at(k).series != epreuves.at(k).series) {
            std::fprintf(stderr, "l'épreuve %d ne se relit pas à l'identique\n", k + 1);
            return 1;
        }

    std::vector<double> enregistrement, chargement, continu;
    for (int i = 0; i < essais; ++i) {
        CoupeLue coupe;  // freed outside the measure, as the program keeps what it read
        const bool ok = chronometrer(continu, [&] { return lectureEnContinu(chemin) >= 0; })
                        && chronometrer(enregistrement,
                                        [&] { return enregistrer(chemin, epreuves, participants); })
                        && chronometrer(chargement, [&] { return charger(chemin, coupe); });
        if (!ok) {
            std::fprintf(stderr, "essai %d en échec\n", i);
            return 1;
        }
    }
    const long creteContinu = creteDansUnProcessus(QStringLiteral("continu"), chemin);
    const long creteCoupe = std::max(creteDansUnProcessus(QStringLiteral("chargement"), chemin),
                                     creteDansUnProcessus(QStringLiteral("enregistrement"), chemin));
    if (creteContinu <= 0 || creteCoupe <= 0) {
        std::fprintf(stderr, "mémoire de crête illisible\n");
        return 1;
    }

    const double base = mediane(continu);
    const double e = mediane(enregistrement), c = mediane(chargement);
    std::printf("coupe_1000_enregistrement: %.1f ms (baseline: %.1f ms, ratio: %.2f)\n", e, base,
                e / base);
    std::printf("coupe_1000_chargement: %.1f ms (baseline: %.1f ms, ratio: %.2f)\n", c, base,
                c / base);
    std::printf("coupe_1000_memoire_crete: %ld kB (baseline: %ld kB, ratio: %.2f)\n", creteCoupe,
                creteContinu, double(creteCoupe) / double(creteContinu));
    return 0;
}
