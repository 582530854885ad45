#include "entete_debout.h"

#include <QAbstractItemModel>
#include <QPainter>
#include <QStyleOptionHeader>

EnteteDebout::EnteteDebout(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    // The same look as the header a table view makes for itself.
    setSectionsClickable(true);
    setHighlightSections(true);
}

void EnteteDebout::setDebout(bool debout, int resteCouchee)
{
    if (debout == debout_ && resteCouchee == resteCouchee_)
        return;
    debout_ = debout;
    resteCouchee_ = resteCouchee;
    // Forgets the heights and widths measured for the former state.
    if (count() > 0)
        headerDataChanged(Qt::Horizontal, 0, count() - 1);
    updateGeometry();
    viewport()->update();
}

QFont EnteteDebout::policeDebout() const
{
    // A little smaller than the lying titles: three lines side by side stay about as wide as
    // the two digits of a mark.
    QFont police = font();
    police.setPointSizeF(police.pointSizeF() * 0.8);
    return police;
}

int EnteteDebout::largeurCouchee(int section) const { return QHeaderView::sectionSizeFromContents(section).width(); }

QStringList EnteteDebout::lignes(int section) const
{
    return model() ? model()->headerData(section, orientation(), Qt::DisplayRole).toString().split(QLatin1Char('\n')) : QStringList();
}

QSize EnteteDebout::sectionSizeFromContents(int section) const
{
    if (!estDebout(section))
        return QHeaderView::sectionSizeFromContents(section);
    const QFontMetrics fm(policeDebout());
    const QStringList texte = lignes(section);
    int longueur = 0;
    for (const QString &ligne : texte)
        longueur = qMax(longueur, fm.horizontalAdvance(ligne));
    const int marge = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    return QSize(texte.size() * fm.lineSpacing() + marge, longueur + 2 * marge);
}

void EnteteDebout::paintSection(QPainter *painter, const QRect &rect, int section) const
{
    if (!estDebout(section) || !rect.isValid()) {
        QHeaderView::paintSection(painter, rect, section);
        return;
    }
    // The section's frame and background as the style draws them, without its text.
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = section;
    option.text.clear();
    if (isEnabled())
        option.state |= QStyle::State_Enabled;
    if (window()->isActiveWindow())
        option.state |= QStyle::State_Active;
    const int rang = visualIndex(section);
    option.position = count() == 1 ? QStyleOptionHeader::OnlyOneSection
                      : rang == 0  ? QStyleOptionHeader::Beginning
                      : rang == count() - 1 ? QStyleOptionHeader::End
                                            : QStyleOptionHeader::Middle;
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    // The style gives back the clip it found, an empty one when there was none: the title is
    // clipped to its section instead.
    painter->setClipRect(rect);

    // The title turned a quarter left, its lines side by side, starting at the bottom edge so
    // that each reads up from the figures below it.
    const int marge = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    painter->translate(rect.left(), rect.bottom() + 1);
    painter->rotate(-90);
    const QRect couche(marge, 0, rect.height() - 2 * marge, rect.width());
    painter->setFont(policeDebout());
    painter->setPen(palette().color(QPalette::ButtonText));
    painter->drawText(couche, Qt::AlignLeft | Qt::AlignVCenter, lignes(section).join(QLatin1Char('\n')));
    painter->restore();
}
