// Main window: the four public display windows, shown, hidden, placed and refreshed.
#include "app/feuille.h"
#include "app/apres_affichage.h"
#include "displays/feuille_fenetres.h"
#include "displays/fond_ecran.h"
#include "ui_feuillemain.h"

#include "competition/arbre_epreuves.h"
#include "data/etat.h"
#include "displays/ecrans.h"

#include <QMenu>

namespace {
enum Ecran { Series, EcranPreparation, Epreuves, Coupe };

const QString styleMenuFenetre = QStringLiteral(
    "QMenu::item{ padding: 2px 32px 8px; border: 1px solid transparent; }"
    "QMenu::item:selected{ background-color:#80FFC0;border: 1px solid black; }"
    "QMenu::separator{ height: 2px;background: red;margin-left: 0px; margin-right: 0px; }");
}  // namespace

void Feuille::initialiserFenetres()
{
    fenetres = ajouterPartie<FeuilleFenetres>();
    // Once the window is up, not before: the first picture of the program comes first.
    new ApresPremierAffichage(this, [] { prechargerFondEcran(); });
}

void Feuille::connecterFenetres()
{
    connect(ui->mainTabEpreuvesEcranSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesEcranSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranPreparationToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesEcranPreparationToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranEpreuvesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesEcranEpreuvesToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranCoupeToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesEcranCoupeToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranSeriesToolButton, &QToolButton::customContextMenuRequested, this,
            &Feuille::mainTabEpreuvesEcranSeriesMenuToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranPreparationToolButton, &QToolButton::customContextMenuRequested, this,
            &Feuille::mainTabEpreuvesEcranPreparationMenuToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranEpreuvesToolButton, &QToolButton::customContextMenuRequested, this,
            &Feuille::mainTabEpreuvesEcranEpreuvesMenuToolButtonSlot);
    connect(ui->mainTabEpreuvesEcranCoupeToolButton, &QToolButton::customContextMenuRequested, this,
            &Feuille::mainTabEpreuvesEcranCoupeMenuToolButtonSlot);
    for (QSlider *curseur : {ui->mainTabOptionWin1HorizontalSlider, ui->mainTabOptionWin2HorizontalSlider,
                             ui->mainTabOptionWin3HorizontalSlider, ui->mainTabOptionWin4HorizontalSlider})
        connect(curseur, &QSlider::valueChanged, this, &Feuille::mainWinTailleFonteSliderSlot);
}

QToolButton *Feuille::boutonFenetre(int fenetre) const
{
    QToolButton *const boutons[] = {ui->mainTabEpreuvesEcranSeriesToolButton,
                                    ui->mainTabEpreuvesEcranPreparationToolButton,
                                    ui->mainTabEpreuvesEcranEpreuvesToolButton, ui->mainTabEpreuvesEcranCoupeToolButton};
    return boutons[fenetre];
}

void Feuille::basculerFenetre(int fenetre)
{
    QToolButton *bouton = boutonFenetre(fenetre);
    FenetreEcran *w = fenetres->toutes()[size_t(fenetre)];
    if (bouton->isChecked()) {
        const FenetreInfo &f = w->info();
        const QRect place = placementFenetre(f, w->size(), bureauActuel());
        w->setGeometry(place);
        // A stored placement is the frame's position, as x() and y() give it.
        if (place == QRect(f.X, f.Y, f.L, f.H))
            w->move(f.X, f.Y);
        if (fenetre == Coupe)
            calculClassementGeneral();
        w->show();
        // The cup screen shown again at the same size gets no resize: the classification
        // just computed is drawn here.
        if (fenetre == EcranPreparation || fenetre == Coupe)
            w->miseAJour();
    } else {
        w->hide();
    }
    if (!w->isVisible()) {
        bouton->setChecked(false);
        w->retenirPlacement();
        enregistrerParametres();
    }
}

void Feuille::menuFenetre(int fenetre, const QPoint &point, void (Feuille::*centrer)(),
                          void (Feuille::*agrandir)())
{
    QMenu menu(this);
    menu.setStyleSheet(styleMenuFenetre);
    connect(menu.addAction(QStringLiteral("Recentrer sur l'écran principal ")), &QAction::triggered, this, centrer);
    connect(menu.addAction(QStringLiteral("Dimensionner à la taille de l'écran ")), &QAction::triggered, this,
            agrandir);
    menu.exec(boutonFenetre(fenetre)->mapToGlobal(point));
}

void Feuille::centrerFenetre(int fenetre)
{
    QToolButton *bouton = boutonFenetre(fenetre);
    FenetreEcran *w = fenetres->toutes()[size_t(fenetre)];
    FenetreInfo &f = w->info();
    w->setGeometry(f.X, f.Y, 800, 600);
    w->hide();
    bouton->setChecked(false);
    f.X = x() + (width() - 800) / 2;
    f.Y = y() + (height() - 600) / 2;
    f.L = 800;
    f.H = 600;
    w->setGeometry(f.X, f.Y, 800, 600);
    w->move(f.X, f.Y);
    w->show();
    bouton->setChecked(true);
}

