/*
 * Builds, refreshes and edits the table models of the four flight events, and writes typed counts,
 * clicks and simulated achievements back into a series' Evaluation records. One Description per
 * event, built once by decrire, fixes the column layout and ties each typed column to a count
 * field through a pointer to member. remplir, rafraichir, ecrireNote, cliquer and celluleSuivante
 * all read their columns from it. A row is tied to its record through the competitor number shown
 * in ColOrvik rather than by index alone, so an edit still lands on the right competitor after the
 * series has been reordered.
 */
#include "notes_vol.h"
#include "competition/points_vol.h"
#include "data/icones.h"

#include <QColor>
#include <QIcon>

#include <limits>

namespace NotesVol {
namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor Magenta(255, 0, 255);
// Background of the total cell: light green once the total is non-zero, pink while it is 0.
const QColor VertClair(192, 255, 192);
const QColor Rose(255, 192, 192);

// The five fixed headers sit at the indexes of the Colonne enum up to ColTotal, so the first count
// lands at ColPremiereSaisie (5). Then come the event's counts, Touch and Go, and the flight state
// last. For Limbo that gives counts at 5 and 6, Touch and Go at 7, the flight state at 8, nine
// columns.
Description decrire(const QString &titre, const QVector<QPair<QString, int Evaluation::*>> &comptes)
{
    Description d;
    d.titre = titre;
    d.entetes = QStringList{QStringLiteral("Position"), QStringLiteral("Orvik n°"),
                            QStringLiteral("Nom"), QStringLiteral("Décollage"),
                            QStringLiteral("Total\n  points  ")};
    for (const auto &compte : comptes) {
        // The index is taken before the header is appended, so a typed column's number is the
        // position of its own header.
        d.saisies.append({d.entetes.size(), compte.second});
        d.entetes.append(compte.first);
    }
    d.saisies.append({d.entetes.size(), &Evaluation::TouchAndGo});
    d.entetes.append(QStringLiteral("Touch and Go"));
    d.colonneEtatDeVol = d.entetes.size();
    d.entetes.append(QStringLiteral("Etat\nde vol"));
    return d;
}

// Indexed by event number 1..4. Entry 0 is the empty description that description() returns for
// any other index.
const Description descriptions[] = {
    {},
    decrire(QStringLiteral("Baguettes"), {{QStringLiteral("Baguettes"), &Evaluation::Baguettes}}),
    decrire(QStringLiteral("Pylônes"), {{QStringLiteral("Pylones\nfranchis"), &Evaluation::Pylones}}),
    decrire(QStringLiteral("Chasse"), {{QStringLiteral("Banderoles\nCoupées"), &Evaluation::Coupes}}),
    decrire(QStringLiteral("Limbo"), {{QStringLiteral("Limbo en\nvol"), &Evaluation::LimboEnVol},
                                      {QStringLiteral("Limbo en\nlooping"), &Evaluation::LimboEnLooping}}),
};

QIcon iconeEtat(bool vrai)
{
    return icone(vrai ? QStringLiteral("actif") : QStringLiteral("inactif"));
}

// Only enabled: neither editable nor selectable, so typing cannot reach these cells.
QStandardItem *celluleLecture(const QString &texte)
{
    auto *item = new QStandardItem(texte);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QStandardItem *celluleCentree(const QString &texte, bool lecture)
{
    // When lecture is false the item keeps QStandardItem's default flags, which make it editable.
    QStandardItem *item = lecture ? celluleLecture(texte) : new QStandardItem(texte);
    item->setTextAlignment(Centre);
    return item;
}

// Selectable but not editable: these cells change only through cliquer.
QStandardItem *celluleIcone(bool vrai)
{
    auto *item = new QStandardItem(iconeEtat(vrai), QString());
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Centre);
    return item;
}

// The competitor of a row, through the number shown in it: the row's own record when the
// series has not moved since the fill, otherwise the first with that number. An empty
// number is a spare row, even if some competitor carries number 0.
Evaluation *evaluation(const QStandardItemModel &modele, int ligne, Serie &serie)
{
    bool lu = false;
    const int orvik = modele.index(ligne, ColOrvik).data().toString().toInt(&lu);
    if (!lu)
        return nullptr;
    QVector<Evaluation> &liste = serie.evaluations;
    // remplir appends rows in series order, so as long as the series is unchanged, row n holds
    // record n. The number check catches a series that has moved since.
    if (ligne >= 0 && ligne < liste.size() && liste[ligne].Orvik == orvik)
        return &liste[ligne];
    // Otherwise this is a linear search. A duplicated number resolves to its first record.
    for (Evaluation &ev : liste)
        if (ev.Orvik == orvik)
            return &ev;
    return nullptr;
}

// A count already at the largest int stays there rather than wrapping round.
void compterUn(int &compte)
{
    if (compte < std::numeric_limits<int>::max())
        ++compte;
}

// Writes only the text. The pink or green background set by remplir and rafraichir is left as it
// was.
void ecrireTotal(QStandardItemModel &modele, int ligne, Evaluation &ev, int epreuve, const Coefficients &c)
{
    ev.TotalPts = points(ev, epreuve, c);
    modele.setData(modele.index(ligne, ColTotal), QString::number(ev.TotalPts));
}
}  // namespace

