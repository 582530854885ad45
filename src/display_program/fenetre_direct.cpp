/*
 * Paints the whole window from a copy of the last state at every repaint. A title band, with the
 * chronometer at its right end during a flying event, sits above a zone that shows a waiting
 * message, the running series beside the list of every series, or the cup classification. All
 * sizes are fractions of the window's height. Every line of text goes through texte(), which cuts
 * it to its rectangle with an ellipsis and records it as drawn. The setters only store their value
 * and ask for a repaint; the QR image is made once per address.
 */
#include "fenetre_direct.h"

#include "code_qr.h"

#include <QPainter>

using namespace LecteurTrames;

namespace {
// The palette: fond for the window, carte for panels and alternate rows, clair for main text, doux
// for secondary text, vert for points and flown series, jaune for the running series, ranks and a
// paused chronometer, rouge for a competitor whose etatDeVol is false.
const QColor fond(11, 30, 58);
const QColor carte(18, 48, 92);
const QColor clair(244, 247, 251);
const QColor doux(169, 188, 216);
const QColor vert(60, 207, 110);
const QColor jaune(255, 211, 77);
const QColor rouge(255, 107, 107);

// The floor keeps small fractions of a small window usable: at the minimum height of 360, h / 50
// gives 7, which is raised to 8.
QFont police(int pixels, bool gras = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(8, pixels));
    f.setBold(gras);
    return f;
}

// The live count by event index, as in nomEpreuve: 1 baguettes, 2 pylones, 3 coupes, 4 limboEnVol
// over limboEnLooping. The static event 0 gets an empty text.
QString detail(int epreuve, const CompetiteurVol &v)
{
    switch (epreuve) {
    case 1: return QStringLiteral("%1 bag.").arg(v.baguettes);
    case 2: return QStringLiteral("%1 pyl.").arg(v.pylones);
    case 3: return QStringLiteral("%1 coupes").arg(v.coupes);
    case 4: return QStringLiteral("%1 / %2 limbo").arg(v.limboEnVol).arg(v.limboEnLooping);
    default: return {};
    }
}
}  // namespace

FenetreDirect::FenetreDirect(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("fenetreDirect"));
    setWindowTitle(QStringLiteral("Orvik's Cup — en direct"));
    // paintEvent fills the whole rectangle first, so Qt need not clear the background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(640, 360);
}

void FenetreDirect::setEtat(const EtatDirect &etat)
{
    // The window keeps its own copy of the state. update() only schedules a repaint, and Qt merges
    // several calls into one.
    etat_ = etat;
    update();
}

void FenetreDirect::setAdressePage(const QString &adresse)
{
    adresse_ = adresse;
    // The code is made here once per address, not at each paint. An empty address leaves a null
    // image, and paintEvent then draws no code.
    qr_ = adresse.isEmpty() ? QImage() : codeQr(adresse);
    update();
}

void FenetreDirect::texte(QPainter &p, const QRect &r, int drapeaux, const QString &t)
{
    // The text is cut to the rectangle's width at the font already set on the painter, so the
    // caller sets the font and pen first. The text as drawn, ellipsis included, is what textes()
    // returns.
    const QString vu = p.fontMetrics().elidedText(t, Qt::ElideRight, r.width());
    p.drawText(r, drapeaux | Qt::TextSingleLine, vu);
    textes_ << vu;
}

void FenetreDirect::texteAjuste(QPainter &p, const QRect &r, int drapeaux, const QString &t, int pixels, bool gras)
{
    // A long name or title is drawn smaller before it is cut: down to two thirds of its size,
    // still legible from the back of the room; only beyond that does it end in "…".
    QFont f = police(pixels, gras);
    // With pixels 30, the loop tries 30 down to 21 and keeps the first size that fits. If none
    // fits, 21 stays set and texte() cuts the line. The size set by police() is overwritten on the
    // first pass; only its bold setting counts.
    for (int px = pixels; px > pixels * 2 / 3; --px) {
        f.setPixelSize(qMax(8, px));
        if (QFontMetrics(f).horizontalAdvance(t) <= r.width())
            break;
    }
    p.setFont(f);
    texte(p, r, drapeaux, t);
}

