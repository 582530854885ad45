/*
 * Builds the classification table of one event from its series. A constant table indexed by event
 * number gives the columns that differ between events. remplirClassementEpreuve merges the
 * evaluations of all series, sorts them and computes the rank labels. It then hands the model one
 * closure per column that reads the ranked rows by index, from a shared block every closure holds.
 * Headers are taken in the order columns are added, so entetesClassementEpreuve and the column
 * additions must list the same columns in the same order.
 */
#include "classement_epreuve.h"

#include "classement.h"
#include "cellules_classement.h"

#include <algorithm>
#include <memory>

using namespace CellulesClassement;

namespace {

// One column between the first name and the competitor number.
struct ColonneEpreuve {
    // UTF-8 bytes, turned into a QString only when the headers are built, so accented labels need
    // no conversion here.
    const char *entete;
    // A plain function pointer: only lambdas without captures fit, which keeps the layout table a
    // constant array.
    int (*valeur)(const Evaluation &);
};

// Per event: its own columns, the header of the number column, and whether it has the
// flight-state column (event 1 is judged on the ground).
struct Disposition {
    QVector<ColonneEpreuve> colonnes;
    QString enteteOrvik;
    bool etatDeVol;
};

const QString orvikDeuxLignes = QStringLiteral("Orvik\nn°");
const QString orvikUneLigne = QStringLiteral("Orvik n°");
const ColonneEpreuve touchAndGo{"Touch and\nGo", [](const Evaluation &e) { return e.TouchAndGo; }};

const Disposition *disposition(int numero)
{
    // Entry numero - 1 is event numero. Event 1 has no column of its own and no flight state.
    // Event 3 shows turns as the integer half of the pylons, so 7 crossed gives 3.
    static const Disposition dispositions[] = {
        {{}, orvikDeuxLignes, false},
        {{{"Baguettes\ncassées", [](const Evaluation &e) { return e.Baguettes; }}, touchAndGo},
         orvikUneLigne, true},
        {{{"Pylônes\nfranchis", [](const Evaluation &e) { return e.Pylones; }},
          {"Tours de\nPylônes", [](const Evaluation &e) { return e.Pylones / 2; }},
          touchAndGo},
         orvikDeuxLignes, true},
        {{{"Coupes", [](const Evaluation &e) { return e.Coupes; }}, touchAndGo}, orvikUneLigne, true},
        {{{"Limbo en\nvol", [](const Evaluation &e) { return e.LimboEnVol; }},
          {"Limbo en\nlooping", [](const Evaluation &e) { return e.LimboEnLooping; }},
          touchAndGo},
         orvikUneLigne, true},
    };
    // Event numbers are 1-based; anything else gives null, which both callers check before reading
    // the layout.
    return numero >= 1 && numero <= NombreEpreuves ? &dispositions[numero - 1] : nullptr;
}

}  // namespace

QString titreClassementEpreuve(const Epreuve &e, int numero)
{
    // Starts false for an event without series, so an empty event always reads as provisional.
    bool finale = !e.series.isEmpty();
    for (const Serie &s : e.series)
        finale = finale && s.SerieTerminee;
    return (finale ? QStringLiteral("Classement final de l'épreuve ")
                   : QStringLiteral("Classement provisoire de l'épreuve "))
           + QString::number(numero);
}

QStringList entetesClassementEpreuve(int numero)
{
    const Disposition *d = disposition(numero);
    if (!d)
        return {};
    QStringList entetes{QStringLiteral("  Classement  "), QStringLiteral("Total\npoints"),
                        QStringLiteral("Nom"), QStringLiteral("Prénom")};
    for (const ColonneEpreuve &c : d->colonnes)
        entetes << QString::fromUtf8(c.entete);
    entetes << d->enteteOrvik;
    if (d->etatDeVol)
        entetes << QStringLiteral("Etat\nde vol");
    entetes << QStringLiteral("Club");
    return entetes;
}

