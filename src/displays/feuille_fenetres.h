#pragma once
// The display windows' part of the main window: the four public screens, hidden until their
// button shows them, kept as long as the window; shown, hidden, placed and refreshed here.
#include "app/partie_feuille.h"

#include <QObject>
#include <array>
#include <memory>

class FenetreEcran;
class QPoint;
class QTimer;
class QToolButton;
class QWidget;
class Win1;
class Win2;
class Win3;
class Win4;
namespace ArbreEpreuves {
enum class Page;
}
namespace Ui {
class feuillemain;
}

struct FeuilleFenetres : QObject, PartieFeuille {
    Q_OBJECT

public:
    // The public screens, by their index in fenetresInfo.
    enum Ecran { Series, Preparation, Epreuves, Coupe };

    // `fenetre`: the main window, which the menus open on and the screens are centred on.
    FeuilleFenetres(Ui::feuillemain &ui, QWidget *fenetre);
    ~FeuilleFenetres() override;

    // Its button shows or hides a screen.
    void basculer(Ecran ecran);
    // The context menu of a screen's button, at `point` in the button.
    void ouvrirMenu(Ecran ecran, const QPoint &point);
    // 800 x 600 in the middle of the main window.
    void centrer(Ecran ecran);
    // The whole available area of the monitor the screen is on.
    void agrandir(Ecran ecran);
    // The font sizes of the Options tab's sliders into fenetresInfo; the visible screens redraw.
    void appliquerTaillesFonte();

    // The chronometer of the visible series, preparation and event screens.
    void afficherChrono();
    // The preparation screen, which follows the take-off flag.
    void rafraichirPreparation();
    // A mark of the running series changed: the event screen, when shown, follows within a
    // fraction of a second, once for a burst of marks (a remotes' cycle, fast typing).
    void suivreNotes();
    // The screens showing what a page of the event tree opens.
    void rafraichirArbre(ArbreEpreuves::Page page);
    // Each window records its placement as it closes.
    void fermer();

signals:
    // The cup screen is about to show: the general classification must be up to date.
    void classementGeneralAActualiser();
    // A screen was hidden and has recorded its placement, which the settings file keeps.
    void placementsAEnregistrer();

private:
    void connecterBoutons();
    QToolButton *bouton(Ecran ecran) const;
    FenetreEcran *ecranNumero(Ecran ecran) const;
    // Win1 ... Win4, in the order of fenetresInfo.
    std::array<FenetreEcran *, 4> toutes() const;

    Ui::feuillemain &ui;
    QWidget *fenetre;
    std::unique_ptr<Win1> win1;
    std::unique_ptr<Win2> win2;
    std::unique_ptr<Win3> win3;
    std::unique_ptr<Win4> win4;
    QTimer *notesEnAttente;
};
