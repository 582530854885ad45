#pragma once
// The preparation screen: the ten places of the next series to fly.
#include "displays/fenetre_ecran.h"

namespace Ui {
class win2;
}
class ModelTableWin2;

class Win2 : public FenetreEcran {
    Q_OBJECT
public:
    Win2();
    ~Win2() override;
    void miseAJour() override;
    void afficherChrono();

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    // Text size and columns for the window's size.
    void disposer();
    // Ten rows that fill the table below its header exactly.
    void dimensionnerLignes();

    Ui::win2 *ui;
    ModelTableWin2 *modele = nullptr;
    // The Position column's ranks when they are not the row numbers (the podium).
    QStringList rangs;
    QStringList nomsEpreuves;
};
