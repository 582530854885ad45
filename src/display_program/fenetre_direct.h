#pragma once
// The display program's window for a big screen or a projector: the running series with its
// chronometer and live points, every series of the event flown or to fly, or the general
// classification once the cup frame comes; the live page's QR code in a corner. Sizes follow
// the window's height so that it reads from afar at 1280x720 as at 1920x1080.
#include "etat_direct.h"

#include <QImage>
#include <QWidget>

class FenetreDirect : public QWidget {
    Q_OBJECT
public:
    explicit FenetreDirect(QWidget *parent = nullptr);

    void setEtat(const EtatDirect &etat);
    // The live page's address, shown under its QR code (empty: no code).
    void setAdressePage(const QString &adresse);

    const EtatDirect &etat() const { return etat_; }
    // The lines of text drawn last, in drawing order, as drawn (ending in "…" where one was cut):
    // what a test reads back.
    const QStringList &textes() const { return textes_; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void texte(class QPainter &p, const QRect &r, int drapeaux, const QString &t);
    void texteAjuste(QPainter &p, const QRect &r, int drapeaux, const QString &t, int pixels, bool gras = false);
    // Draws the chronometer at the title band's right end; returns the width it takes (0: none).
    int dessinerChrono(QPainter &p, int bandeau, int marge);
    QString titreSerie(const LecteurTrames::SerieLue &serie) const;
    void dessinerSeries(QPainter &p, const QRect &zone);
    void dessinerCoupe(QPainter &p, const QRect &zone);

    EtatDirect etat_;
    QString adresse_;
    QImage qr_;
    QStringList textes_;
};
