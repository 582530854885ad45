/*
 * Turns a participant list into a printed series list on a paged device. documentListeSeries
 * copies each participant into a text row. imprimerListeSeries then measures the device, has
 * paginerListeSeries split the rows into per-page runs from their series numbers alone, and calls
 * dessinerPageListeSeries once per run. Pagination and drawing must be given the same MesuresPage,
 * because both place the first row at Y0 + L and step down by L per row.
 */
#include "printing/impression_series.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

// The checks run in a fixed order, so a participant on 2,4 GHz who also has a frequency active
// prints only "2,4 GHz", and frequency 1 wins over 2 and 3. With no active frequency the string is
// empty and the cell stays blank.
QString texteFrequence(const Participant &p)
{
    if (p.Freq24GHz)
        return QStringLiteral("2,4 GHz");
    if (p.Frequence1Active)
        return p.Frequence1 + QStringLiteral(" MHz");
    if (p.Frequence2Active)
        return p.Frequence2 + QStringLiteral(" MHz");
    if (p.Frequence3Active)
        return p.Frequence3 + QStringLiteral(" MHz");
    return {};
}

QString titreEpreuveImprimee(int epreuveCourante)
{
    // Index 0 is the static event and gets no suffix, and index 2 gives "Epreuve 3 - Pylônes".
    // Indexes outside 1..4 also get no suffix, and the range check keeps them from reading past
    // the array.
    static const char *const suffixes[] = {"", " - Baguettes", " - Pylônes", " - Chasse", " - Limbo"};
    QString titre = QStringLiteral("Epreuve %1").arg(epreuveCourante + 1);
    if (epreuveCourante >= 1 && epreuveCourante <= 4)
        titre += QString::fromUtf8(suffixes[epreuveCourante]);
    return titre;
}

// The frequency text is worked out once here, so drawing never goes back to the participants. Rows
// keep the input order, and both pagination and the series blocks group only adjacent rows of
// equal series.
DocumentListeSeries documentListeSeries(const QVector<Participant> &participants, const QString &titre,
                                        const QString &lieu, const QString &date)
{
    DocumentListeSeries d;
    d.entete.titre = titre;
    d.entete.lieu = lieu;
    d.entete.date = date;
    d.lignes.reserve(participants.size());
    for (const Participant &p : participants)
        d.lignes.append({p.Serie, p.Position, p.Orvik, p.Nom, p.Prenom, texteFrequence(p), p.Club});
    return d;
}

// Rows are grouped by runs of equal adjacent values in `series`. A page ends when the next row of
// the same series would cross the bottom limit H - M, or when the next series, taken whole, would
// not fit.
QVector<PageLignes> paginerListeSeries(const QVector<int> &series, const MesuresPage &m)
{
    QVector<PageLignes> pages;
    const int n = series.size();
    const int bas = m.H - m.M;
    int i = 0;
    while (i < n) {
        PageLignes page{i, 0};
        int y = m.Y0 + m.L;
        for (;;) {
            // The row is counted before any check, so each page holds at least one row and the
            // outer loop always advances.
            ++page.nombre;
            const int yb = y + m.L;
            ++i;
            if (i == n)
                break;
            if (series.at(i) == series.at(i - 1)) {
                if (yb + m.L > bas)
                    break;
            } else {
                // k counts the rows of the series that starts at i. With L = 20, mm(4) = 16, yb =
                // 120 and a bottom of 300, a 10-row series needs 120 + 11·20 − 16 = 324 > 300, so
                // it moves whole to the next page. The 64-bit sum keeps a very long series from
                // overflowing int.
                int k = 0;
                while (i + k < n && series.at(i + k) == series.at(i))
                    ++k;
                if (qint64(yb) + qint64(k + 1) * m.L - m.mm(4) > bas)
                    break;
            }
            y = yb;
        }
        pages.append(page);
    }
    return pages;
}

namespace {
// Empty strings are skipped, and an all-empty list gives 0, so that column takes no width beyond
// its fixed gaps.
int largeurMax(const QFontMetrics &mesure, const QStringList &textes)
{
    int largeur = 0;
    for (const QString &t : textes)
        if (!t.isEmpty())
            largeur = qMax(largeur, mesure.boundingRect(t).width());
    return largeur;
}
}  // namespace

