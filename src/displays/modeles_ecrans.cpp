/*
 * Serves the cells of two read-only table models over rows held by reference in the cup state, so
 * neither model copies them and each must be reset through rafraichir after its owner replaces
 * them. The preparation model shows ten rows of rank, number, name and club. The event model folds
 * one list into four blocks of four columns; indiceLigne turns a cell into a list index, and
 * nommer supplies the Pilote texts.
 */
#include "modeles_ecrans.h"

#include <QBrush>
#include <QColor>

namespace {
constexpr int Centre = 0x84;  // Qt::AlignHCenter | Qt::AlignVCenter
}

QVariant ModelTableWin2::data(const QModelIndex &index, int role) const
{
    // rowCount is always ten, so rows past the end of a shorter list come back empty.
    if (!index.isValid() || index.row() >= lignes_.size())
        return {};
    const LignePreparation &l = lignes_.at(index.row());
    const int colonne = index.column();
    if (role == Qt::DisplayRole) {
        switch (colonne) {
        // Falls back to the row number from 1 when rangs_ has no text for that row: row 0 shows 1.
        case 0: return index.row() < rangs_.size() ? QVariant(rangs_.at(index.row())) : QVariant(index.row() + 1);
        case 1: return l.Orvik;
        case 2: return QStringLiteral("  ") + l.Prenom + QLatin1Char(' ') + l.Nom + QStringLiteral("  ");
        case 3: return QStringLiteral("  ") + l.Club;
        }
    } else if (role == Qt::ForegroundRole) {
        if (colonne == 0)
            return QBrush(QColor(128, 255, 255));
        if (colonne == 1)
            return QBrush(QColor(255, 240, 128));
    } else if (role == Qt::TextAlignmentRole && colonne <= 1) {
        return Centre;
    }
    return {};
}

QVariant ModelTableWin2::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const entetes[] = {"Position", "Orvik n°", "Pilote", "Club"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 3)
        return {};
    return QString::fromUtf8(entetes[section]);
}

void ModelTableWin2::rafraichir()
{
    // Nothing changes between the two calls: the views simply ask again and read the replaced rows
    // through the references.
    beginResetModel();
    endResetModel();
}

int ModelTableWin3::indiceLigne(int ligne, int colonne) const
{
    const int n = nbLignes_;
    // Row n itself is accepted, so each block holds n + 1 entries.
    if (ligne < 0 || ligne > n || colonne < 0 || colonne >= 16)
        return -1;
    // With N = 3 each block holds 4 entries, so cell (2, 9) lies in block 9 / 4 = 2 and maps to 2
    // + 2 * 4 = 10.
    const int i = ligne + (colonne / 4) * (n + 1);
    return i < lignes_.size() ? i : -1;
}

QVariant ModelTableWin3::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int i = indiceLigne(index.row(), index.column());
    if (i < 0)
        return {};
    const LigneEpreuve &l = lignes_.at(i);
    // Column within its block, 0 to 3.
    const int colonne = index.column() % 4;
    switch (role) {
    case Qt::DisplayRole:
        switch (colonne) {
        // The position follows the list index, so it runs on from one block into the next.
        case 0: return i + 1;
        case 1: return l.Orvik;
        // A shorter or empty name list falls back to "Nom Prenom" for the entries it does not
        // cover.
        case 2: return i < noms_.size() ? noms_.at(i) : l.Nom + QLatin1Char(' ') + l.Prenom;
        case 3: return QString::number(l.TotalPts);
        }
        break;
    case Qt::ForegroundRole:
        if (colonne == 0)
            return QBrush(QColor(0, 0, 0));
        if (colonne == 1)
            return QBrush(QColor(255, 240, 192));
        break;
    case Qt::BackgroundRole:
        // Rows past N hold no entry, so they never reach here.
        if (colonne == 0)
            return QBrush(QColor(214, 236, 242));
        break;
    case Qt::TextAlignmentRole:
        if (colonne != 2)
            return Centre;
        break;
    }
    return {};
}

QVariant ModelTableWin3::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char *const entetes[] = {"Pos.", "Orvik n°", "Pilote", "Points"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 16)
        return {};
    // Every block repeats the same four headers: section 9 gives "Pilote".
    return QString::fromUtf8(entetes[section % 4]);
}

void ModelTableWin3::rafraichir()
{
    beginResetModel();
    endResetModel();
}

void ModelTableWin3::nommer(const QStringList &noms)
{
    // An identical list causes no reset, so the views are not asked again.
    if (noms == noms_)
        return;
    noms_ = noms;
    rafraichir();
}