// Linear search over the typed columns, which number at most four.
int Evaluation::*Description::champ(int colonne) const
{
    for (const ColonneSaisie &s : saisies)
        if (s.colonne == colonne)
            return s.champ;
    return nullptr;
}

bool epreuveDeVol(int epreuve) { return epreuve >= 1 && epreuve <= 4; }

const Description &description(int epreuve)
{
    return descriptions[epreuveDeVol(epreuve) ? epreuve : 0];
}

// Only the event's own counts are taken. In the Pylônes event a non-zero Baguettes count in the
// same record adds nothing.
int points(const Evaluation &ev, int epreuve, const Coefficients &c)
{
    return PointsVol::points(ev, c, PointsVol::comptesDeLEpreuve(epreuve));
}

void remplir(QStandardItemModel &modele, const Serie &serie, int epreuve)
{
    const Description &d = description(epreuve);
    // clear() also drops the headers, so for an index outside 1..4 the model is left with no
    // column at all.
    modele.clear();
    if (!epreuveDeVol(epreuve))
        return;
    modele.setColumnCount(d.nombreColonnes());
    modele.setHorizontalHeaderLabels(d.entetes);
    // Whole rows are appended: setting cells one by one would signal dataChanged, and a
    // connected write-through would recount totals with today's coefficients.
    const QVector<Evaluation> &liste = serie.evaluations;
    for (int rang = 0; rang < liste.size(); ++rang) {
        const Evaluation &ev = liste.at(rang);
        // Every slot gets filled: the five fixed columns, the contiguous typed columns, then the
        // flight state, which is the last column.
        QVector<QStandardItem *> ligne(d.nombreColonnes());
        // The shown position is the rank in the series plus one, not the Participant's Position
        // field.
        QStandardItem *position = celluleCentree(QString::number(rang + 1), true);
        position->setForeground(Magenta);
        ligne[ColPosition] = position;
        ligne[ColOrvik] = celluleCentree(QString::number(ev.Orvik), true);
        ligne[ColNom] = celluleLecture(ev.Nom + QLatin1Char(' ') + ev.Prenom);
        ligne[ColDecollage] = celluleIcone(ev.Decollage);
        QStandardItem *total = celluleCentree(QString::number(ev.TotalPts), true);
        total->setBackground(ev.TotalPts != 0 ? VertClair : Rose);
        ligne[ColTotal] = total;
        for (const ColonneSaisie &s : d.saisies)
            ligne[s.colonne] = celluleCentree(QString::number(ev.*s.champ), false);
        ligne[d.colonneEtatDeVol] = celluleIcone(ev.EtatDeVol);
        modele.appendRow(ligne.toList());
    }
    // The added rows have an empty number cell. evaluation() then returns nullptr, so edits there
    // never reach the series.
    modele.setRowCount(liste.size() + LignesLibres);
}

