// Main window: the four public display windows, shown, hidden, placed and refreshed.
#include "displays/feuille_fenetres.h"
#include "app/apres_affichage.h"
#include "app/feuille.h"
#include "competition/feuille_notes.h"
#include "displays/fond_ecran.h"
#include "displays/win1.h"
#include "displays/win2.h"
#include "displays/win3.h"
#include "displays/win4.h"
#include "ui_feuillemain.h"

#include "competition/arbre_epreuves.h"
#include "data/etat.h"
#include "displays/ecrans.h"

#include <QMenu>
#include <QTimer>

namespace {
// A large event's table takes a while to lay out again: a burst of marks redraws it once.
constexpr int DelaiSuiviNotesMs = 250;

// Style of the context menu that ouvrirMenu() opens on a screen's button.
const QString styleMenuFenetre = QStringLiteral(
    "QMenu::item{ padding: 2px 32px 8px; border: 1px solid transparent; }"
    "QMenu::item:selected{ background-color:#80FFC0;border: 1px solid black; }"
    "QMenu::separator{ height: 2px;background: red;margin-left: 0px; margin-right: 0px; }");

// The sliders are in Ecran order, so slider i is also fenetresInfo[i].
std::array<QSlider *, 4> curseursTaillesFonte(const Ui::feuillemain &ui)
{
    return {ui.mainTabOptionWin1HorizontalSlider, ui.mainTabOptionWin2HorizontalSlider,
            ui.mainTabOptionWin3HorizontalSlider, ui.mainTabOptionWin4HorizontalSlider};
}
}  // namespace

// The four screens are created here, hidden, and live as long as this part; the timer is a child
// of this object.
FeuilleFenetres::FeuilleFenetres(Ui::feuillemain &ui, QWidget *fenetre)
    : ui(ui), fenetre(fenetre), win1(std::make_unique<Win1>()), win2(std::make_unique<Win2>()),
      win3(std::make_unique<Win3>()), win4(std::make_unique<Win4>()), notesEnAttente(new QTimer(this))
{
    connecterBoutons();
    // Single shot: one redraw per burst, started by suivreNotes().
    notesEnAttente->setSingleShot(true);
    notesEnAttente->setInterval(DelaiSuiviNotesMs);
    connect(notesEnAttente, &QTimer::timeout, this, [this] {
        // A screen hidden by the time the delay ends is skipped.
        if (win3->isVisible())
            win3->miseAJour();
    });
    // Once the window is up, not before: the first picture of the program comes first.
    new ApresPremierAffichage(fenetre, [] { prechargerFondEcran(); });
}

FeuilleFenetres::~FeuilleFenetres() = default;

void FeuilleFenetres::connecterBoutons()
{
    // Both the click and the context-menu request of each button are wired here, the Ecran
    // captured by value.
    for (Ecran ecran : {Series, Preparation, Epreuves, Coupe}) {
        connect(bouton(ecran), &QToolButton::clicked, this, [this, ecran] { basculer(ecran); });
        connect(bouton(ecran), &QToolButton::customContextMenuRequested, this,
                [this, ecran](const QPoint &point) { ouvrirMenu(ecran, point); });
    }
    // Any slider moving rewrites all four sizes, not only its own.
    for (QSlider *curseur : curseursTaillesFonte(ui))
        connect(curseur, &QSlider::valueChanged, this, &FeuilleFenetres::appliquerTaillesFonte);
}

std::array<FenetreEcran *, 4> FeuilleFenetres::toutes() const
{
    return {win1.get(), win2.get(), win3.get(), win4.get()};
}

// Ecran values are 0 to 3, in the same order as toutes().
FenetreEcran *FeuilleFenetres::ecranNumero(Ecran ecran) const { return toutes()[size_t(ecran)]; }

QToolButton *FeuilleFenetres::bouton(Ecran ecran) const
{
    QToolButton *const boutons[] = {ui.mainTabEpreuvesEcranSeriesToolButton,
                                    ui.mainTabEpreuvesEcranPreparationToolButton,
                                    ui.mainTabEpreuvesEcranEpreuvesToolButton, ui.mainTabEpreuvesEcranCoupeToolButton};
    return boutons[ecran];
}

