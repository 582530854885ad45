#pragma once
// The fixture of the tests that drive the main window: a fresh cup in a temporary documents
// folder, the window on it, and the ways to its widgets and its event tree that those tests
// share. A test class derives from it and builds what it needs in its own init().
#include "app/feuille.h"
#include "data/enregistrements.h"

#include <QModelIndex>
#include <QObject>
#include <QSize>
#include <QTemporaryDir>
#include <memory>

struct ReseauDeTest;
class QToolButton;
class QTreeView;

class BancFeuille : public QObject {
protected:
    std::unique_ptr<QTemporaryDir> documents;
    std::unique_ptr<Feuille> feuille;

    // A new temporary documents folder and a fresh cup whose data folder lies in it.
    void nouveauxDocuments();
    // The window resized to `taille` (when valid), shown, and waited for until it is exposed.
    void montrerFeuille(const QSize &taille = QSize());

    QToolButton *bouton(const char *nom);
    // The text of a label of the window.
    QString label(const char *nom);
    // The information line of the Events tab.
    QString information();
    QString ecoule();
    QString restant();
    // Object names of the page shown in the Events tab and of the tab shown.
    QString page();
    QString onglet();
    void montrerOnglet(const char *nom);

    // The event tree: the cup's row, then "Epreuves" holding the events and their series.
    QTreeView *arbre();
    QModelIndex itemEpreuve(int e);
    QModelIndex itemSerie(int e, int s);
    // An item made current and opened, as the window's slot does on a click.
    void ouvrir(const QModelIndex &index);
    // A click as the operator makes it, on the item's place in the tree.
    void cliquerArbre(const QModelIndex &index);

    // The settings the window reads at start-up: its socket on host 1 of `reseau`, active, the
    // chronometer's password 8062; and the cup file's place in the data folder.
    bool parametrerTablettes(const ReseauDeTest &reseau);

    // These competitors, then "Start" in the Series tab, its question answered yes.
    void demarrerAvec(const QVector<Participant> &participants);
};
