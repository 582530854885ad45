#pragma once
// The classifications' part of the main window: the classification page of the Events tab,
// for one event or the whole cup.
#include "app/partie_feuille.h"

#include <QObject>

namespace Ui {
class feuillemain;
}
class ModeleClassement;
class QWidget;

class FeuilleClassement : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    explicit FeuilleClassement(Ui::feuillemain &ui);

    // Event `numero` (1..5).
    void afficherClassementEpreuve(int numero);
    // The general classification, computed into the shared list first.
    void afficherClassementGeneral();
    // The arrow keys keep moving in the tree after a look at the table.
    void rendreLaMainALArbre();

private:
    // A new model on the page's table; the one it replaces is deleted.
    ModeleClassement *nouveauModeleClassement();

    Ui::feuillemain &ui;
};