void FeuilleFenetres::basculer(Ecran ecran)
{
    QToolButton *b = bouton(ecran);
    FenetreEcran *w = ecranNumero(ecran);
    // The click has already toggled the button, so checked means the screen is to be shown.
    if (b->isChecked()) {
        const FenetreInfo &f = w->info();
        const Bureau bureau = bureauActuel();
        bool pleinEcran = false;
        // X and Y both 0 mark a window never placed.
        if (f.X == 0 && f.Y == 0) {
            // Never placed: on the projector or TV when there is one.
            const PremiereOuverture ouverture = premiereOuverture(bureau, fenetre->frameGeometry(), w->size());
            w->setGeometry(ouverture.geometrie);
            pleinEcran = ouverture.pleinEcran;
        } else {
            const QRect place = placementFenetre(f, w->size(), bureau);
            // placementFenetre() gives back the stored rectangle only when it still lies on a
            // connected screen. setGeometry() places the client area there, and move() then puts
            // the frame at (X, Y), as retenirPlacement() read it. A recentred placement keeps
            // setGeometry's position.
            w->setGeometry(place);
            // A stored placement is the frame's position, as x() and y() give it.
            if (place == QRect(f.X, f.Y, f.L, f.H))
                w->move(f.X, f.Y);
        }
        // Emitted before show(), so the classification is computed before the cup screen first
        // paints.
        if (ecran == Coupe)
            emit classementGeneralAActualiser();
        // Full screen only on a first opening with a second screen connected.
        if (pleinEcran)
            w->showFullScreen();
        else
            w->show();
        // The cup screen shown again at the same size gets no resize: the classification
        // just computed is drawn here.
        if (ecran == Preparation || ecran == Coupe)
            w->miseAJour();
    } else {
        w->hide();
    }
    // Checked after both branches: a window hidden, or not shown, unchecks its button, records its
    // placement and asks for the settings to be written.
    if (!w->isVisible()) {
        b->setChecked(false);
        w->retenirPlacement();
        emit placementsAEnregistrer();
    }
}

void FeuilleFenetres::ouvrirMenu(Ecran ecran, const QPoint &point)
{
    // The menu lives on the stack, and exec() blocks until an action is chosen or the menu is
    // dismissed; the connections are dropped with it.
    QMenu menu(fenetre);
    menu.setStyleSheet(styleMenuFenetre);
    connect(menu.addAction(QStringLiteral("Recentrer sur l'écran principal ")), &QAction::triggered, this,
            [this, ecran] { centrer(ecran); });
    connect(menu.addAction(QStringLiteral("Dimensionner à la taille de l'écran ")), &QAction::triggered, this,
            [this, ecran] { agrandir(ecran); });
    // `point` is in the button's coordinates, hence mapToGlobal().
    menu.exec(bouton(ecran)->mapToGlobal(point));
}

void FeuilleFenetres::centrer(Ecran ecran)
{
    QToolButton *b = bouton(ecran);
    FenetreEcran *w = ecranNumero(ecran);
    FenetreInfo &f = w->info();
    w->setGeometry(f.X, f.Y, 800, 600);
    // Hiding runs hideEvent(), which writes the current placement into f; the lines below
    // overwrite it with the centred one.
    w->hide();
    b->setChecked(false);
    // A main window at (100, 50) sized 1200 x 900 gives X = 100 + 200 = 300 and Y = 50 + 150 =
    // 200. A main window smaller than 800 x 600 gives negative offsets.
    f.X = fenetre->x() + (fenetre->width() - 800) / 2;
    f.Y = fenetre->y() + (fenetre->height() - 600) / 2;
    f.L = 800;
    f.H = 600;
    w->setGeometry(f.X, f.Y, 800, 600);
    // move() after setGeometry() puts the frame, not the client area, at (X, Y), as stored
    // placements are read.
    w->move(f.X, f.Y);
    w->show();
    b->setChecked(true);
}

void FeuilleFenetres::agrandir(Ecran ecran)
{
    QToolButton *b = bouton(ecran);
    FenetreEcran *w = ecranNumero(ecran);
    FenetreInfo &f = w->info();
    // showNormal() comes first, so the position and frame size measured next are those of a window
    // out of full screen.
    w->showNormal();
    // The monitor holding the window's top-left corner; the primary's available area when none
    // holds it.
    const QRect disponible = bureauActuel().disponibleEn(w->pos());
    // The frame's extra width and height are taken off, so the whole frame fits the available
    // area.
    const QSize cadre = w->frameGeometry().size() - w->size();
    f.X = disponible.x();
    f.Y = disponible.y();
    f.L = disponible.width() - cadre.width();
    f.H = disponible.height() - cadre.height();
    w->setGeometry(f.X, f.Y, f.L, f.H);
    w->move(f.X, f.Y);
    w->show();
    b->setChecked(true);
}

void FeuilleFenetres::appliquerTaillesFonte()
{
    const auto curseurs = curseursTaillesFonte(ui);
    for (size_t i = 0; i < curseurs.size(); ++i)
        etat().fenetresInfo[i].TailleFonte = curseurs[i]->value();
    // Hidden screens are not redrawn now.
    for (FenetreEcran *w : toutes())
        if (w->isVisible())
            w->miseAJour();
}

void FeuilleFenetres::afficherChrono()
{
    // Win4 has no chronometer, and hidden screens skip the update.
    if (win1->isVisible())
        win1->afficherChrono();
    if (win2->isVisible())
        win2->afficherChrono();
    if (win3->isVisible())
        win3->afficherChrono();
}

