#pragma once
// The series lists on paper: who flies in which series, in which order, on which frequency.
// The document is a copy of what it prints, so it can be drawn later or on another thread.
#include "data/enregistrements.h"
#include "printing/cadre_page.h"

#include <QVector>

class QPagedPaintDevice;

struct LigneListeSeries {
    int serie = 0;
    int position = 0;
    int orvik = 0;
    QString nom, prenom, frequence, club;
};

struct DocumentListeSeries {
    EntetePage entete;
    QVector<LigneListeSeries> lignes;
};

// "2,4 GHz" first; otherwise the first active frequency followed by " MHz"; otherwise empty.
QString texteFrequence(const Participant &p);

// "Epreuve N" and the suffix of flying events 2 to 5, for the event index `epreuveCourante`.
QString titreEpreuveImprimee(int epreuveCourante);

// The list in its current order (its callers sort it by series first).
DocumentListeSeries documentListeSeries(const QVector<Participant> &participants, const QString &titre,
                                        const QString &lieu, const QString &date);

// Series stay whole on a page when they fit, move whole to the next page when they do not,
// and are split only when longer than a whole page. Every page holds at least one row.
QVector<PageLignes> paginerListeSeries(const QVector<int> &series, const MesuresPage &m);

// Draws page `page` (from 0) of the pages given; the painter's device gives the font metrics.
void dessinerPageListeSeries(QPainter &p, const MesuresPage &m, const QImage &logo,
                             const DocumentListeSeries &d, const QVector<PageLignes> &pages, int page);

// Every page on a paged device (a printer, a PDF writer). Nothing when the list is empty or
// the painter cannot start on the device; returns whether pages were drawn.
bool imprimerListeSeries(QPagedPaintDevice &appareil, const DocumentListeSeries &d, const QImage &logo);

// Measures of a paged device's printable area at its resolution.
MesuresPage mesurerAppareil(QPagedPaintDevice &appareil, const QImage &logo);