void Feuille::agrandirFenetre(int fenetre)
{
    QToolButton *bouton = boutonFenetre(fenetre);
    FenetreEcran *w = fenetres->toutes()[size_t(fenetre)];
    FenetreInfo &f = w->info();
    w->showNormal();
    const QRect A = bureauActuel().disponibleEn(w->pos());
    const QSize cadre = w->frameGeometry().size() - w->size();
    f.X = A.x();
    f.Y = A.y();
    f.L = A.width() - cadre.width();
    f.H = A.height() - cadre.height();
    w->setGeometry(f.X, f.Y, f.L, f.H);
    w->move(f.X, f.Y);
    w->show();
    bouton->setChecked(true);
}

void Feuille::mainTabEpreuvesEcranSeriesToolButtonSlot() { basculerFenetre(Series); }
void Feuille::mainTabEpreuvesEcranPreparationToolButtonSlot() { basculerFenetre(EcranPreparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesToolButtonSlot() { basculerFenetre(Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeToolButtonSlot() { basculerFenetre(Coupe); }

void Feuille::mainTabEpreuvesEcranSeriesMenuToolButtonSlot(const QPoint &point)
{
    menuFenetre(Series, point, &Feuille::mainTabEpreuvesEcranSeriesMenuCentrerSlot,
                &Feuille::mainTabEpreuvesEcranSeriesMenuAgrandirSlot);
}
void Feuille::mainTabEpreuvesEcranPreparationMenuToolButtonSlot(const QPoint &point)
{
    menuFenetre(EcranPreparation, point, &Feuille::mainTabEpreuvesEcranPreparationMenuCentrerSlot,
                &Feuille::mainTabEpreuvesEcranPreparationMenuAgrandirSlot);
}
void Feuille::mainTabEpreuvesEcranEpreuvesMenuToolButtonSlot(const QPoint &point)
{
    menuFenetre(Epreuves, point, &Feuille::mainTabEpreuvesEcranEpreuvesMenuCentrerSlot,
                &Feuille::mainTabEpreuvesEcranEpreuvesMenuAgrandirSlot);
}
void Feuille::mainTabEpreuvesEcranCoupeMenuToolButtonSlot(const QPoint &point)
{
    menuFenetre(Coupe, point, &Feuille::mainTabEpreuvesEcranCoupeMenuCentrerSlot,
                &Feuille::mainTabEpreuvesEcranCoupeMenuAgrandirSlot);
}

void Feuille::mainTabEpreuvesEcranSeriesMenuCentrerSlot() { centrerFenetre(Series); }
void Feuille::mainTabEpreuvesEcranPreparationMenuCentrerSlot() { centrerFenetre(EcranPreparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesMenuCentrerSlot() { centrerFenetre(Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeMenuCentrerSlot() { centrerFenetre(Coupe); }

void Feuille::mainTabEpreuvesEcranSeriesMenuAgrandirSlot() { agrandirFenetre(Series); }
void Feuille::mainTabEpreuvesEcranPreparationMenuAgrandirSlot() { agrandirFenetre(EcranPreparation); }
void Feuille::mainTabEpreuvesEcranEpreuvesMenuAgrandirSlot() { agrandirFenetre(Epreuves); }
void Feuille::mainTabEpreuvesEcranCoupeMenuAgrandirSlot() { agrandirFenetre(Coupe); }

void Feuille::mainWinTailleFonteSliderSlot(int)
{
    const QSlider *const curseurs[] = {ui->mainTabOptionWin1HorizontalSlider, ui->mainTabOptionWin2HorizontalSlider,
                                       ui->mainTabOptionWin3HorizontalSlider, ui->mainTabOptionWin4HorizontalSlider};
    for (size_t i = 0; i < 4; ++i)
        etat().fenetresInfo[i].TailleFonte = curseurs[i]->value();
    for (FenetreEcran *w : fenetres->toutes())
        if (w->isVisible())
            w->miseAJour();
}

void Feuille::afficherChronoFenetres()
{
    if (!fenetres)
        return;  // a chronometer shown before the windows exist
    if (fenetres->win1->isVisible())
        fenetres->win1->afficherChrono();
    if (fenetres->win2->isVisible())
        fenetres->win2->afficherChrono();
    if (fenetres->win3->isVisible())
        fenetres->win3->afficherChrono();
}

void Feuille::rafraichirPreparation()
{
    if (fenetres)
        fenetres->win2->miseAJour();
}

void Feuille::rafraichirFenetresArbre(ArbreEpreuves::Page page)
{
    switch (page) {
    case ArbreEpreuves::Page::ClassementGeneral:
        fenetres->win4->miseAJour();
        break;
    case ArbreEpreuves::Page::ClassementEpreuve:
    case ArbreEpreuves::Page::Preparation:
        fenetres->win3->miseAJour();
        break;
    case ArbreEpreuves::Page::NotesEpreuve1:
    case ArbreEpreuves::Page::NotesEpreuves2a5:
        fenetres->win1->miseAJour();
        fenetres->win2->miseAJour();
        break;
    case ArbreEpreuves::Page::Aucune:
        break;
    }
}

void Feuille::fermerFenetres()
{
    for (FenetreEcran *w : fenetres->toutes())
        w->close();
}
