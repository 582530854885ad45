/*
 * Serves a classification table from per-column closures instead of stored items. remplacer swaps
 * in the columns and the competitor count inside a model reset, and every cell is then computed on
 * request. Rows past the competitors and columns past the list resolve to no column, so they
 * answer empty data and the flags of a blank item.
 */
#include "modele_classement.h"
#include "data/icones.h"

#include <QBrush>

namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
}  // namespace

// Both icons are loaded once, when the model is built, and shared by every flight-state cell.
ModeleClassement::ModeleClassement(QObject *parent)
    : QAbstractTableModel(parent),
      actif_(icone(QStringLiteral("actif"))),
      inactif_(icone(QStringLiteral("inactif")))
{
}

void ModeleClassement::remplacer(QVector<Colonne> colonnes, int lignes)
{
    beginResetModel();
    colonnes_ = std::move(colonnes);
    // A negative count becomes 0, which leaves only the spare rows.
    lignes_ = qMax(0, lignes);
    endResetModel();
}

int ModeleClassement::rowCount(const QModelIndex &parent) const
{
    // 5 competitors give 17 rows: 5 ranked, then 12 blank.
    return parent.isValid() ? 0 : lignes_ + LignesLibres;
}

int ModeleClassement::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : colonnes_.size();
}

const ModeleClassement::Colonne *ModeleClassement::colonneDe(const QModelIndex &index) const
{
    // Also rejects indexes of other models, whose row numbers would mean nothing here.
    if (!index.isValid() || index.model() != this || index.row() >= lignes_
        || index.column() >= colonnes_.size())
        return nullptr;
    return &colonnes_.at(index.column());
}

QVariant ModeleClassement::data(const QModelIndex &index, int role) const
{
    const Colonne *c = colonneDe(index);
    if (!c)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // An icon column shows an empty text, so only its icon appears.
        return c->icone ? QVariant(QString()) : c->valeur(index.row());
    case Qt::DecorationRole:
        if (c->icone)
            return c->valeur(index.row()).toBool() ? actif_ : inactif_;
        return {};
    case Qt::TextAlignmentRole:
        return c->centre ? QVariant(int(Centre)) : QVariant();
    case Qt::ForegroundRole:
        return c->couleur.isValid() ? QVariant(QBrush(c->couleur)) : QVariant();
    default:
        return {};
    }
}

QMap<int, QVariant> ModeleClassement::itemData(const QModelIndex &index) const
{
    // The roles a cell holds; the edit role is the display role under another name.
    QMap<int, QVariant> roles;
    if (!colonneDe(index))
        return roles;
    for (int role : {Qt::DisplayRole, Qt::DecorationRole, Qt::TextAlignmentRole, Qt::ForegroundRole}) {
        const QVariant valeur = data(index, role);
        if (valeur.isValid())
            roles.insert(role, valeur);
    }
    return roles;
}

QVariant ModeleClassement::headerData(int section, Qt::Orientation orientation, int role) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    if (section < 0 || section >= (horizontal ? columnCount() : rowCount()))
        return {};
    if (!horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);  // row numbers
    return role == Qt::DisplayRole || role == Qt::EditRole ? QVariant(colonnes_.at(section).entete)
                                                           : QVariant();
}

Qt::ItemFlags ModeleClassement::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;  // the table itself, as a QStandardItemModel's root
    const Colonne *c = colonneDe(index);
    // Cells of competitors take their column's flags, and spare-row cells get DrapeauxItem.
    return c ? c->drapeaux : DrapeauxItem;
}
