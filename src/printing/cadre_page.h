#pragma once
// The A4 page frame every print-out shares: measures in whole device pixels derived from the
// device's resolution, the header band (logo, title, venue, date, page number) and the small
// drawing rules (truncations, centring). Plain functions over a painter whose origin is the
// top-left corner of the printable area, so the same pages go to a printer, a PDF or an image.
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;

struct MesuresPage {
    double pixelsParMm = 0;  // device pixels per millimetre, not rounded
    int W = 0, H = 0;  // printable area
    int M = 0;      // margin
    int F = 0;      // base font's pixel size
    int L = 0;      // row height
    int B = 0;      // header height
    int Y0 = 0;     // top of the column-title band
    int G = 0;      // logo cell width
    int trait = 0;  // pen width
    // A length in millimetres in device pixels, truncated toward zero.
    int mm(double millimetres) const { return int(millimetres * pixelsParMm); }
};

// `resolution` in dots per inch; `page` the printable area in device pixels; `logo` the
// picture's size in pixels (an empty picture leaves no logo cell).
MesuresPage mesurerPage(int resolution, const QSize &page, const QSize &logo);

QFont policeArial(int taillePixels);

// Largest title size, from 16 mm down one pixel at a time, whose advance fits `limite`; never
// below 1 pixel, where a title too long for any size stops the shrinking.
int tailleTitre(const QString &titre, int limite, const MesuresPage &m, const QPaintDevice *appareil);

struct EntetePage {
    QString titre;
    int margesTitre = 4;       // the title fits in W - margesTitre x M - G
    QString lieu;
    bool lieuAgrandi = false;  // venue at 4 mm rather than the base font
    QString sousTitre;         // empty: none
    QString date;              // "dd/MM/yyyy"
};

// Header band of page `numero` (from 1): frame, logo, separators, title and texts; leaves the
// base font set.
void dessinerEntete(QPainter &p, const MesuresPage &m, const QImage &logo, const EntetePage &entete,
                    int numero);

// The grey band that carries the column titles; leaves the base font set.
void dessinerBandeTitres(QPainter &p, const MesuresPage &m);

// A text centred in a width: its advance subtracted, the half truncated toward zero.
void texteCentre(QPainter &p, int x, int largeur, int ligneDeBase, const QString &texte);

// Baseline of the texts of a row whose top is y.
inline int ligneDeBase(const MesuresPage &m, int y) { return y + int(0.66 * m.L); }

// Pages of a list: the first row and how many rows each page holds.
struct PageLignes {
    int premiere = 0;
    int nombre = 0;
    bool operator==(const PageLignes &o) const { return premiere == o.premiere && nombre == o.nombre; }
};
