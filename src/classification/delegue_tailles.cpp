/*
 * Caches the size hints of a view's cells, keyed by what each cell shows. The cache is valid only
 * for one set of view options and one style. sizeHint clears it whenever either differs from those
 * recorded, and the event filter on the view clears it on style, font or locale changes. The base
 * class measures, every time, any cell whose size depends on roles the key does not hold.
 */
#include "delegue_tailles.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QStyle>

namespace {
// Enough for every distinct cell of a cup several times over; past it, measuring again is
// cheaper than keeping texts no table shows any more.
constexpr int TaillesMax = 20000;

bool present(const QVariant &v) { return v.isValid() && !v.isNull(); }

const QStyle *styleDe(const QStyleOptionViewItem &option)
{
    return option.widget ? option.widget->style() : QApplication::style();
}
}  // namespace

DelegueTaillesRetenues::DelegueTaillesRetenues(QWidget *vue) : QStyledItemDelegate(vue)
{
    vue->installEventFilter(this);
}

bool DelegueTaillesRetenues::memesOptions(const QStyleOptionViewItem &option) const
{
    const QStyleOptionViewItem &o = options_;
    // Any difference, the cell rectangle included, makes every stored size stale.
    return style_ == styleDe(option) && option.widget == o.widget && option.font == o.font
           && option.decorationSize == o.decorationSize
           && option.decorationPosition == o.decorationPosition
           && option.decorationAlignment == o.decorationAlignment
           && option.displayAlignment == o.displayAlignment && option.textElideMode == o.textElideMode
           && option.features == o.features && option.state == o.state && option.rect == o.rect
           && option.direction == o.direction && option.locale == o.locale;
}

QSize DelegueTaillesRetenues::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!memesOptions(option)) {
        tailles_.clear();
        options_ = option;
        style_ = styleDe(option);
    }
    // Only plain cells are remembered: text, an icon, an alignment.
    const QVariant decoration = index.data(Qt::DecorationRole);
    // An explicit size, a font, a check box or a non-icon decoration changes the size in ways the
    // key does not capture.
    if (index.data(Qt::SizeHintRole).isValid() || present(index.data(Qt::FontRole))
        || present(index.data(Qt::CheckStateRole))
        || (present(decoration) && decoration.userType() != QMetaType::QIcon))
        return QStyledItemDelegate::sizeHint(option, index);

    Cle cle;
    const QVariant texte = index.data(Qt::DisplayRole);
    cle.affiche = present(texte);
    if (cle.affiche)
        cle.texte = displayText(texte, option.locale);
    // Icons are told apart by their cache key. Here 0 marks no icon, and -1 below marks no
    // alignment.
    cle.icone = present(decoration) ? decoration.value<QIcon>().cacheKey() : 0;
    const QVariant alignement = index.data(Qt::TextAlignmentRole);
    cle.alignement = present(alignement) ? alignement.toInt() : -1;

    const auto trouvee = tailles_.constFind(cle);
    if (trouvee != tailles_.constEnd())
        return *trouvee;
    // At the cap the whole cache is dropped rather than any single entry.
    if (tailles_.size() >= TaillesMax)
        tailles_.clear();
    return *tailles_.insert(cle, QStyledItemDelegate::sizeHint(option, index));
}

bool DelegueTaillesRetenues::eventFilter(QObject *objet, QEvent *evenement)
{
    // The view is watched, not edited: its events go on untouched. Editors go to the base.
    if (objet != parent())
        return QStyledItemDelegate::eventFilter(objet, evenement);
    switch (evenement->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LocaleChange:
        tailles_.clear();
        break;
    default:
        break;
    }
    // Always false, so the view still handles every event it receives.
    return false;
}
