/*
 * Computes the page measures once from the device resolution, then draws the header band and the
 * column-title band from them. Every drawing call takes the MesuresPage that mesurerPage returned,
 * and each leaves the base font set for the rows that follow.
 */
#include "printing/cadre_page.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

MesuresPage mesurerPage(int resolution, const QSize &page, const QSize &logo)
{
    MesuresPage m;
    // At 300 dpi this is 11.81 px/mm, giving M = 70, F = 35, L = 70, B = 354, Y0 = 424 and trait =
    // 2.
    m.pixelsParMm = resolution / 25.4;
    m.W = page.width();
    m.H = page.height();
    m.M = m.mm(6);
    m.F = m.mm(3);
    m.L = 2 * m.F;
    m.B = m.mm(30);
    m.Y0 = m.M + m.B;
    // The logo is scaled to 30 mm high with its width in proportion: 200×100 at 300 dpi gives G =
    // 708. A zero height leaves no cell.
    m.G = logo.height() > 0 ? int(logo.width() * (30 * m.pixelsParMm) / logo.height()) : 0;
    m.trait = m.mm(0.25);
    return m;
}

QFont policeArial(int taillePixels)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(qMax(1, taillePixels));
    police.setWeight(QFont::Normal);
    return police;
}

int tailleTitre(const QString &titre, int limite, const MesuresPage &m, const QPaintDevice *appareil)
{
    int taille = qMax(1, m.mm(16));
    // Shrinks one pixel per step, measuring with the target device's metrics.
    while (taille > 1) {
        const QFontMetrics mesure(policeArial(taille), const_cast<QPaintDevice *>(appareil));
        if (mesure.horizontalAdvance(titre) <= limite)
            break;
        --taille;
    }
    return taille;
}

void texteCentre(QPainter &p, int x, int largeur, int ligneDeBase, const QString &texte)
{
    // When the text is wider than largeur, the offset is negative and the text starts left of x.
    p.drawText(x + (largeur - p.fontMetrics().horizontalAdvance(texte)) / 2, ligneDeBase, texte);
}

namespace {
// A text ending 2 mm before the right margin.
void texteADroite(QPainter &p, const MesuresPage &m, double ligneDeBase, const QString &texte)
{
    const int largeur = p.fontMetrics().horizontalAdvance(texte);
    p.drawText(int(m.W - m.M - largeur - 2 * m.pixelsParMm), int(ligneDeBase), texte);
}
}  // namespace

void dessinerEntete(QPainter &p, const MesuresPage &m, const QImage &logo, const EntetePage &entete,
                    int numero)
{
    p.setPen(QPen(Qt::black, m.trait));
    p.setBrush(Qt::white);
    p.drawRect(m.M, m.M, m.W - 2 * m.M, m.B);
    if (!logo.isNull())
        p.drawImage(QRectF(m.M + m.pixelsParMm, m.M + m.pixelsParMm, m.G - 2 * m.pixelsParMm, m.B - 2 * m.pixelsParMm),
                    logo);
    p.drawLine(m.M, m.M + m.B, m.W - m.M, m.M + m.B);
    p.drawLine(m.M + m.G, m.M, m.M + m.G, m.M + m.B);

    // The logo width and margesTitre margins are taken off the page width.
    const int limite = m.W - entete.margesTitre * m.M - m.G;
    p.setFont(policeArial(tailleTitre(entete.titre, limite, m, p.device())));
    p.drawText(QRect(m.M + m.G, m.M, (m.W - 2 * m.M) - m.G, m.B), Qt::AlignCenter, entete.titre);

    const QFont base = policeArial(m.F);
    p.setFont(entete.lieuAgrandi ? policeArial(m.mm(4)) : base);
    // The venue's baseline sits 4 mm below the band's top, 2 mm right of the logo separator.
    p.drawText(int(m.M + m.G + 2 * m.pixelsParMm), int(m.M + 4 * m.pixelsParMm), entete.lieu);
    p.setFont(base);
    texteADroite(p, m, m.M + 4 * m.pixelsParMm, entete.date);
    texteADroite(p, m, m.M + m.B - 2 * m.pixelsParMm, QStringLiteral("Page  %1").arg(numero));
    if (!entete.sousTitre.isEmpty()) {
        p.setFont(policeArial(m.mm(4)));
        p.drawText(int(m.M + m.G + 2 * m.pixelsParMm), int(m.M + m.B - 2 * m.pixelsParMm), entete.sousTitre);
        p.setFont(base);
    }
}

void dessinerBandeTitres(QPainter &p, const MesuresPage &m)
{
    p.setBrush(QColor(192, 192, 192));
    // The band is one row high and sits directly under the header. It keeps the pen set by the
    // caller.
    p.drawRect(m.M, m.Y0, m.W - 2 * m.M, m.L);
    p.setFont(policeArial(m.F));
}
