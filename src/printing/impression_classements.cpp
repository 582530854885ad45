/*
 * Builds the paper classifications and draws them. Each documentClassement* function copies what
 * it needs into a DocumentClassement: a header, the event number from 1 that chooses the columns,
 * and the rows ranked by points then name. The general classification instead keeps its stored
 * order and labels. imprimerClassement then measures the device once, splits the rows into pages
 * with paginerClassement, and draws each page with dessinerPageClassement. Column positions there
 * grow with the widest name and first name of the whole document, so every page lines up.
 */
#include "printing/impression_classements.h"

#include "classification/classement.h"
#include "printing/impression_series.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>

QString sousTitreEpreuve(int numero)
{
    // Takes the event number from 1, not an index.
    switch (numero) {
    case 1: return QStringLiteral("Classement de l'épreuve n° 1 : Jugement esthétique");
    case 2: return QStringLiteral("Classement de l'épreuve n° 2 : Cassé de baguettes");
    case 3: return QStringLiteral("Classement de l'épreuve n° 3 : Pylône racing");
    case 4: return QStringLiteral("Classement de l'épreuve n° 4 : Chasse au renard");
    case 5: return QStringLiteral("Classement de l'épreuve n° 5 : Limbo");
    default: return {};
    }
}

namespace {
int marqueDeLEpreuve(const Evaluation &e, int epreuve)
{
    // Events 2 to 5 each bring one mark of their own. Event 1 and any other number give 0, in a
    // column that is not drawn for them.
    switch (epreuve) {
    case 2: return e.Baguettes;
    case 3: return e.Pylones;
    case 4: return e.Coupes;
    case 5: return e.LimboEnVol;
    default: return 0;
    }
}
}  // namespace

