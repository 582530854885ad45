#pragma once
// The event screen: the running standings of the current event in four blocks side by side.
#include "displays/fenetre_ecran.h"

namespace Ui {
class win3;
}
class ModelTableWin3;
class QFontMetrics;
struct Epreuve;

class Win3 : public FenetreEcran {
    Q_OBJECT
public:
    Win3();
    ~Win3() override;
    void miseAJour() override;
    void afficherChrono();

protected:
    void resizeEvent(QResizeEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    // Text size, rows and columns for the window's size and the event's list.
    void disposer();
    // The event has series and all of them are finished.
    static bool epreuveFinie(const Epreuve &epreuve);
    // nbLignesWin3 from the table's height: the rows it shows besides one spare.
    void compterLignes();
    // Row height from the font and the number of competitors in each block, then N.
    void dimensionnerLignes(const QFontMetrics &mesure);
    // Columns to their contents, each "Pilote" column to what its block's share of the width
    // leaves; gives the narrowest of them.
    int dimensionnerColonnes(const QFontMetrics &mesure);

    Ui::win3 *ui;
    ModelTableWin3 *modele = nullptr;
    // Blocks in use, 1 to 4: the others' columns are hidden.
    int blocs_ = 4;
    QStringList nomsEpreuves;
};
