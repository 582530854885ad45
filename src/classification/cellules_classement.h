#pragma once
// Colours shared by the classification tables (each event and the whole cup).
#include <QColor>

namespace CellulesClassement {

const QColor Magenta(255, 0, 255);
const QColor Bleu(0, 0, 255);

}  // namespace CellulesClassement