QVector<LigneClassement> lignesClassement(const QVector<Evaluation> &evaluations, int epreuve)
{
    // Sorted on a copy, so the caller's evaluations keep their order.
    QVector<Evaluation> triees = evaluations;
    // The paper ranks on points then name for every event, event 1 included.
    std::sort(triees.begin(), triees.end(),
              [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
    // Totals are collected in ranked order, so the label read back at index i belongs to row i of
    // triees.
    QVector<int> totaux;
    totaux.reserve(triees.size());
    for (const Evaluation &e : triees)
        totaux << e.TotalPts;
    const Rangs rangs = attribuerRangs(totaux);
    QVector<LigneClassement> lignes;
    lignes.reserve(triees.size());
    for (int i = 0; i < triees.size(); ++i) {
        const Evaluation &e = triees.at(i);
        // This aggregate must follow LigneClassement's field order: rang, points, orvik,
        // touchAndGo, marque, limboLooping, nom, prenom, club.
        lignes.append({rangs.libelles.at(i), e.TotalPts, e.Orvik, e.TouchAndGo, marqueDeLEpreuve(e, epreuve),
                       e.LimboEnLooping, e.Nom, e.Prenom, e.Club});
    }
    return lignes;
}

DocumentClassement documentClassementEpreuve(const QVector<Epreuve> &epreuves, int epreuveCourante,
                                             const QString &titreCoupe, const QString &lieu,
                                             const QString &date)
{
    DocumentClassement d;
    // Event number from 1: index -1 gives 0, which selects no mark column and an empty subtitle.
    d.epreuve = epreuveCourante + 1;
    d.entete = {titreCoupe, 4, lieu, true, sousTitreEpreuve(d.epreuve), date};
    // The header is set before the range check, so a bad index still yields a titled document with
    // no lines, which imprimerClassement refuses to print.
    if (epreuveCourante < 0 || epreuveCourante >= epreuves.size())
        return d;
    QVector<Evaluation> toutes;
    // Every series is merged, then ranked as one list across the event.
    for (const Serie &s : epreuves.at(epreuveCourante).series)
        toutes += s.evaluations;
    d.lignes = lignesClassement(toutes, d.epreuve);
    return d;
}

DocumentClassement documentClassementSerie(const QVector<Epreuve> &epreuves, int epreuveCourante,
                                           int serieCourante, const QString &lieu, const QString &date)
{
    DocumentClassement d;
    d.epreuve = epreuveCourante + 1;
    // The title is looked up by the event index, while the subtitle shows the series from 1: index
    // 0 reads as 1.
    d.entete = {titreEpreuveImprimee(epreuveCourante), 4, lieu, false,
                QStringLiteral("Classement de la série n° :  %1").arg(serieCourante + 1), date};
    if (epreuveCourante < 0 || epreuveCourante >= epreuves.size())
        return d;
    const QVector<Serie> &series = epreuves.at(epreuveCourante).series;
    if (serieCourante < 0 || serieCourante >= series.size())
        return d;
    d.lignes = lignesClassement(series.at(serieCourante).evaluations, d.epreuve);
    return d;
}

DocumentClassement documentClassementGeneral(const QVector<ClassementGeneral> &classement,
                                             const QString &titreCoupe, const QString &lieu,
                                             const QString &date)
{
    DocumentClassement d;
    // Event 1's columns: rank, points, Orvik, name, first name and club. The three event marks
    // stay 0 and are not drawn.
    d.epreuve = 1;
    d.entete = {titreCoupe, 8, lieu, true, QStringLiteral("Classement Général"), date};
    d.lignes.reserve(classement.size());
    for (const ClassementGeneral &c : classement)
        d.lignes.append({c.Classement, c.TotalPts, c.Orvik, 0, 0, 0, c.Nom, c.Prenom, c.Club});
    return d;
}

// Rows start one line below Y0 (the title band), and a row fits while its bottom stays at or above
// H - M. Each page takes at least one row, so even an oversized line height ends the loop.
// Example: Y0 = 100, L = 10, H = 300 and M = 20 give bas = 280. The 17th row spans 270 to 280 and
// the 18th would end at 290, so 40 rows make pages of 17, 17 and 6. No rows give no page.
QVector<PageLignes> paginerClassement(int lignes, const MesuresPage &m)
{
    QVector<PageLignes> pages;
    const int bas = m.H - m.M;
    int i = 0;
    while (i < lignes) {
        PageLignes page{i, 0};
        int y = m.Y0 + m.L;
        for (;;) {
            ++page.nombre;
            ++i;
            y += m.L;  // top of the next row
            if (i == lignes || y + m.L > bas)
                break;
        }
        pages.append(page);
    }
    return pages;
}

namespace {
// The widest rendering of one text field over every row of the document, not just the page, so
// columns sit in the same place on each page. Gives 0 when the field is empty everywhere.
int largeurMax(const QFontMetrics &mesure, const QVector<LigneClassement> &lignes, QString LigneClassement::*champ)
{
    int largeur = 0;
    for (const LigneClassement &l : lignes)
        if (!(l.*champ).isEmpty())
            largeur = qMax(largeur, mesure.boundingRect(l.*champ).width());
    return largeur;
}

// A title of the small font on two lines around the ordinary title baseline, or on it.
void petitTitre(QPainter &p, const MesuresPage &m, int x, int base, const QString &haut, const QString &bas)
{
    p.setFont(policeArial(m.mm(2)));
    const int h = p.fontMetrics().height();
    if (bas.isEmpty()) {
        texteCentre(p, x, m.mm(10), base, haut);
    } else {
        texteCentre(p, x, m.mm(10), base - h / 2, haut);
        texteCentre(p, x, m.mm(10), base + h / 2, bas);
    }
}
}  // namespace

void dessinerPageClassement(QPainter &p, const MesuresPage &m, const QImage &logo,
                            const DocumentClassement &d, const QVector<PageLignes> &pages, int page)
{
    const QFont base = policeArial(m.F);
    const QFontMetrics mesure(base, p.device());
    const int nw = largeurMax(mesure, d.lignes, &LigneClassement::nom);
    const int pw = largeurMax(mesure, d.lignes, &LigneClassement::prenom);
    const int M = m.M;
    const int e = d.epreuve;
    // Events 2 to 5 add the Touch and Go and own-mark columns; event 5 also adds limbo in looping
    // after them.
    const bool vol = e >= 2 && e <= 5;
    // ligneClub is the last vertical separator, and texteClub sits 2 mm to its right. For event 5
    // the separator is at M + 78 mm + nw + pw and the text at 80 mm; events 2 to 4 use 68 and 70
    // mm; otherwise 48 and 50 mm.
    const int ligneClub = e == 5 ? M + m.mm(78) + nw + pw : vol ? M + m.mm(68) + nw + pw : M + m.mm(48) + nw + pw;
    const int texteClub = e == 5 ? M + m.mm(50) + m.mm(20) + m.mm(10) + nw + pw
                          : vol  ? M + m.mm(50) + m.mm(20) + nw + pw
                                 : M + m.mm(50) + nw + pw;
    const PageLignes morceau = pages.at(page);

    dessinerEntete(p, m, logo, d.entete, page + 1);
    dessinerBandeTitres(p, m);

    // Same first-row position as paginerClassement. If one changes without the other, pages
    // overflow or leave space unused.
    int y = m.Y0 + m.L;
    for (int j = morceau.premiere; j < morceau.premiere + morceau.nombre; ++j) {
        const LigneClassement &l = d.lignes.at(j);
        // The striping restarts on each page, with the first row grey.
        p.setBrush((j - morceau.premiere) % 2 == 0 ? QColor(242, 242, 242) : QColor(Qt::white));
        p.drawRect(M, y, m.W - 2 * M, m.L);
        p.drawLine(M, y, M, y + m.L);
        const int b = ligneDeBase(m, y);
        texteCentre(p, M, m.mm(20), b, l.rang);
        texteCentre(p, M + m.mm(20), m.mm(10), b, QString::number(l.points));
        // Name and first name are left-aligned 2 mm after their separators (M + 30 mm and M + 34
        // mm + nw); nw and pw leave room for the longest entries.
        p.drawText(M + m.mm(32), b, l.nom);
        p.drawText(M + m.mm(36) + nw, b, l.prenom);
        texteCentre(p, M + m.mm(38) + nw + pw, m.mm(10), b, QString::number(l.orvik));
        if (vol) {
            texteCentre(p, M + m.mm(48) + nw + pw, m.mm(10), b, QString::number(l.touchAndGo));
            texteCentre(p, M + m.mm(58) + nw + pw, m.mm(10), b, QString::number(l.marque));
        }
        if (e == 5)
            texteCentre(p, M + m.mm(68) + nw + pw, m.mm(10), b, QString::number(l.limboLooping));
        p.drawText(texteClub, b, l.club);
        y += m.L;
    }

    // Separators are drawn after the rows so the fills do not cover them, running from the title
    // band's top down to the last row's bottom.
    QVector<int> lignes{M + m.mm(20), M + m.mm(30), M + m.mm(34) + nw, M + m.mm(38) + nw + pw, M + m.mm(48) + nw + pw};
    if (vol)
        lignes << M + m.mm(58) + nw + pw << M + m.mm(68) + nw + pw;
    if (e == 5)
        lignes << M + m.mm(78) + nw + pw;
    for (int x : lignes)
        p.drawLine(x, m.Y0, x, y);

    // Titles go in the band between Y0 and the first row.
    const int titres = ligneDeBase(m, m.Y0);
    texteCentre(p, M, m.mm(20), titres, QStringLiteral("Classement"));
    texteCentre(p, M + m.mm(20), m.mm(10), titres, QStringLiteral("Points"));
    texteCentre(p, M + m.mm(32), nw, titres, QStringLiteral("Nom"));
    texteCentre(p, M + m.mm(36) + nw, pw, titres, QStringLiteral("Prénom"));
    texteCentre(p, M + m.mm(38) + nw + pw, m.mm(10), titres, QStringLiteral("Orvik"));
    int baseClub = titres;
    if (vol) {
        const int x = M + m.mm(58) + nw + pw;
        petitTitre(p, m, M + m.mm(48) + nw + pw, titres, QStringLiteral("Touch"), QStringLiteral("and Go"));
        switch (e) {
        case 2: petitTitre(p, m, x, titres, QStringLiteral("Baguettes"), {}); break;
        case 3: petitTitre(p, m, x, titres, QStringLiteral("Pylônes"), QStringLiteral("franchis")); break;
        case 4: petitTitre(p, m, x, titres, QStringLiteral("Banderoles"), QStringLiteral("coupées")); break;
        default:
            petitTitre(p, m, x, titres, QStringLiteral("Limbo"), QStringLiteral("en vol"));
            petitTitre(p, m, M + m.mm(68) + nw + pw, titres, QStringLiteral("Limbo"), QStringLiteral("en looping"));
            break;
        }
        // For events 3 to 5, Club drops to the lower line of the two-line titles. The height read
        // here is still that of the small font set by petitTitre.
        if (e >= 3)
            baseClub = titres + p.fontMetrics().height() / 2;
        // Back to the normal font for Club, which petitTitre had changed.
        p.setFont(base);
    }
    // Centred between the last separator and the right margin.
    texteCentre(p, ligneClub, (m.W - M) - ligneClub, baseClub, QStringLiteral("Club"));
}

bool imprimerClassement(QPagedPaintDevice &appareil, const DocumentClassement &d, const QImage &logo)
{
    // Checked before the painter starts, so an empty classification opens no print job and gives
    // no blank page.
    if (d.lignes.isEmpty())
        return false;
    QPainter p;
    if (!p.begin(&appareil))
        return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Measured once, for the pagination and for every page alike.
    const MesuresPage m = mesurerAppareil(appareil, logo);
    const QVector<PageLignes> pages = paginerClassement(d.lignes.size(), m);
    for (int i = 0; i < pages.size(); ++i) {
        // A new page goes between pages, never before the first.
        if (i > 0)
            appareil.newPage();
        dessinerPageClassement(p, m, logo, d, pages, i);
    }
    // The result of end() is returned, so a failure to finish the job also reads as false.
    return p.end();
}
