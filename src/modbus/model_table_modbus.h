#pragma once
// The link journal as a one-column table: it shows `modbusJournal` of the cup state, coloured
// by the kind of line, and is the one way lines are added or cleared, so that the view follows
// and the journal keeps a bounded size on a long day.
#include <QAbstractTableModel>
#include <QStringList>

class ModelTableModbus : public QAbstractTableModel {
    Q_OBJECT
public:
    // The oldest lines go first beyond `lignesMax`.
    static constexpr int LignesMax = 5000;

    explicit ModelTableModbus(QStringList &journal, QObject *parent = nullptr, int lignesMax = LignesMax);
    ~ModelTableModbus() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void ajouter(const QString &ligne);
    void effacer();

private:
    QStringList &journal_;
    int lignesMax_;
};
