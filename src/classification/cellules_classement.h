#pragma once
// Cells shared by the classification tables (each event and the whole cup).
#include <QStandardItem>

namespace CellulesClassement {

constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr int LignesLibres = 12;
const QColor Magenta(255, 0, 255);
const QColor Bleu(0, 0, 255);

// A read-only cell (enabled only), centred and coloured on request.
inline QStandardItem *cellule(const QVariant &valeur, bool centre = false, const QColor &couleur = QColor())
{
    auto *item = new QStandardItem;
    item->setData(valeur, Qt::DisplayRole);
    item->setFlags(Qt::ItemIsEnabled);
    if (centre)
        item->setTextAlignment(Centre);
    if (couleur.isValid())
        item->setForeground(couleur);
    return item;
}

}  // namespace CellulesClassement