void rafraichir(QStandardItemModel &modele, const Serie &serie, int epreuve)
{
    // A model whose column count differs from the event's layout is left untouched rather than
    // written cell by cell into the wrong columns.
    if (!epreuveDeVol(epreuve) || modele.columnCount() != description(epreuve).nombreColonnes())
        return;
    const Description &d = description(epreuve);
    const QVector<Evaluation> &liste = serie.evaluations;
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        bool lu = false;
        const int orvik = modele.index(ligne, ColOrvik).data().toString().toInt(&lu);
        int rang = -1;
        // A number that does not parse skips the search, so spare rows keep rang at -1 and are
        // passed over.
        for (int i = 0; lu && i < liste.size() && rang < 0; ++i)
            if (liste.at(i).Orvik == orvik)
                rang = i;
        if (rang < 0)
            continue;
        const Evaluation &ev = liste.at(rang);
        if (QStandardItem *position = modele.item(ligne, ColPosition))
            position->setText(QString::number(rang + 1));
        if (QStandardItem *decollage = modele.item(ligne, ColDecollage))
            decollage->setIcon(iconeEtat(ev.Decollage));
        if (QStandardItem *total = modele.item(ligne, ColTotal)) {
            total->setText(QString::number(ev.TotalPts));
            total->setBackground(ev.TotalPts != 0 ? VertClair : Rose);
        }
        for (const ColonneSaisie &s : d.saisies)
            if (QStandardItem *compte = modele.item(ligne, s.colonne))
                compte->setText(QString::number(ev.*s.champ));
        if (QStandardItem *etat = modele.item(ligne, d.colonneEtatDeVol))
            etat->setIcon(iconeEtat(ev.EtatDeVol));
    }
}

bool ecrireNote(QStandardItemModel &modele, int ligne, int colonne, Serie &serie, int epreuve,
                const Coefficients &c)
{
    // nullptr for a column that is not typed, and for every column outside events 1..4, since the
    // empty description has no typed column.
    int Evaluation::*champ = description(epreuve).champ(colonne);
    const QModelIndex cellule = modele.index(ligne, colonne);
    if (!champ || !cellule.isValid())
        return false;
    Evaluation *ev = evaluation(modele, ligne, serie);
    if (!ev)
        return false;

    const Evaluation avant = *ev;
    // toInt() gives 0 for text that is not a number, and qMax turns negatives into 0. So "abc" and
    // "-3" both store 0, and "07" stores 7.
    ev->*champ = qMax(0, cellule.data().toString().toInt());
    const QString texte = QString::number(ev->*champ);
    // The write-back comes back through dataChanged; the count is already stored by then.
    modele.setData(cellule, texte);
    ecrireTotal(modele, ligne, *ev, epreuve, c);
    // The record is compared with its copy taken before the write, so retyping the same count
    // returns false.
    return *ev != avant;
}

bool cliquer(QStandardItemModel &modele, const QModelIndex &index, Serie &serie, int epreuve,
             const Coefficients &c)
{
    // An index from another model is refused, so a click cannot write through rows of a different
    // table.
    if (!epreuveDeVol(epreuve) || !index.isValid() || index.model() != &modele)
        return false;
    const int ligne = index.row();
    const int colonne = index.column();
    if (colonne != ColDecollage && colonne != description(epreuve).colonneEtatDeVol)
        return false;
    Evaluation *ev = evaluation(modele, ligne, serie);
    if (!ev)
        return false;
    // Take-off carries a coefficient, so the total is recomputed. The flight state enters no
    // points, so the total is left as it is.
    if (colonne == ColDecollage) {
        ev->Decollage = !ev->Decollage;
        modele.setData(index, iconeEtat(ev->Decollage), Qt::DecorationRole);
        ecrireTotal(modele, ligne, *ev, epreuve, c);
    } else {
        ev->EtatDeVol = !ev->EtatDeVol;
        modele.setData(index, iconeEtat(ev->EtatDeVol), Qt::DecorationRole);
    }
    return true;
}