void FenetreDirect::paintEvent(QPaintEvent *)
{
    // Emptied at each paint, so that textes() reports the last frame only, in drawing order.
    textes_.clear();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), fond);
    const int h = height();
    // At 720 pixels high, the margin is 18 and the title band is 80.
    const int marge = h / 40;
    const int bandeau = h / 9;

    // Title band: the title takes the whole width but for the chronometer, when one is shown.
    QString titre = QStringLiteral("Orvik's Cup — en direct");
    int chrono = 0;
    if (etat_.vue() == EtatDirect::Vue::Series) {
        titre = QStringLiteral("Épreuve %1 — %2").arg(etat_.series().epreuve + 1).arg(EtatDirect::nomEpreuve(etat_.series().epreuve));
        // The chronometer is drawn first so that its width is known before the title's rectangle
        // is cut to what remains.
        chrono = dessinerChrono(p, bandeau, marge);
    } else if (etat_.vue() == EtatDirect::Vue::Coupe) {
        titre = QStringLiteral("Classement général") + (etat_.coupe().lieu.isEmpty() ? QString() : QStringLiteral(" — ") + etat_.coupe().lieu);
    }
    p.setPen(clair);
    // The title font is half the band's height, 40 pixels at 720; it shrinks to two thirds before
    // it is cut.
    texteAjuste(p, QRect(marge, 0, width() - 2 * marge - (chrono > 0 ? chrono + marge : 0), bandeau),
                Qt::AlignVCenter | Qt::AlignLeft, titre, bandeau / 2, true);

    // The content zone runs from one margin below the band down to one margin above the bottom:
    // 604 high at 720.
    const QRect zone(marge, bandeau + marge, width() - 2 * marge, h - bandeau - 2 * marge);
    switch (etat_.vue()) {
    case EtatDirect::Vue::Attente:
        p.setFont(police(h / 20));
        p.setPen(doux);
        texte(p, zone, Qt::AlignCenter, QStringLiteral("En attente de la table de chronométrage…"));
        break;
    case EtatDirect::Vue::Series: dessinerSeries(p, zone); break;
    case EtatDirect::Vue::Coupe: dessinerCoupe(p, zone); break;
    }

    // The live page's QR code, bottom right, over a white square so that phones read it.
    if (!qr_.isNull()) {
        // The square is a fifth of the height, 144 at 720, raised by h / 30 to leave a line for
        // the address below it.
        const int cote = h / 5;
        const QRect carre(width() - cote - marge, h - cote - marge - h / 30, cote, cote);
        p.fillRect(carre, Qt::white);
        p.drawImage(carre, qr_);
        p.setFont(police(h / 50));
        p.setPen(clair);
        // The rectangle is twice the square's width and ends at the square's right edge, so a long
        // address, right-aligned, grows to the left.
        texte(p, QRect(carre.left() - cote, carre.bottom() + 2, 2 * cote, h / 30), Qt::AlignRight | Qt::AlignVCenter, adresse_);
    }
}

int FenetreDirect::dessinerChrono(QPainter &p, int bandeau, int marge)
{
    // The static judging has no chronometer: nothing runs against time on the ground.
    const TrameSeries &s = etat_.series();
    if (s.epreuve == 0)
        return 0;
    // A remaining time, when one is sent, is shown in place of the elapsed one.
    const QString temps = s.restant.isEmpty() ? s.ecoule : s.restant;
    p.setFont(police(height() / 10, true));
    // The chronometer is yellow only when the flight frame gives a pause state of 1; 0 and 2 draw
    // it plain.
    p.setPen(etat_.vol().presente && etat_.vol().chronoEnPause == 1 ? jaune : clair);
    // The width is the text's width plus a margin, never more than half the window, so the title
    // always keeps roughly the other half.
    const int largeur = qMin(width() / 2, p.fontMetrics().horizontalAdvance(temps) + marge);
    texte(p, QRect(width() - marge - largeur, 0, largeur, bandeau), Qt::AlignVCenter | Qt::AlignRight, temps);
    return largeur;
}

