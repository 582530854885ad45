#pragma once
// The series screen: every series of the current event side by side, coloured by whether
// its competitors have flown, the running series framed in white.
#include "displays/fenetre_ecran.h"
#include "displays/fond_ecran.h"

#include <QGraphicsScene>

namespace Ui {
class win1;
}

class Win1Graphique : public QGraphicsScene {
    Q_OBJECT
public:
    Win1Graphique(Ui::win1 *ui, QObject *parent);
    ~Win1Graphique() override;
    void affichageSeries();

private:
    Ui::win1 *ui;
    FondMisALEchelle fond;
};

class Win1 : public FenetreEcran {
    Q_OBJECT
public:
    Win1();
    ~Win1() override;
    void miseAJour() override;
    void afficherChrono();
    Win1Graphique *scene() const { return scene_; }

protected:
    void resizeEvent(QResizeEvent *evenement) override;

private:
    Ui::win1 *ui;
    Win1Graphique *scene_ = nullptr;
    QStringList nomsEpreuves;
};
