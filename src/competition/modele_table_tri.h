#pragma once
// The preparation list as the operator rearranges it by dragging rows. The model reads the
// list in place and keeps no copy: whoever replaces its content calls listeRemplacee().
//
// A move goes through the view's standard drag and drop: the drop inserts one empty record
// (the placeholder) where the row is released, then the view removes the dragged row, and
// that removal moves the record into the placeholder. A drop anywhere below the last
// competitor, including the empty area under the table, appends at the end.
#include "data/enregistrements.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

class ModeleTableTri : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Colonne {
        ColSerie, ColPosition, ColEtatDeVol, ColNom, ColPrenom, ColOrvik, ColClub, NombreColonnes
    };

    ModeleTableTri(QVector<Participant> &liste, const QStringList &couleursSeries,
                  QObject *parent = nullptr);

    // The list was replaced (fill, cut and sort, generation): views start again from it.
    void listeRemplacee();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setItemData(const QModelIndex &index, const QMap<int, QVariant> &roles) override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    Qt::DropActions supportedDropActions() const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    // Index of the moved record once the move is complete.
    void mainTabEpreuvesPreparationDataIsDropedTableViewSignal(int row);

private:
    QIcon iconeActif_;
    QIcon iconeInactif_;
    int ligneReservee_ = 0;
    bool reserveInseree_ = false;
    QVector<Participant> &liste_;
    QStringList couleurs_;
};