void FenetreDirect::dessinerSeries(QPainter &p, const QRect &zone)
{
    const TrameSeries &s = etat_.series();
    const int h = height();
    // Three fifths of the width go to the running series and the rest to the list of series. The
    // list stops h / 5 + h / 15 above the zone's bottom, which leaves h / 30 clear above the QR
    // code.
    const int gauche = zone.width() * 3 / 5;
    const QRect serie(zone.left(), zone.top(), gauche - zone.height() / 40, zone.height());
    const QRect autres(zone.left() + gauche, zone.top(), zone.width() - gauche, zone.height() - h / 5 - h / 15);

    // The running series.
    p.fillRect(serie, carte);
    // The running series is looked up by its number, not its place; if none has that number, the
    // panel says no series is running.
    const SerieLue *courante = nullptr;
    for (const SerieLue &x : s.series)
        if (x.numero == s.serieCourante)
            courante = &x;
    // A twelfth of the panel per row, 50 pixels at 720. After the title, ten competitor rows fit,
    // and the loop below stops drawing at the panel's bottom.
    const int ligne = serie.height() / 12;
    int y = serie.top() + ligne / 4;
    p.setFont(police(ligne * 5 / 9, true));
    p.setPen(jaune);
    texte(p, QRect(serie.left() + ligne / 3, y, serie.width(), ligne), Qt::AlignVCenter | Qt::AlignLeft,
          courante ? titreSerie(*courante) : QStringLiteral("Aucune série en cours"));
    y += ligne;
    if (courante) {
        // Columns from the right: points, and the competitor's number beside them; the name
        // takes the rest of its line, the club and the flight's live detail share the line below.
        const int ptsL = ligne * 2;
        const int numeroL = ligne * 3 / 2;
        const int droite = serie.right() - ligne / 3;
        const int nomG = serie.left() + ligne;
        // The name gets what the row leaves between its one-row indent and the number and points
        // columns, less a quarter row of gap.
        const int nomL = droite - ptsL - numeroL - ligne / 4 - nomG;
        // There is no live detail during the static event, so the club line keeps the full width.
        const int detailL = s.epreuve == 0 ? 0 : ligne * 2;
        // The rank is the competitor's place in the series' order, counted from 1.
        int rang = 1;
        for (const CompetiteurSerie &c : courante->competiteurs) {
            if (y + ligne > serie.bottom())
                break;
            const CompetiteurVol *v = etat_.enVol(c.orvik);
            p.setPen(c.etatDeVol ? clair : rouge);
            p.setFont(police(ligne / 2, true));
            texte(p, QRect(serie.left() + ligne / 3, y, ligne, ligne), Qt::AlignVCenter | Qt::AlignLeft, QString::number(rang++));
            texteAjuste(p, QRect(nomG, y, nomL, ligne * 2 / 3), Qt::AlignBottom | Qt::AlignLeft,
                        c.nom + QLatin1Char(' ') + c.prenom, ligne / 2, true);
            p.setPen(doux);
            // The club goes in the row's lower third, under the name, and leaves the detail's
            // width free at its right.
            texteAjuste(p, QRect(nomG, y + ligne * 2 / 3, nomL - detailL, ligne / 3), Qt::AlignTop | Qt::AlignLeft, c.club,
                        ligne * 3 / 10);
            // Only a competitor that enVol finds in the flight frame of this very series gets the
            // live count.
            if (v) {
                p.setFont(police(ligne * 3 / 10));
                texte(p, QRect(nomG + nomL - detailL, y + ligne * 2 / 3, detailL, ligne / 3), Qt::AlignTop | Qt::AlignRight,
                      detail(s.epreuve, *v));
            }
            p.setFont(police(ligne * 2 / 5));
            p.setPen(doux);
            texte(p, QRect(droite - ptsL - numeroL, y, numeroL, ligne), Qt::AlignVCenter | Qt::AlignRight,
                  QStringLiteral("n° %1").arg(c.orvik));
            p.setFont(police(ligne / 2, true));
            p.setPen(vert);
            texte(p, QRect(droite - ptsL, y, ptsL, ligne), Qt::AlignVCenter | Qt::AlignRight, QString::number(c.totalPts));
            y += ligne;
        }
    }

    // Every series of the event, flown or to fly.
    const int n = qMax(1, s.series.size());
    // Over twelve series, the list splits into two columns filled down, then across: 15 series
    // give 8 rows in the first column and 7 in the second. The row step fits the height but never
    // exceeds h / 14.
    const int colonnes = n > 12 ? 2 : 1;
    const int parColonne = (n + colonnes - 1) / colonnes;
    const int pas = qMin(autres.height() / qMax(1, parColonne), h / 14);
    p.setFont(police(pas * 11 / 20, true));
    for (int i = 0; i < s.series.size(); ++i) {
        const SerieLue &x = s.series.at(i);
        const int col = i / parColonne;
        const QRect r(autres.left() + col * autres.width() / colonnes, autres.top() + (i % parColonne) * pas,
                      autres.width() / colonnes, pas);
        const bool enCours = x.numero == s.serieCourante;
        // During the static event, each line names the series and its judge, yellow for the
        // running one; no flown state is shown.
        if (s.epreuve == 0) {
            p.setPen(enCours ? jaune : doux);
            texte(p, r, Qt::AlignVCenter | Qt::AlignLeft, titreSerie(x));
            continue;
        }
        // Flown series are green, the running one yellow and those still to fly dim; the same
        // three states are spelled out in the text.
        p.setPen(x.terminee ? vert : enCours ? jaune : doux);
        texte(p, r, Qt::AlignVCenter | Qt::AlignLeft,
              QStringLiteral("Série %1 — %2").arg(x.numero + 1).arg(x.terminee ? QStringLiteral("volée")
                                                                    : enCours ? QStringLiteral("en cours")
                                                                              : QStringLiteral("à voler")));
    }
}