void dessinerPageListeSeries(QPainter &p, const MesuresPage &m, const QImage &logo,
                             const DocumentListeSeries &d, const QVector<PageLignes> &pages, int page)
{
    // Name and first-name widths come from every row of the document, not just this page, so the
    // columns sit at the same place on each page.
    const QFont base = policeArial(m.F);
    const QFontMetrics mesure(base, p.device());
    QStringList noms, prenoms;
    for (const LigneListeSeries &l : d.lignes) {
        noms << l.nom;
        prenoms << l.prenom;
    }
    const int nw = largeurMax(mesure, noms);
    const int pw = largeurMax(mesure, prenoms);
    const int M = m.M;
    const PageLignes morceau = pages.at(page);

    dessinerEntete(p, m, logo, d.entete, page + 1);
    dessinerBandeTitres(p, m);

    int y = m.Y0 + m.L;
    int hautDuBloc = y;
    for (int j = morceau.premiere; j < morceau.premiere + morceau.nombre; ++j) {
        const LigneListeSeries &l = d.lignes.at(j);
        // Shading restarts on each page, and the page's first row is always grey.
        p.setBrush((j - morceau.premiere) % 2 == 0 ? QColor(242, 242, 242) : QColor(Qt::white));
        p.drawRect(M + m.mm(15), y, (m.W - 2 * M) - m.mm(15), m.L);
        p.drawLine(M, y, M, y + m.L);
        const int base0 = ligneDeBase(m, y);
        texteCentre(p, M + m.mm(15), m.mm(10), base0, QString::number(l.position));
        texteCentre(p, M + m.mm(25), m.mm(15), base0, QString::number(l.orvik));
        p.drawText(M + m.mm(42), base0, l.nom);
        p.drawText(M + m.mm(46) + nw, base0, l.prenom);
        texteCentre(p, M + m.mm(48) + nw + pw, m.mm(20), base0, l.frequence);
        p.drawText(M + m.mm(70) + nw + pw, base0, l.club);

        const int yb = y + m.L;
        // A block ends at the document's last row or where the next row's series differs. Only
        // then are the heavy rule and the series number drawn, and the number is centred over
        // every row since hautDuBloc.
        const bool finDeBloc = j + 1 == d.lignes.size() || d.lignes.at(j + 1).serie != l.serie;
        if (finDeBloc) {
            // Dividing pixelsParMm by 3 makes the rule about a third of a millimetre thick at any
            // resolution.
            const int barre = int(m.pixelsParMm / 3);
            p.setBrush(Qt::black);
            p.drawRect(M, yb - barre, m.W - 2 * M, barre);
            // The series number is set in a font of size M, then the row font is restored for the
            // following rows.
            p.setFont(policeArial(M));
            p.drawText(QRectF(M, hautDuBloc, 15 * m.pixelsParMm, yb - hautDuBloc), Qt::AlignCenter,
                       QString::number(l.serie));
            p.setFont(base);
            hautDuBloc = yb;
        }
        y = yb;
    }

    // Column rules are drawn after the rows so the filled row rectangles do not cover them. They
    // run from the title band down to the bottom of the last row drawn.
    for (int x : {M + m.mm(15), M + m.mm(25), M + m.mm(40), M + m.mm(44) + nw, M + m.mm(48) + nw + pw,
                  M + m.mm(68) + nw + pw})
        p.drawLine(x, m.Y0, x, y);
    const int titres = ligneDeBase(m, m.Y0);
    texteCentre(p, M, m.mm(15), titres, QStringLiteral("Série"));
    texteCentre(p, M + m.mm(15), m.mm(10), titres, QStringLiteral("N°"));
    texteCentre(p, M + m.mm(25), m.mm(15), titres, QStringLiteral("Orvik"));
    texteCentre(p, M + m.mm(42), nw, titres, QStringLiteral("Nom"));
    texteCentre(p, M + m.mm(46) + nw, pw, titres, QStringLiteral("Prénom"));
    texteCentre(p, M + m.mm(48) + nw + pw, m.mm(20), titres, QStringLiteral("Fréquence"));
    texteCentre(p, M + m.mm(68) + nw + pw, m.W - (m.mm(68) + 2 * M + nw + pw), titres, QStringLiteral("Club"));
}

// The vertical logical resolution is used both as the resolution figure and to size the printable
// rect in pixels, so the measures match the painter's coordinates.
MesuresPage mesurerAppareil(QPagedPaintDevice &appareil, const QImage &logo)
{
    const int resolution = appareil.logicalDpiY();
    return mesurerPage(resolution, appareil.pageLayout().paintRectPixels(resolution).size(), logo.size());
}

bool imprimerListeSeries(QPagedPaintDevice &appareil, const DocumentListeSeries &d, const QImage &logo)
{
    // An empty list returns before the painter begins, so no blank page is produced.
    if (d.lignes.isEmpty())
        return false;
    QPainter p;
    if (!p.begin(&appareil))
        return false;
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const MesuresPage m = mesurerAppareil(appareil, logo);
    QVector<int> series;
    for (const LigneListeSeries &l : d.lignes)
        series << l.serie;
    const QVector<PageLignes> pages = paginerListeSeries(series, m);
    for (int i = 0; i < pages.size(); ++i) {
        // newPage is called only between pages, because the painter's begin already gives the
        // first one.
        if (i > 0)
            appareil.newPage();
        dessinerPageListeSeries(p, m, logo, d, pages, i);
    }
    // The result is what QPainter::end() reports for the device.
    return p.end();
}
