#pragma once
// Names of serial ports as the operator picks them.
#include <QStringList>

namespace PortsSerie {

// Natural order: "ttyS2" before "ttyS10", "COM3" before "COM12"; names without a number by
// their text.
QStringList trier(QStringList noms);

}  // namespace PortsSerie