QPoint celluleSuivante(int ligne, int colonne, int nombreEvaluations, int epreuve)
{
    // Outside 1..4 the last column is ColPremiereSaisie itself, so each Tab goes to column 5 of
    // the next row.
    const int derniere = epreuveDeVol(epreuve) ? description(epreuve).derniereSaisie()
                                               : int(ColPremiereSaisie);
    // A cell before the first typed column, e.g. Nom (2), goes to column 5 on the same row.
    int suivante = qMax(colonne + 1, int(ColPremiereSaisie));
    // Limbo from (2, 7): column 8 is past Touch and Go (7), so the cursor goes to (3, 5).
    if (suivante > derniere) {
        suivante = ColPremiereSaisie;
        ++ligne;
    }
    // A row past the last competitor, or a negative row, starts again at the first competitor.
    // Spare rows are never reached.
    if (ligne >= nombreEvaluations || ligne < 0)
        ligne = 0;
    return QPoint(ligne, suivante);
}

void simulerExploit(Evaluation &ev, int epreuve, const Coefficients &c, int tirage)
{
    if (!epreuveDeVol(epreuve))
        return;
    // 0..24 give a touch-and-go, 25 chances in 100. 25..99 give the event's count. In Limbo (4),
    // 25..97 count as in flight and 98..99 as a loop.
    if (tirage < 25)
        compterUn(ev.TouchAndGo);
    else if (epreuve == 1)
        compterUn(ev.Baguettes);
    else if (epreuve == 2)
        compterUn(ev.Pylones);
    else if (epreuve == 3)
        compterUn(ev.Coupes);
    else if (tirage < 98)
        compterUn(ev.LimboEnVol);
    else
        compterUn(ev.LimboEnLooping);
    // Take-off follows from the counts: any point scored means the competitor flew.
    Evaluation auSol = ev;
    // With take-off forced off, its own coefficient cannot count. Take-off becomes true only when
    // the counts alone score above 0, so with a touch-and-go coefficient of 0 a touch-and-go
    // leaves it false.
    auSol.Decollage = false;
    ev.Decollage = PointsVol::points(auSol, c, PointsVol::tousLesComptes()) > 0;
    // Sums every count of the record, unlike ecrireNote and cliquer, which take only the event's
    // counts.
    ev.TotalPts = PointsVol::points(ev, c, PointsVol::tousLesComptes());
}

void effacerNotes(Serie &serie)
{
    for (Evaluation &ev : serie.evaluations) {
        ev.Baguettes = ev.Pylones = ev.Coupes = ev.LimboEnVol = ev.LimboEnLooping = 0;
        ev.TouchAndGo = ev.TotalPts = 0;
        ev.Decollage = false;
        ev.EtatDeVol = true;
    }
}

bool simulerExploit(Serie &serie, int index, int epreuve, const Coefficients &c,
                    QRandomGenerator &generateur)
{
    if (!epreuveDeVol(epreuve) || index < 0 || index >= serie.evaluations.size())
        return false;
    // bounded(100) draws 0..99, the range the thresholds above expect.
    simulerExploit(serie.evaluations[index], epreuve, c, generateur.bounded(100));
    return true;
}

int jugeTire(int nombreEvaluations, QRandomGenerator &generateur)
{
    if (nombreEvaluations <= 0)
        return 0;
    // Draws 0..n-1. Only draws 0..9 name a button: with 15 competitors, draws 10..14 give 0, five
    // times in fifteen.
    const int i = generateur.bounded(nombreEvaluations);
    return i < NombreJuges ? i + 1 : 0;
}

}  // namespace NotesVol
