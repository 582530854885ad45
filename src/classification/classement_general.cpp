/*
 * Computes and displays the general classification. Event 1 alone creates the records, one per
 * evaluation. Events 2 to 5 are matched to them by competitor number through a hash of first
 * occurrences. Each event's points are written into the field picked from champsEpreuves and added
 * to a 64-bit running sum. The sums then go through bornerPoints, and the records are sorted by
 * points and name and labelled with their rank text. The display copies the finished list and
 * serves each column from that copy.
 */
#include "classement_general.h"

#include "classement.h"
#include "cellules_classement.h"

#include <QHash>
#include <algorithm>
#include <memory>

using namespace CellulesClassement;

namespace {

// Index k is event k + 1, both when crediting points and when building the five event columns.
int ClassementGeneral::*const champsEpreuves[NombreEpreuves] = {
    &ClassementGeneral::PtsEpreuve1, &ClassementGeneral::PtsEpreuve2,
    &ClassementGeneral::PtsEpreuve3, &ClassementGeneral::PtsEpreuve4,
    &ClassementGeneral::PtsEpreuve5};
}  // namespace

QVector<ClassementGeneral> calculerClassementGeneral(const QVector<Epreuve> &epreuves)
{
    QVector<ClassementGeneral> classement;
    // No events give no records, and the table then shows only its spare rows.
    if (epreuves.isEmpty())
        return classement;

    QHash<int, int> premierRecord;  // competitor number -> index of his first record
    for (const Serie &s : epreuves.first().series)
        for (const Evaluation &ev : s.evaluations) {
            ClassementGeneral c;
            c.PtsEpreuve1 = ev.TotalPts;
            c.TotalPts = ev.TotalPts;
            c.Orvik = ev.Orvik;
            c.Club = ev.Club;
            c.Nom = ev.Nom;
            c.Prenom = ev.Prenom;
            // Only the first record with a given number is remembered. A repeated number in event
            // 1 still gets its own row, but that row keeps only its event-1 points.
            if (!premierRecord.contains(ev.Orvik))
                premierRecord.insert(ev.Orvik, classement.size());
            classement << c;
        }

    // Each event's points fit an int, their sum may not: it is taken in 64 bits and bounded to
    // what TotalPts holds.
    QVector<qint64> sommes;
    sommes.reserve(classement.size());
    for (const ClassementGeneral &c : classement)
        sommes << c.TotalPts;
    // k starts at 1 because event 1 seeded the records. Events beyond NombreEpreuves are never
    // read, and with fewer events the missing ones add nothing.
    for (int k = 1; k < epreuves.size() && k < NombreEpreuves; ++k)
        for (const Serie &s : epreuves.at(k).series)
            for (const Evaluation &ev : s.evaluations) {
                const auto trouve = premierRecord.constFind(ev.Orvik);
                if (trouve == premierRecord.constEnd())
                    continue;
                classement[*trouve].*champsEpreuves[k] = ev.TotalPts;
                sommes[*trouve] += ev.TotalPts;
            }
    for (int i = 0; i < classement.size(); ++i)
        classement[i].TotalPts = bornerPoints(sommes.at(i));

    // Stable, so records equal on points and name keep the order of event 1's series.
    std::stable_sort(classement.begin(), classement.end(),
                     [](const ClassementGeneral &a, const ClassementGeneral &b) {
                         return ordreClassement(a, b);
                     });
    QVector<int> totaux;
    totaux.reserve(classement.size());
    for (const ClassementGeneral &c : classement)
        totaux << c.TotalPts;
    const Rangs rangs = attribuerRangs(totaux);
    // The label is stored, not the number, so a tied record holds text such as "2 ex aequo".
    for (int i = 0; i < classement.size(); ++i)
        classement[i].Classement = rangs.libelles.at(i);
    return classement;
}

QString titreClassementGeneral(const QVector<Epreuve> &epreuves)
{
    bool finale = !epreuves.isEmpty();
    for (const Epreuve &e : epreuves)
        finale = finale && e.EpreuveTerminee;
    return finale ? QStringLiteral("Classement Général de la Orvik's Cup")
                  : QStringLiteral("Classement Général provisoire de la Orvik's Cup");
}

QStringList entetesClassementGeneral()
{
    return {QStringLiteral("Classement"), QStringLiteral("Total\npoints"), QStringLiteral("Nom"),
            QStringLiteral("Prénom"),     QStringLiteral("Orvik\nn°"),     QStringLiteral("Ep.\n 1"),
            QStringLiteral("Ep.\n 2"),    QStringLiteral("Ep.\n 3"),       QStringLiteral("Ep.\n 4"),
            QStringLiteral("Ep.\n 5"),    QStringLiteral("Club")};
}

void remplirClassementGeneral(ModeleClassement &modele, const QVector<ClassementGeneral> &classement)
{
    // A copy owned by the columns, so later changes to the caller's list do not reach a table
    // already shown.
    const auto lignes = std::make_shared<const QVector<ClassementGeneral>>(classement);
    const QStringList entetes = entetesClassementGeneral();
    QVector<ModeleClassement::Colonne> colonnes;
    const auto ajouter = [&](std::function<QVariant(const ClassementGeneral &)> valeur, bool centre,
                             const QColor &couleur = QColor()) {
        ModeleClassement::Colonne c;
        c.entete = entetes.at(colonnes.size());
        c.valeur = [lignes, valeur](int i) { return valeur(lignes->at(i)); };
        c.centre = centre;
        c.couleur = couleur;
        colonnes << c;
    };
    ajouter([](const ClassementGeneral &c) { return QVariant(c.Classement); }, true, Magenta);
    ajouter([](const ClassementGeneral &c) { return QVariant(c.TotalPts); }, true, Bleu);
    ajouter([](const ClassementGeneral &c) { return QVariant(c.Nom + QStringLiteral("  ")); }, false);
    ajouter([](const ClassementGeneral &c) { return QVariant(c.Prenom + QStringLiteral("  ")); }, false);
    ajouter([](const ClassementGeneral &c) { return QVariant(c.Orvik); }, true);
    // Five columns in event order, matching the "Ep. 1" to "Ep. 5" headers.
    for (int ClassementGeneral::*champ : champsEpreuves)
        ajouter([champ](const ClassementGeneral &c) { return QVariant(c.*champ); }, true, Bleu);
    ajouter([](const ClassementGeneral &c) { return QVariant(c.Club); }, false);
    modele.remplacer(std::move(colonnes), classement.size());
}
