#pragma once
// The read-only tables of the preparation screen (ten places) and of the event screen (four
// blocks side by side), over the rows the cup state keeps for them.
#include "data/enregistrements.h"

#include <QAbstractTableModel>

class ModelTableWin2 : public QAbstractTableModel {
    Q_OBJECT
public:
    // `rangs`: the Position column's texts when they are not the row numbers.
    ModelTableWin2(const QVector<LignePreparation> &lignes, const QStringList &rangs, QObject *parent = nullptr)
        : QAbstractTableModel(parent), lignes_(lignes), rangs_(rangs) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 10; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The rows were replaced.
    void rafraichir();

private:
    const QVector<LignePreparation> &lignes_;
    const QStringList &rangs_;
};

class ModelTableWin3 : public QAbstractTableModel {
    Q_OBJECT
public:
    // `nbLignes` is N: each block shows N + 1 competitors.
    ModelTableWin3(const QVector<LigneEpreuve> &lignes, const int &nbLignes, QObject *parent = nullptr)
        : QAbstractTableModel(parent), lignes_(lignes), nbLignes_(nbLignes) {}
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : lignes_.size(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 16; }
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The rows or N changed.
    void rafraichir();
    // The Pilote column's text for each entry of the list, in its order, as the screen's
    // width allows; empty: "Nom Prenom" for all.
    void nommer(const QStringList &noms);
    // Index in the list shown at a cell, or -1 for an empty cell.
    int indiceLigne(int ligne, int colonne) const;

private:
    const QVector<LigneEpreuve> &lignes_;
    const int &nbLignes_;
    QStringList noms_;
};
