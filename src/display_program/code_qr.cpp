/*
 * Encodes the text as UTF-8 with libqrencode at medium error correction, letting the library pick
 * the smallest version. The modules are then copied into a one-bit image with a four-module white
 * border.
 */
#include "code_qr.h"

#include <qrencode.h>

QImage codeQr(const QString &texte)
{
    QRcode *code = QRcode_encodeString(texte.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return {};
    const int marge = 4;  // the quiet zone readers need around the symbol
    const int cote = code->width + 2 * marge;
    QImage image(cote, cote, QImage::Format_Mono);
    image.setColor(0, qRgb(255, 255, 255));
    image.setColor(1, qRgb(0, 0, 0));
    image.fill(0);
    for (int y = 0; y < code->width; ++y)
        for (int x = 0; x < code->width; ++x)
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + marge, y + marge, 1);
    QRcode_free(code);
    return image;
}
