#pragma once
// The link journal as a one-column table: it keeps the journal's lines, coloured by the kind
// of line, and is the one way lines are added or cleared, so that the view follows and the
// journal keeps a bounded size on a long day.
#include <QAbstractTableModel>
#include <QStringList>

class ModeleTableModbus : public QAbstractTableModel {
    Q_OBJECT
public:
    // The oldest lines go first beyond `lignesMax`.
    static constexpr int LignesMax = 5000;

    explicit ModeleTableModbus(QObject *parent = nullptr, int lignesMax = LignesMax);
    ~ModeleTableModbus() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void ajouter(const QString &ligne);
    void effacer();
    const QStringList &lignes() const { return journal_; }

private:
    QStringList journal_;
    int lignesMax_;
};
