/*
 * Holds the journal's lines and shows them as one column, one row per line. ajouter appends at the
 * end, and once lignesMax lines are held it first removes the oldest ones inside
 * begin/endRemoveRows, so an attached view stays in step with the list. Colours depend only on the
 * text of each line.
 */
#include "modele_table_modbus.h"

#include <QColor>

// qMax keeps the bound at least 1, so the removal in ajouter always leaves room for the new line.
ModeleTableModbus::ModeleTableModbus(QObject *parent, int lignesMax)
    : QAbstractTableModel(parent), lignesMax_(qMax(1, lignesMax))
{
}

ModeleTableModbus::~ModeleTableModbus() = default;

int ModeleTableModbus::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : journal_.size(); }

int ModeleTableModbus::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : 1; }

QVariant ModeleTableModbus::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= journal_.size() || index.column() != 0)
        return QVariant();
    const QString &ligne = journal_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return ligne;
    case Qt::BackgroundRole:
        // A line starting with "Erreur" gets a red background; in the foreground case below it
        // starts with neither R nor W, so it falls through to white text.
        return ligne.startsWith(QLatin1String("Erreur")) ? QVariant(QColor(255, 0, 0)) : QVariant();
    case Qt::ForegroundRole:
        // The tests run in order, so the first letter takes precedence over the words searched for
        // in the rest of the line.
        if (ligne.startsWith(QLatin1Char('R')))
            return QColor(0, 128, 0);
        if (ligne.startsWith(QLatin1Char('W')))
            return QColor(0, 0, 192);
        if (ligne.contains(QLatin1String("Pas de")))
            return QColor(255, 0, 0);
        if (ligne.contains(QLatin1String("Erreur")))
            return QColor(255, 255, 255);
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant ModeleTableModbus::headerData(int, Qt::Orientation, int) const { return QVariant(); }

void ModeleTableModbus::ajouter(const QString &ligne)
{
    if (journal_.size() >= lignesMax_) {
        // Example: with 5000 lines held and a bound of 5000, enTrop is 1; the first line goes and
        // the new one brings the count back to 5000.
        const int enTrop = journal_.size() - lignesMax_ + 1;
        beginRemoveRows(QModelIndex(), 0, enTrop - 1);
        journal_.erase(journal_.begin(), journal_.begin() + enTrop);
        endRemoveRows();
    }
    beginInsertRows(QModelIndex(), journal_.size(), journal_.size());
    journal_ << ligne;
    endInsertRows();
}

void ModeleTableModbus::effacer()
{
    // A model reset rather than a row removal, so views drop every row at once.
    beginResetModel();
    journal_.clear();
    endResetModel();
}
