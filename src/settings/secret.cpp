#include "secret.h"

#include <QByteArray>

namespace {
const QLatin1String marqueur("masque:");
const QByteArray cle("Orvik's Cup / tablettes des juges");

QByteArray melanger(QByteArray octets)
{
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = char(octets.at(i) ^ cle.at(i % cle.size()) ^ char(0x5A + 7 * i));
    return octets;
}
}  // namespace

QString masquerSecret(const QString &clair)
{
    return marqueur + QString::fromLatin1(melanger(clair.toUtf8()).toBase64());
}

QString demasquerSecret(const QString &stocke)
{
    // A password in clear from an older or hand-edited file is kept as it will be stored:
    // UTF-8. A character UTF-8 cannot carry (a lone surrogate from an escape) would otherwise
    // change at the next save; no frame could carry it either.
    if (!stocke.startsWith(marqueur))
        return QString::fromUtf8(stocke.toUtf8());
    const QByteArray octets = QByteArray::fromBase64(stocke.mid(marqueur.size()).toLatin1());
    const QByteArray clair = melanger(octets);
    // The QByteArray overload would stop at a NUL character.
    return QString::fromUtf8(clair.constData(), clair.size());
}