void remplirClassementEpreuve(ModeleClassement &modele, const Epreuve &e, int numero)
{
    const Disposition *d = disposition(numero);
    if (!d) {
        modele.remplacer({}, 0);
        return;
    }

    // The ranked rows, shared by the columns that read them.
    struct Lignes {
        QVector<Evaluation> evaluations;
        Rangs rangs;
    };
    auto lignes = std::make_shared<Lignes>();
    QVector<Evaluation> &evaluations = lignes->evaluations;
    for (const Serie &s : e.series)
        evaluations += s.evaluations;
    // Event 1 orders tied totals by Critere11 then Critere10. The ranks below come from totals
    // alone, so such rows still share one rank.
    if (numero == 1)
        std::stable_sort(evaluations.begin(), evaluations.end(), ordreStatique);
    else
        std::stable_sort(evaluations.begin(), evaluations.end(),
                         [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
    QVector<int> totaux;
    totaux.reserve(evaluations.size());
    for (const Evaluation &ev : evaluations)
        totaux << ev.TotalPts;
    lignes->rangs = attribuerRangs(totaux);

    const QStringList entetes = entetesClassementEpreuve(numero);
    using Colonne = ModeleClassement::Colonne;
    QVector<Colonne> colonnes;
    // The header is picked by how many columns exist when the column is added. The rank column,
    // added first by hand, takes entry 0, so the first call here takes entry 1.
    const auto ajouter = [&](std::function<QVariant(const Evaluation &)> valeur, bool centre,
                             const QColor &couleur = QColor(),
                             Qt::ItemFlags drapeaux = Qt::ItemIsEnabled, bool icone = false) {
        Colonne c;
        c.entete = entetes.at(colonnes.size());
        // Copies the shared pointer, so each column keeps the rows alive as long as the model
        // keeps the column.
        c.valeur = [lignes, valeur](int i) { return valeur(lignes->evaluations.at(i)); };
        c.centre = centre;
        c.couleur = couleur;
        c.drapeaux = drapeaux;
        c.icone = icone;
        colonnes << c;
    };

    Colonne rang;
    rang.entete = entetes.at(0);
    // A group's first row is the one ranked at its own position: it shows the number, the
    // others the text with " ex aequo".
    rang.valeur = [lignes](int i) {
        const int r = lignes->rangs.rangs.at(i);
        // With ranks 1, 2, 2, row index 1 has rank 2 = 1 + 1 and shows the number 2. Row index 2
        // has rank 2, not 3, and shows "2 ex aequo".
        return r == i + 1 ? QVariant(r) : QVariant(lignes->rangs.libelles.at(i));
    };
    rang.centre = true;
    rang.couleur = Magenta;
    colonnes << rang;
    ajouter([](const Evaluation &ev) { return QVariant(ev.TotalPts); }, true, Bleu);
    ajouter([](const Evaluation &ev) { return QVariant(ev.Nom + QStringLiteral("  ")); }, false);
    ajouter([](const Evaluation &ev) { return QVariant(ev.Prenom + QStringLiteral("  ")); }, false);
    // The event's own columns carry DrapeauxItem, the flags of a blank cell, while the other
    // columns keep ItemIsEnabled.
    for (const ColonneEpreuve &c : d->colonnes)
        ajouter([c](const Evaluation &ev) { return QVariant(c.valeur(ev)); }, true, Bleu,
                ModeleClassement::DrapeauxItem);
    ajouter([](const Evaluation &ev) { return QVariant(ev.Orvik); }, true);
    // The model turns this EtatDeVol value into the active or inactive icon instead of showing it
    // as text.
    if (d->etatDeVol)
        ajouter([](const Evaluation &ev) { return QVariant(ev.EtatDeVol); }, false, QColor(),
                Qt::ItemIsSelectable | Qt::ItemIsEnabled, true);
    ajouter([](const Evaluation &ev) { return QVariant(ev.Club); }, false);
    // Only the ranked rows are counted; the model adds its spare rows after them.
    modele.remplacer(std::move(colonnes), evaluations.size());
}

QString styleClassement()
{
    return QStringLiteral("QHeaderView::section { background-color:#F3F3F3 }"
                          "QTableView { alternate-background-color:#E0FFE0; background:white }");
}
