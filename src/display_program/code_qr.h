#pragma once
// A QR code of a text (the live page's address), drawn black on white with its quiet zone.
#include <QImage>
#include <QString>

// One pixel per module; empty image when the text does not fit in a QR code.
QImage codeQr(const QString &texte);
