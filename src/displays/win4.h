#pragma once
// The cup screen: the general classification as last computed, in columns, under a title
// that alternates every 30 s, with a fade, between the cup's name and the venue.
#include "displays/fenetre_ecran.h"
#include "displays/fond_ecran.h"

#include <QGraphicsScene>

namespace Ui {
class win4;
}
class QTimer;

// The cup screen's drawing, in scene units before its scaling to the window: the entries'
// text size, the first row's top, the row step, the name's offset in its record and the gap
// between columns.
constexpr int TexteCoupe = 16;
constexpr int HautCoupe = 12;
constexpr int PasCoupe = 24;
constexpr int DecalageNomCoupe = 136;
constexpr int EcartColonnesCoupe = 32;

class Win4Graphique : public QGraphicsScene {
    Q_OBJECT
public:
    Win4Graphique(Ui::win4 *ui, QObject *parent);
    ~Win4Graphique() override;
    void affichageClassementFinal();

private:
    Ui::win4 *ui;
    FondMisALEchelle fond;
};

class Win4 : public FenetreEcran {
    Q_OBJECT
public:
    Win4();
    ~Win4() override;
    void miseAJour() override;
    Win4Graphique *scene() const { return scene_; }

public slots:
    // One step of the title's animation; re-arms itself.
    void titreSlot();

protected:
    void resizeEvent(QResizeEvent *evenement) override;

private:
    void colorerTitre(int alpha);

    Ui::win4 *ui;
    Win4Graphique *scene_ = nullptr;
    // One timer re-armed by each step, so the animation never runs twice over.
    QTimer *titreTimer;
    int opacite = 255;
    bool disparition = true;
};
