/*
 * Gives each public screen its black, title-less window, lets it be dragged by its content and
 * keeps its placement in its own entry of fenetresInfo. preparer() makes the window an event
 * filter of the central view's viewport, so a left-button drag over the view moves the window
 * while the view still gets the events. Presses and moves elsewhere in the window go through
 * mousePressEvent() and mouseMoveEvent(). Each move through deplacerDe() writes X and Y back at
 * once, and hideEvent() writes the whole placement, so the stored entry follows the window.
 */
#include "fenetre_ecran.h"
#include "displays/ecrans.h"

#include "data/etat.h"
#include "data/icones.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

int hauteurEntete(const QTableView &table)
{
    const QHeaderView *entete = table.horizontalHeader();
    // A hidden header takes no room, hence 0.
    return entete->isHidden() ? 0 : entete->sizeHint().height();
}

FenetreEcran::FenetreEcran(int indice) : QWidget(nullptr), indice_(indice)
{
    // Only CustomizeWindowHint: the default title hints are turned off, which is why the window is
    // moved by dragging its content.
    setWindowFlags(Qt::CustomizeWindowHint);
    // Every text colour of the screens is light: they are drawn on black, tables and scenes
    // included.
    QPalette palette = this->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, Qt::black);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, Qt::white);
    setPalette(palette);
    // Without autofill the black Window colour would not be painted behind the children.
    setAutoFillBackground(true);
}

// The reference points into the cup state, so writes through it change the stored placement
// directly.
FenetreInfo &FenetreEcran::info() const { return etat().fenetresInfo[size_t(indice_)]; }

void FenetreEcran::retenirPlacement()
{
    FenetreInfo &f = info();
    f.X = x();
    f.Y = y();
    f.L = width();
    f.H = height();
}

void FenetreEcran::preparer(QAbstractScrollArea *vueCentrale, QLabel *logo)
{
    vue_ = vueCentrale->viewport();
    vue_->installEventFilter(this);
    logo->setPixmap(image(QStringLiteral("vol_libre")));
    // A widget under a style sheet takes the application's palette (dark text, white base):
    // the labels and the view are told the window's colours themselves.
    QList<QWidget *> enfants{vueCentrale};
    for (QLabel *label : findChildren<QLabel *>())
        enfants << label;
    for (QWidget *enfant : enfants)
        enfant->setPalette(palette());
}

void FenetreEcran::dimensionnerTitre(QLabel *titre)
{
    // Read once, on the first call, while the font is still the form's own; later calls would read
    // the enlarged size.
    if (pixelsTitreForme_ == 0)
        pixelsTitreForme_ = QFontInfo(titre->font()).pixelSize();
    QFont police = titre->font();
    // A 900-pixel-high window gives 45 px, and a 2000-pixel one is capped at 64. A 300-pixel one
    // gives 15, so the form's size is used whenever that is larger.
    police.setPixelSize(qBound(pixelsTitreForme_, height() / 20, 64));
    // Only a change is applied, so repeated calls at an unchanged height leave the label alone.
    if (police != titre->font())
        titre->setFont(police);
}

void FenetreEcran::ecrireChrono(QLabel *ecoule, QLabel *restant)
{
    const EtatCoupe &e = etat();
    ecoule->setText(texteChronoEcran(e.chronoEcoule));
    restant->setText(texteChronoEcran(e.chronoRestant));
}

void FenetreEcran::deplacerDe(const QPoint &depuis, const QPoint &vers)
{
    // The window moves by the cursor's offset from the press point, both in the same local
    // coordinates: a press at (10, 10) and a move to (25, 4) shift it by (15, -6). The window
    // follows the cursor, so the local point stays near the press point.
    move(x() + vers.x() - depuis.x(), y() + vers.y() - depuis.y());
    info().X = x();
    info().Y = y();
}

bool FenetreEcran::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == vue_) {
        if (evenement->type() == QEvent::MouseButtonPress) {
            // The press point in viewport coordinates is the reference for every later move of
            // this drag.
            pointVue_ = static_cast<QMouseEvent *>(evenement)->localPos().toPoint();
        } else if (evenement->type() == QEvent::MouseMove) {
            auto *souris = static_cast<QMouseEvent *>(evenement);
            // Only the left button alone moves the window; a right drag, or left and right
            // together, does not.
            if (souris->buttons() == Qt::LeftButton)
                deplacerDe(pointVue_, souris->localPos().toPoint());
        }
    }
    // Clicks in the view keep their own effect.
    return false;
}

void FenetreEcran::mousePressEvent(QMouseEvent *evenement)
{
    pointFenetre_ = evenement->pos();
    // A later move drags the window only when some widget was under the cursor at the press.
    widgetSousCurseur_ = QApplication::widgetAt(QCursor::pos());
}

void FenetreEcran::mouseMoveEvent(QMouseEvent *evenement)
{
    if (widgetSousCurseur_)
        deplacerDe(pointFenetre_, evenement->pos());
}

void FenetreEcran::hideEvent(QHideEvent *evenement)
{
    QWidget::hideEvent(evenement);
    // Hiding, closing included, writes the placement into fenetresInfo.
    retenirPlacement();
}