void FeuilleFenetres::rafraichirPreparation()
{
    // Win2 is redrawn even while hidden, unlike Win3.
    win2->miseAJour();
    if (win3->isVisible())
        win3->miseAJour();
}

void FeuilleFenetres::suivreNotes()
{
    // Not restarted by each mark: a steady stream of them still shows on the screen.
    if (win3->isVisible() && !notesEnAttente->isActive())
        notesEnAttente->start();
}

void FeuilleFenetres::rafraichirArbre(ArbreEpreuves::Page page)
{
    switch (page) {
    case ArbreEpreuves::Page::ClassementGeneral:
        win4->miseAJour();
        break;
    case ArbreEpreuves::Page::ClassementEpreuve:
    case ArbreEpreuves::Page::Preparation:
        win3->miseAJour();
        break;
    case ArbreEpreuves::Page::NotesEpreuve1:
    case ArbreEpreuves::Page::NotesEpreuves2a5:
        win1->miseAJour();
        win2->miseAJour();
        // A series opened, ended or reset: the event's standings as they now stand.
        if (win3->isVisible())
            win3->miseAJour();
        break;
    // No screen follows this page.
    case ArbreEpreuves::Page::Aucune:
        break;
    }
}

void FeuilleFenetres::fermer()
{
    // close() hides each visible window, which runs hideEvent() and so records its placement.
    for (FenetreEcran *w : toutes())
        w->close();
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserFenetres()
{
    // The part must exist before the connections below.
    fenetres = ajouterPartie<FeuilleFenetres>(*ui, this);
    connect(fenetres, &FeuilleFenetres::classementGeneralAActualiser, this, &Feuille::calculClassementGeneral);
    connect(fenetres, &FeuilleFenetres::placementsAEnregistrer, this, &Feuille::enregistrerParametres);
    // Every change of a flight's marks reaches suivreNotes(), which groups them into one redraw.
    connect(notes, &FeuilleNotes::notesVolChangees, fenetres, &FeuilleFenetres::suivreNotes);
}

void Feuille::afficherChronoFenetres()
{
    if (fenetres)  // a chronometer shown before the windows exist
        fenetres->afficherChrono();
}

void Feuille::rafraichirPreparation()
{
    if (fenetres)
        fenetres->rafraichirPreparation();
}

// Both dereference fenetres without the check the two methods above make, so initialiserFenetres()
// must have run first.
void Feuille::rafraichirFenetresArbre(ArbreEpreuves::Page page) { fenetres->rafraichirArbre(page); }
void Feuille::fermerFenetres() { fenetres->fermer(); }

using Ecran = FeuilleFenetres::Ecran;
// Each slot passes the Ecran of its own button; basculer() reads the checked state the click has
// already changed.
void Feuille::mainTabEpreuvesEcranSeriesToolButtonSlot() { fenetres->basculer(Ecran::Series); }
void Feuille::mainTabEpreuvesEcranPreparationToolButtonSlot() { fenetres->basculer(Ecran::Preparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesToolButtonSlot() { fenetres->basculer(Ecran::Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeToolButtonSlot() { fenetres->basculer(Ecran::Coupe); }
void Feuille::mainTabEpreuvesEcranSeriesMenuToolButtonSlot(const QPoint &point)
{
    fenetres->ouvrirMenu(Ecran::Series, point);
}
void Feuille::mainTabEpreuvesEcranPreparationMenuToolButtonSlot(const QPoint &point)
{
    fenetres->ouvrirMenu(Ecran::Preparation, point);
}
void Feuille::mainTabEpreuvesEcranEpreuvesMenuToolButtonSlot(const QPoint &point)
{
    fenetres->ouvrirMenu(Ecran::Epreuves, point);
}
void Feuille::mainTabEpreuvesEcranCoupeMenuToolButtonSlot(const QPoint &point)
{
    fenetres->ouvrirMenu(Ecran::Coupe, point);
}
void Feuille::mainTabEpreuvesEcranSeriesMenuCentrerSlot() { fenetres->centrer(Ecran::Series); }
void Feuille::mainTabEpreuvesEcranPreparationMenuCentrerSlot() { fenetres->centrer(Ecran::Preparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesMenuCentrerSlot() { fenetres->centrer(Ecran::Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeMenuCentrerSlot() { fenetres->centrer(Ecran::Coupe); }
void Feuille::mainTabEpreuvesEcranSeriesMenuAgrandirSlot() { fenetres->agrandir(Ecran::Series); }
void Feuille::mainTabEpreuvesEcranPreparationMenuAgrandirSlot() { fenetres->agrandir(Ecran::Preparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesMenuAgrandirSlot() { fenetres->agrandir(Ecran::Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeMenuAgrandirSlot() { fenetres->agrandir(Ecran::Coupe); }
// The slider's value is ignored, because all four sliders are read again.
void Feuille::mainWinTailleFonteSliderSlot(int) { fenetres->appliquerTaillesFonte(); }
