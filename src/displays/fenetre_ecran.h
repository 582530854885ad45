#pragma once
// What the four public screens share: a title-less top-level window on a black background,
// dragged by its content with the left button, whose placement is kept in its entry of
// fenetresInfo. Each screen redraws itself from the cup state in miseAJour().
#include "data/enregistrements.h"

#include <QPoint>
#include <QWidget>

class QAbstractScrollArea;
class QLabel;
class QTableView;

// Height of a table's horizontal header as it is or will be laid out: a style sheet just set
// changes it before the view has placed it again.
int hauteurEntete(const QTableView &table);

class FenetreEcran : public QWidget {
    Q_OBJECT
public:
    // `indice`: the window's entry of fenetresInfo, 0 for Win1 ... 3 for Win4.
    explicit FenetreEcran(int indice);

    // Redraws the whole window from the cup state.
    virtual void miseAJour() = 0;
    int indice() const { return indice_; }
    FenetreInfo &info() const;
    // Its position and size into its entry of fenetresInfo.
    void retenirPlacement();

protected:
    // Once the form is set up: the view whose content drags the window, and the logo label.
    void preparer(QAbstractScrollArea *vueCentrale, QLabel *logo);
    // A one-line title in the top band grows with the window (a twentieth of its height),
    // never below the form's size nor past the band.
    void dimensionnerTitre(QLabel *titre);
    // The two chronometer labels of Win1, Win2 and Win3.
    static void ecrireChrono(QLabel *ecoule, QLabel *restant);

    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void mousePressEvent(QMouseEvent *evenement) override;
    void mouseMoveEvent(QMouseEvent *evenement) override;
    void hideEvent(QHideEvent *evenement) override;

private:
    void deplacerDe(const QPoint &depuis, const QPoint &vers);

    const int indice_;
    // The title's font as the form gives it: the smallest it is drawn at.
    int pixelsTitreForme_ = 0;
    QWidget *vue_ = nullptr;
    QWidget *widgetSousCurseur_ = nullptr;
    QPoint pointVue_;
    QPoint pointFenetre_;
};