QString FenetreDirect::titreSerie(const SerieLue &serie) const
{
    // On the ground each series has its judge, of the same number; in the air it simply flies.
    if (etat_.series().epreuve == 0)
        return QStringLiteral("Série %1 — juge %1").arg(serie.numero + 1);
    return QStringLiteral("Série %1").arg(serie.numero + 1);
}

void FenetreDirect::dessinerCoupe(QPainter &p, const QRect &zone)
{
    const QVector<LigneCoupe> &lignes = etat_.coupe().lignes;
    const int h = height();
    // Rows of at least a twentieth of the height; the classification runs down then across.
    const int ligne = h / 20;
    // The classification keeps clear of a strip on the right as wide as the QR code plus a margin.
    const QRect libre(zone.left(), zone.top(), zone.width() - h / 5 - h / 40, zone.height());
    const int parColonne = qMax(1, libre.height() / ligne);
    // A column takes as many rows as the height holds, and there are as many columns as the rows
    // need, at most three. At 720 high a column holds 16 rows, so 40 lines take 3 columns, and
    // lines past the 48th are not drawn.
    const int colonnes = qMax(1, qMin(3, (lignes.size() + parColonne - 1) / parColonne));
    const int largeur = libre.width() / colonnes;
    for (int i = 0; i < lignes.size() && i < parColonne * colonnes; ++i) {
        const LigneCoupe &l = lignes.at(i);
        const QRect r(libre.left() + (i / parColonne) * largeur, libre.top() + (i % parColonne) * ligne, largeur - ligne / 2, ligne);
        // Rows alternate between the panel colour and the background.
        p.fillRect(r.adjusted(0, 1, 0, -1), i % 2 ? fond : carte);
        p.setFont(police(ligne / 2, true));
        p.setPen(jaune);
        // The rank is shown as read, ex aequo included, in a column four rows wide; the name fills
        // the space between it and the points' two rows at the right.
        texte(p, QRect(r.left() + ligne / 4, r.top(), ligne * 4, ligne), Qt::AlignVCenter | Qt::AlignLeft, l.classement);
        p.setPen(clair);
        texteAjuste(p, QRect(r.left() + ligne * 4, r.top(), r.width() - ligne * 6, ligne), Qt::AlignVCenter | Qt::AlignLeft,
                    l.nom + QLatin1Char(' ') + l.prenom, ligne / 2, true);
        p.setPen(vert);
        texte(p, QRect(r.right() - ligne * 2, r.top(), ligne * 2, ligne), Qt::AlignVCenter | Qt::AlignRight,
              QString::number(l.totalPts));
    }
}
