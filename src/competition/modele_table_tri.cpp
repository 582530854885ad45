#include "modele_table_tri.h"
#include "data/icones.h"

#include "data/etat_competition.h"

#include <QBrush>
#include <QColor>

namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor BleuFonce(0, 0, 192);
const QColor Vert(0, 192, 0);
const QColor Rouge(255, 0, 0);

void renumeroterPositions(QVector<Participant> &liste)
{
    for (int i = 0; i < liste.size(); ++i) {
        const bool debutDeSerie = i == 0 || liste.at(i).Serie != liste.at(i - 1).Serie;
        liste[i].Position = debutDeSerie ? 1 : liste.at(i - 1).Position + 1;
    }
}
}  // namespace

ModeleTableTri::ModeleTableTri(QVector<Participant> &liste, const QStringList &couleursSeries,
                             QObject *parent)
    : QAbstractTableModel(parent),
      iconeActif_(icone(QStringLiteral("actif"))),
      iconeInactif_(icone(QStringLiteral("inactif"))),
      liste_(liste),
      couleurs_(couleursSeries)
{
}

void ModeleTableTri::listeRemplacee()
{
    // The content is already replaced; a reset is all a view needs to re-read it.
    beginResetModel();
    reserveInseree_ = false;
    endResetModel();
}

int ModeleTableTri::rowCount(const QModelIndex &parent) const
{
    // The extra empty row is where a competitor is dropped to go after the last one.
    return parent.isValid() ? 0 : liste_.size() + 1;
}

int ModeleTableTri::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(NombreColonnes);
}

QVariant ModeleTableTri::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= liste_.size() || index.column() >= NombreColonnes)
        return {};
    const Participant &p = liste_.at(index.row());
    const int colonne = index.column();
    switch (role) {
    case Qt::DisplayRole:
        switch (colonne) {
        case ColSerie: return p.Serie;
        case ColPosition: return p.Position;
        case ColEtatDeVol: return QString();
        case ColNom: return p.Nom;
        case ColPrenom: return p.Prenom;
        case ColOrvik: return p.Orvik;
        case ColClub: return p.Club;
        }
        break;
    case Qt::DecorationRole:
        if (colonne == ColEtatDeVol)
            return p.EtatDeVolPrecedent ? iconeActif_ : iconeInactif_;
        break;
    case Qt::TextAlignmentRole:
        if (colonne == ColSerie || colonne == ColPosition || colonne == ColOrvik)
            return int(Centre);
        break;
    case Qt::BackgroundRole:
        if (colonne == ColSerie) {
            const QString couleur = couleurSerie(couleurs_, p.Serie);
            if (!couleur.isEmpty())
                return QBrush(QColor(couleur));
        } else if (colonne == ColPosition && p.Position > 10) {
            return QBrush(Rouge);
        }
        break;
    case Qt::ForegroundRole:
        if (colonne == ColSerie)
            return QBrush(BleuFonce);
        if (colonne == ColPosition)
            return QBrush(p.Position > 10 ? QColor(Qt::white) : Vert);
        break;
    }
    return {};
}

QVariant ModeleTableTri::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColSerie: return QStringLiteral("Série\nn°");
    case ColPosition: return QStringLiteral("N°");
    case ColEtatDeVol: return QStringLiteral("Etat\nde vol");
    case ColNom: return QStringLiteral("Nom");
    case ColPrenom: return QStringLiteral("Prénom");
    case ColOrvik: return QStringLiteral("   Orvik n°   ");
    case ColClub: return QStringLiteral("Club");
    }
    return {};
}

bool ModeleTableTri::setItemData(const QModelIndex &, const QMap<int, QVariant> &)
{
    // The dropped cells are only a copy; removeRows moves the record itself.
    return false;
}

bool ModeleTableTri::dropMimeData(const QMimeData *data, Qt::DropAction action, int row,
                                 int /*column*/, const QModelIndex &parent)
{
    // Only a move has a source row to fill the placeholder; a copy would leave an empty
    // record in the list. Cells are no drop targets, so a drop always lands on the root.
    if (action != Qt::MoveAction || parent.isValid())
        return false;
    // Below the last competitor (on the empty row, under it, or in the empty area of the
    // view): append at the end.
    if (row < 0 || row > liste_.size())
        row = liste_.size();
    reserveInseree_ = false;
    // Column 0, so that the seven dropped cells fit in one row and the base class inserts
    // no more than one.
    const bool decode = QAbstractTableModel::dropMimeData(data, action, row, 0, parent);
    return decode && reserveInseree_;
}

Qt::DropActions ModeleTableTri::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

bool ModeleTableTri::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count < 1 || row < 0 || row > liste_.size()) {
        reserveInseree_ = false;
        return false;
    }
    // One row whatever count: a single competitor is dragged at a time.
    beginInsertRows(QModelIndex(), row, row);
    liste_.insert(row, Participant());
    ligneReservee_ = row;
    endInsertRows();
    reserveInseree_ = true;
    return true;
}

bool ModeleTableTri::removeRows(int row, int count, const QModelIndex &parent)
{
    // Rows are only ever removed as the second half of a move; nothing else deletes a
    // competitor from here.
    if (!reserveInseree_ || parent.isValid() || count < 1)
        return false;
    reserveInseree_ = false;
    int k = ligneReservee_;
    if (k < 0 || k >= liste_.size())
        return false;
    if (row < 0 || row >= liste_.size() || row == k) {
        // No record behind the dragged row: take the placeholder back out.
        beginRemoveRows(QModelIndex(), k, k);
        liste_.remove(k);
        endRemoveRows();
        return false;
    }

    // The record is copied before the removal is announced, so that the rows around the
    // removed one do not change while it goes.
    liste_[k] = liste_.at(row);
    int serie = liste_.at(k).Serie;
    if (k + 1 < liste_.size() && liste_.at(k + 1).Serie < serie)
        serie = liste_.at(k + 1).Serie;
    if (k > 0 && liste_.at(k - 1).Serie > serie)
        serie = liste_.at(k - 1).Serie;
    liste_[k].Serie = serie;
    emit dataChanged(index(k, 0), index(k, NombreColonnes - 1));

    beginRemoveRows(QModelIndex(), row, row);
    liste_.remove(row);
    endRemoveRows();
    if (row < k)
        --k;

    renumeroterPositions(liste_);
    if (!liste_.isEmpty())
        emit dataChanged(index(0, ColPosition), index(liste_.size() - 1, ColPosition));
    emit mainTabEpreuvesPreparationDataIsDropedTableViewSignal(k);
    return true;
}

Qt::ItemFlags ModeleTableTri::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The empty row has no record to carry.
    if (index.row() < liste_.size())
        f |= Qt::ItemIsDragEnabled;
    return f;
}
