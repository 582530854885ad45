#pragma once
// The classifications on paper: one event, one series, the whole cup. Same frame as the
// series lists; the columns follow the event (its marks), the rows are ranked by points then
// name whatever the screen shows, and pages break only when the next row does not fit.
#include "data/enregistrements.h"
#include "printing/cadre_page.h"

#include <QVector>

class QPagedPaintDevice;

struct LigneClassement {
    QString rang;  // "3", "3 ex aequo"
    int points = 0;
    int orvik = 0;
    int touchAndGo = 0;
    int marque = 0;        // the event's own mark (sticks, pylons, streamers, limbo in flight)
    int limboLooping = 0;  // event 5 only
    QString nom, prenom, club;
};

struct DocumentClassement {
    EntetePage entete;
    int epreuve = 1;  // 1..5: which columns; the general classification has those of event 1
    QVector<LigneClassement> lignes;
};

// "Classement de l'épreuve n° N : ..." for the event numbers 1 to 5; empty otherwise.
QString sousTitreEpreuve(int numero);

// One line per evaluation, sorted by TotalPts then Nom and labelled with the ex aequo rule.
QVector<LigneClassement> lignesClassement(const QVector<Evaluation> &evaluations, int epreuve);

// Event `epreuveCourante` (index): every series together. No lines when there is no such
// event or it has no series.
DocumentClassement documentClassementEpreuve(const QVector<Epreuve> &epreuves, int epreuveCourante,
                                             const QString &titreCoupe, const QString &lieu,
                                             const QString &date);
// Series `serieCourante` of event `epreuveCourante`.
DocumentClassement documentClassementSerie(const QVector<Epreuve> &epreuves, int epreuveCourante,
                                           int serieCourante, const QString &lieu, const QString &date);
// The general classification as stored, in its order and with its labels.
DocumentClassement documentClassementGeneral(const QVector<ClassementGeneral> &classement,
                                             const QString &titreCoupe, const QString &lieu,
                                             const QString &date);

QVector<PageLignes> paginerClassement(int lignes, const MesuresPage &m);

void dessinerPageClassement(QPainter &p, const MesuresPage &m, const QImage &logo,
                            const DocumentClassement &d, const QVector<PageLignes> &pages, int page);

// Every page on a paged device; nothing when there is no line or the painter cannot start.
bool imprimerClassement(QPagedPaintDevice &appareil, const DocumentClassement &d, const QImage &logo);
