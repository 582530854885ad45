#pragma once
// What the four public screens show, computed from the cup state without any widget: the
// texts, the rows of the preparation and event screens, and where a window is placed.
#include "data/etat_competition.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <QVector>

// The events' public names, in event order ("Jugement esthétique"... "Limbo").
QStringList nomsPublicsEpreuves();

// Chronometer of the screens: the count taken as a UTC time after the epoch, "mm:ss"; an
// hour or more shows its minutes modulo 60 (3 700 000 ms reads "01:40").
QString texteChronoEcran(qint64 millisecondes);

// Font step of a screen, as the Options tab's sliders hold it.
constexpr int TailleFonteMin = 0;
constexpr int TailleFonteMax = 10;

// Pixel size the main text of a screen aims at in a window `hauteurFenetre` pixels high: a
// twenty-eighth of it at step 0, the steps adding 8 % each (step 10: 1.8 times). The text is
// made smaller where the content would not fit at that size.
qreal tailleTexteVisee(int hauteurFenetre, int pasFonte);
// Pixel size of the text in table rows `hauteurLigne` high: from half the row at step 0 to
// 72 % at step 10, so that the text never touches the next row.
int taillePourLigne(int hauteurLigne, int pasFonte);

// A first name cut to its initials, each part of a compound name keeping its dash or space:
// "Jean-Baptiste" gives "J.-B.", "Marie Claude" "M. C.", "Éléonore" "É.".
QString initialesPrenom(const QString &prenom);
// A competitor as the series and event screens name him, "NOM Prénom": whole when it fits in
// `largeur` pixels of `mesure`, otherwise with the first name cut to its initials. Far away,
// a large surname reads better than both names small.
QString nomAffiche(const QString &nom, const QString &prenom, const QFontMetrics &mesure, int largeur);

// What the preparation screen announces.
struct Preparation {
    bool aChanger = false;      // false: the screen keeps its rows and title
    bool titreAChanger = false;
    QString titre;
    QVector<LignePreparation> lignes;  // at most 10, by Nom then Prenom
    // The rank shown in the Position column of each row when it is not the row's number
    // (the podium: "1", "2 ex aequo"...); empty otherwise.
    QStringList rangs;
    // The rows are the podium of the cup, not a series to get ready for.
    bool podium = false;
};
Preparation preparationAAfficher(const EtatCompetition &competition);

// Every competitor of the event, series after series, by TotalPts descending then Nom.
QVector<LigneEpreuve> lignesEpreuveTriees(const Epreuve &epreuve);

// The screens connected, the primary screen first: their whole areas and their available
// areas (without task bars).
struct Bureau {
    QVector<QRect> ecrans;
    QVector<QRect> disponibles;
    QRect principal() const { return disponibles.value(0); }
    // Available area of the screen holding a point; the primary's when none holds it.
    QRect disponibleEn(const QPoint &point) const;
};

// The desktop as Qt reports it now, or the one a test installed.
Bureau bureauActuel();
// Installs a desktop (nullptr: the real one again). The caller keeps ownership.
void installerBureau(const Bureau *bureau);

// Where a window of `taille` goes when its button shows it. Never placed (X and Y both 0):
// centred in the primary screen's available area. A stored placement that lies on no
// connected screen any more (a second screen unplugged since): centred there too, no larger
// than that area. Otherwise the stored (X, Y, L, H).
QRect placementFenetre(const FenetreInfo &info, const QSize &taille, const Bureau &bureau);

// Where a screen never placed opens: with a second screen connected (a projector, a TV),
// full-screen on the first screen that does not hold the centre of the main window
// (`fenetrePrincipale`, in desktop pixels); on a single screen, as placementFenetre() says.
struct PremiereOuverture {
    QRect geometrie;
    bool pleinEcran = false;
};
PremiereOuverture premiereOuverture(const Bureau &bureau, const QRect &fenetrePrincipale, const QSize &taille);
