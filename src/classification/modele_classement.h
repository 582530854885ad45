#pragma once
// A classification table served cell by cell from the ranked rows. The general classification
// of a large cup is refreshed during a run, between two chronometer ticks; building one item
// per cell took a good part of a tick, so nothing is built per cell here. The table looks and
// behaves as a grid of QStandardItems would: the same values, colours, alignment, icons and
// flags, the blank cells of the spare rows included.
#include <QAbstractTableModel>
#include <QColor>
#include <QIcon>
#include <QVector>
#include <functional>

class ModeleClassement : public QAbstractTableModel {
    Q_OBJECT
public:
    // Spare rows after the last competitor, however many there are.
    static constexpr int LignesLibres = 12;
    // The flags of a new QStandardItem, which the blank cells have too.
    static constexpr Qt::ItemFlags DrapeauxItem = Qt::ItemIsSelectable | Qt::ItemIsEnabled
                                                  | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                                                  | Qt::ItemIsDropEnabled;

    // One column: its header, its look, and what row i of the classification shows in it.
    struct Colonne {
        QString entete;
        std::function<QVariant(int)> valeur;
        bool centre = false;
        QColor couleur;  // text colour; invalid keeps the view's
        Qt::ItemFlags drapeaux = Qt::ItemIsEnabled;
        bool icone = false;  // `valeur` gives a flag, shown as the active or inactive icon
    };

    explicit ModeleClassement(QObject *parent = nullptr);

    // The whole table changes: these columns, `lignes` rows of competitors, then the spare rows.
    void remplacer(QVector<Colonne> colonnes, int lignes);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    const Colonne *colonneDe(const QModelIndex &index) const;

    QVector<Colonne> colonnes_;
    int lignes_ = 0;
    QIcon actif_;
    QIcon inactif_;
};
