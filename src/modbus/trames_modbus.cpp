/*
 * Builds and parses the text and byte frames exchanged with the remotes. Instructions are
 * hexadecimal text that octetsInstruction turns into bytes; ajouterCrc then appends the Modbus
 * CRC-16. Received bytes build up in a buffer that Reassemblage::extraire cuts into frames by
 * function code. decoderLecture checks a seven-register read answer and unpacks it into Registres,
 * and texteOctets, suffixeEmission and texteRegistres give the journal its readable lines.
 */
#include "trames_modbus.h"

namespace TramesModbus {

namespace {
constexpr int LongueurEcho = 8;       // echo of a write: address, function, register, count, CRC
constexpr int LongueurException = 5;  // address, function | 0x80, exception code, CRC
// 3 header bytes, 14 register bytes and 2 CRC bytes.
constexpr int LongueurLecture = 19;   // seven registers
constexpr int EnteteLecture = 5;      // address, function, byte count and the CRC

// Registers are big-endian: the byte at `octet` is the high one.
int registre(const QByteArray &t, int octet) { return (quint8(t.at(octet)) << 8) | quint8(t.at(octet + 1)); }
}  // namespace

quint16 crc(const QByteArray &octets)
{
    // Standard Modbus CRC-16: start at 0xFFFF and apply the reflected polynomial 0xA001 bit by
    // bit, lowest bit first.
    quint16 valeur = 0xFFFF;
    for (char c : octets) {
        valeur ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            valeur = (valeur & 1) ? quint16((valeur >> 1) ^ 0xA001) : quint16(valeur >> 1);
    }
    return valeur;
}

void ajouterCrc(QByteArray &octets)
{
    const quint16 valeur = crc(octets);
    // Low byte first, as Modbus RTU sends the CRC.
    octets.append(char(valeur & 0xFF));
    octets.append(char(valeur >> 8));
}

bool crcValide(const QByteArray &trame)
{
    // Fewer than 3 bytes cannot hold a CRC and any content.
    if (trame.size() < 3)
        return false;
    QByteArray attendu = trame.left(trame.size() - 2);
    ajouterCrc(attendu);
    return attendu == trame;
}

QByteArray octetsInstruction(const QString &instruction)
{
    QByteArray octets;
    // A trailing single character is read as one digit, for example "5" becomes byte 0x05; an
    // invalid pair is skipped without error.
    for (int i = 0; i < instruction.size(); i += 2) {
        bool ok = false;
        const uint valeur = instruction.mid(i, 2).toUInt(&ok, 16);
        // toUInt accepts a sign or a space; a pair must be made of hexadecimal digits only.
        const QString paire = instruction.mid(i, 2);
        bool chiffres = true;
        for (QChar c : paire)
            chiffres = chiffres && ((c >= '0' && c <= '9') || (c.toLower() >= 'a' && c.toLower() <= 'f'));
        if (ok && chiffres)
            octets.append(char(valeur));
    }
    return octets;
}

QString texteOctets(const QByteArray &octets)
{
    QString texte;
    texte.reserve(octets.size() * 3);
    // Each byte becomes two uppercase digits and a space, so the text ends with a space;
    // suffixeEmission and the journal work on this form.
    for (char c : octets)
        texte += QString::number(quint8(c), 16).toUpper().rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
    return texte;
}

QString suffixeEmission(const QString &texte)
{
    // The remote's number is the low digit of the address, "A" standing for 10.
    const QString n = texte.mid(1, 1) == QLatin1String("A") ? QStringLiteral("10") : texte.mid(1, 1);
    // Command values are tested first; a read or number write is named only when no command value
    // appears in the text.
    if (texte.contains(QLatin1String("BC 01")))
        return QStringLiteral(" : ***** RESET *****");
    if (texte.contains(QLatin1String("BC 02")))
        return QStringLiteral(" : ***** PAUSE *****");
    if (texte.contains(QLatin1String("BC 03")))
        return QStringLiteral(" : ***** RESUME *****");
    if (texte.contains(QLatin1String("BC 04")))
        return QStringLiteral(" : ***** RUN *****");
    // The read instruction: function 03, register 0, seven registers.
    if (texte.contains(QLatin1String("03 00 00 00 07")))
        return QStringLiteral(" : Lecture registres Téléco. #") + n;
    if (texte.contains(QLatin1String("10 00 02 00 01"))) {
        // 0x03E7 is 999, the number written to remotes past the series.
        if (texte.contains(QLatin1String("03 E7")))
            return QStringLiteral(" : Ecriture Orvik 999 Téléco. #") + n;
        return QStringLiteral(" : Ecriture numOrvik Téléco. #") + n;
    }
    return QString();
}

namespace {
// Lowercase digits; octetsInstruction accepts either case.
QString adresseHex(int adresse) { return QString::number(adresse & 0xFF, 16).rightJustified(2, QLatin1Char('0')); }
}  // namespace

QString instructionLecture(int adresse) { return adresseHex(adresse) + QStringLiteral("0300000007"); }

QString instructionNumero(int adresse, int numero)
{
    // Only the low 16 bits of the number go out: 42 gives "0000002a", then "002a", so
    // instructionNumero(3, 42) is "03100002000102002a".
    const QString huit = QString::number(uint(numero), 16).rightJustified(8, QLatin1Char('0'));
    return adresseHex(adresse) + QStringLiteral("100002000102") + huit.right(4);
}

QString instructionAucun(int adresse) { return adresseHex(adresse) + QStringLiteral("10000200010203E7"); }

bool estException(const QByteArray &trame) { return trame.size() >= 2 && (quint8(trame.at(1)) & 0x80); }

QList<QByteArray> Reassemblage::extraire(QByteArray &tampon)
{
    // Only the newest TailleMaxTampon bytes are kept, so a runaway stream cannot grow the buffer
    // without bound.
    if (tampon.size() > TailleMaxTampon)
        tampon.remove(0, tampon.size() - TailleMaxTampon);
    QList<QByteArray> trames;
    while (tampon.size() >= 2) {
        const quint8 fonction = quint8(tampon.at(1));
        if (fonction == 0x03) {
            if (tampon.size() < 3)
                break;
            // The third byte counts the data bytes: 0x0E gives 14 + 5 = 19, the length of a full
            // read answer.
            longueurAttendue = quint8(tampon.at(2)) + EnteteLecture;
        } else if (fonction == 0x10) {
            longueurAttendue = LongueurEcho;
        } else if (fonction & 0x80) {
            // longueurAttendue is a member: for an unknown function code the length found for the
            // last recognised frame is used again.
            longueurAttendue = LongueurException;
        } else if (longueurAttendue <= 0) {
            // Nothing known yet to cut with: the bytes present form the "answer" (its CRC
            // will say it is noise).
            longueurAttendue = tampon.size();
        }
        // An incomplete frame stays in the buffer for the next call.
        if (tampon.size() < longueurAttendue)
            break;
        // Frames are cut without a CRC check; crcValide and decoderLecture decide later.
        trames << tampon.left(longueurAttendue);
        tampon.remove(0, longueurAttendue);
    }
    return trames;
}

bool decoderLecture(const QByteArray &trame, Registres &r)
{
    // Only a full seven-register answer passes: 19 bytes, function 03, byte count 14 and a valid
    // CRC.
    if (trame.size() != LongueurLecture || quint8(trame.at(1)) != 0x03 || quint8(trame.at(2)) != 0x0E
        || !crcValide(trame))
        return false;
    r.adresse = quint8(trame.at(0));
    // The first register splits into two version bytes; byte 5, the high half of the second
    // register, is skipped.
    r.versionMajeure = quint8(trame.at(3));
    r.versionMineure = quint8(trame.at(4));
    r.adressePropre = quint8(trame.at(6));
    // Registers follow from byte 7 in pairs, up to the CRC at bytes 17 and 18.
    r.orvik = registre(trame, 7);
    r.decollage = registre(trame, 9);
    r.points = registre(trame, 11);
    r.touchAndGo = registre(trame, 13);
    r.loopings = registre(trame, 15);
    return true;
}

QString texteRegistres(const Registres &r)
{
    // Indented by 20 spaces and laid out in the order of its own label, with the firmware as V
    // major.minor.
    return QString(20, QLatin1Char(' ')) + QStringLiteral("@/FIRMWARE/ORVIK/DECO/PTS/TG/LOOP : ")
           + QStringLiteral("%1/V%2.%3/%4/%5/%6/%7/%8")
                 .arg(r.adresse)
                 .arg(r.versionMajeure)
                 .arg(r.versionMineure)
                 .arg(r.orvik)
                 .arg(r.decollage)
                 .arg(r.points)
                 .arg(r.touchAndGo)
                 .arg(r.loopings);
}

}  // namespace TramesModbus
