/*
 * Fills a QStandardItemModel with either one event's classification or the general one, using the
 * headers and ranking the program provides and the cell styles the tests expect from the program's
 * own model. Each fill first clears the model, sets the headers and gives it 32 rows while cells
 * are placed. It ends with the row count trimmed to the data rows plus 12 blank ones. An event's
 * rows are all its series joined, then sorted and ranked here; the general table keeps the order
 * and rank text it is given.
 */
#pragma once
// The classification tables built the plain way, one QStandardItem per cell, column by
// column as the window shows them: the reference the on-demand tables are compared with.
// Headers and ranking come from the program; the cells are written out here on their own.
#include "classification/classement.h"
#include "classification/classement_epreuve.h"
#include "classification/classement_general.h"
#include "data/icones.h"

#include <QStandardItemModel>
#include <algorithm>

namespace TablesItems {

constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor Magenta(255, 0, 255);
const QColor Bleu(0, 0, 255);

// Read-only (enabled only), centred and coloured on request.
inline QStandardItem *cellule(const QVariant &valeur, bool centre = false, const QColor &couleur = QColor())
{
    auto *item = new QStandardItem;
    item->setData(valeur, Qt::DisplayRole);
    item->setFlags(Qt::ItemIsEnabled);
    if (centre)
        item->setTextAlignment(Centre);
    // An invalid colour, which is the default, sets no foreground role at all, so the view's own
    // colour applies.
    if (couleur.isValid())
        item->setForeground(couleur);
    return item;
}

// An event's own count: centred, blue, with a new item's flags.
inline QStandardItem *compte(int valeur)
{
    auto *item = new QStandardItem;
    item->setData(valeur, Qt::DisplayRole);
    item->setTextAlignment(Centre);
    item->setForeground(Bleu);
    return item;
}

inline void remplirEpreuve(QStandardItemModel &modele, const Epreuve &e, int numero)
{
    // Clearing drops both headers and items, so nothing of a wider or longer earlier table
    // survives.
    modele.clear();
    const QStringList entetes = entetesClassementEpreuve(numero);
    // When this number has no headers, the model is left with no columns and 12 blank rows.
    if (entetes.isEmpty()) {
        modele.setRowCount(12);
        return;
    }
    modele.setColumnCount(entetes.size());
    modele.setRowCount(32);
    modele.setHorizontalHeaderLabels(entetes);

    QVector<Evaluation> lignes;
    // Series are joined in order, and the stable sorts below keep that order among rows their
    // comparator ties.
    for (const Serie &s : e.series)
        lignes += s.evaluations;
    // Event 1 breaks ties by its criteria and the other events use ordreClassement.
    // ordreClassement also accepts general-classification records, so the lambda pins the
    // Evaluation form.
    if (numero == 1)
        std::stable_sort(lignes.begin(), lignes.end(), ordreStatique);
    else
        std::stable_sort(lignes.begin(), lignes.end(),
                         [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
    QVector<int> totaux;
    for (const Evaluation &ev : lignes)
        totaux << ev.TotalPts;
    const Rangs rangs = attribuerRangs(totaux);

    for (int ligne = 0; ligne < lignes.size(); ++ligne) {
        const Evaluation &ev = lignes.at(ligne);
        // A row whose rank equals its position opens a group and shows the rank as a number; later
        // rows of the group show the label as text. Totals {50, 40, 40} give ranks {1, 2, 2}: row
        // 2 has rank 2, not 3, so it shows "2 ex aequo".
        const bool premierDuGroupe = rangs.rangs.at(ligne) == ligne + 1;
        QList<QStandardItem *> cellules{
            cellule(premierDuGroupe ? QVariant(rangs.rangs.at(ligne)) : QVariant(rangs.libelles.at(ligne)),
                    true, Magenta),
            cellule(ev.TotalPts, true, Bleu), cellule(ev.Nom + "  "), cellule(ev.Prenom + "  ")};
        switch (numero) {
        case 2: cellules << compte(ev.Baguettes) << compte(ev.TouchAndGo); break;
        // Laps are half the pylons, rounded down by integer division: 7 gives 3.
        case 3: cellules << compte(ev.Pylones) << compte(ev.Pylones / 2) << compte(ev.TouchAndGo); break;
        case 4: cellules << compte(ev.Coupes) << compte(ev.TouchAndGo); break;
        case 5:
            cellules << compte(ev.LimboEnVol) << compte(ev.LimboEnLooping) << compte(ev.TouchAndGo);
            break;
        default: break;
        }
        cellules << cellule(ev.Orvik, true);
        // Event 1 has no flight-state column, so its club follows the Orvik number directly.
        if (numero != 1) {
            auto *etat = new QStandardItem(icone(ev.EtatDeVol ? "actif" : "inactif"), QString());
            etat->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            cellules << etat;
        }
        cellules << cellule(ev.Club);
        for (int colonne = 0; colonne < cellules.size(); ++colonne)
            modele.setItem(ligne, colonne, cellules.at(colonne));
    }
    // Twelve blank rows follow the data; setItem has already grown the model past 32 rows where
    // needed.
    modele.setRowCount(lignes.size() + 12);
}

inline void remplirGeneral(QStandardItemModel &modele, const QVector<ClassementGeneral> &classement)
{
    modele.clear();
    const QStringList entetes = entetesClassementGeneral();
    modele.setColumnCount(entetes.size());
    modele.setRowCount(32);
    modele.setHorizontalHeaderLabels(entetes);
    for (int ligne = 0; ligne < classement.size(); ++ligne) {
        const ClassementGeneral &c = classement.at(ligne);
        // The rank comes from the record's Classement text, so even a group's first row holds a
        // string here.
        const QList<QStandardItem *> cellules{
            cellule(c.Classement, true, Magenta), cellule(c.TotalPts, true, Bleu),
            cellule(c.Nom + "  "),                cellule(c.Prenom + "  "),
            cellule(c.Orvik, true),               cellule(c.PtsEpreuve1, true, Bleu),
            cellule(c.PtsEpreuve2, true, Bleu),   cellule(c.PtsEpreuve3, true, Bleu),
            cellule(c.PtsEpreuve4, true, Bleu),   cellule(c.PtsEpreuve5, true, Bleu),
            cellule(c.Club)};
        for (int colonne = 0; colonne < cellules.size(); ++colonne)
            modele.setItem(ligne, colonne, cellules.at(colonne));
    }
    modele.setRowCount(classement.size() + 12);
}

}  // namespace TablesItems
