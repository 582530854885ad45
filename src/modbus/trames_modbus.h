#pragma once
// Modbus RTU frames of the remote-control bus, as plain functions on bytes: the CRC, the
// instruction texts turned into frames, the journal texts, the reassembly of answers from the
// pieces the port delivers, and the decoding of the seven registers of a remote.
#include <QByteArray>
#include <QList>
#include <QString>

namespace TramesModbus {

// CRC-16/MODBUS of the bytes, low byte in the low 8 bits.
quint16 crc(const QByteArray &octets);
// Appends the CRC, low byte first, as it goes on the wire.
void ajouterCrc(QByteArray &octets);
// The frame's last two bytes are the CRC of the others.
bool crcValide(const QByteArray &trame);

// An instruction typed as hexadecimal text: pairs of characters from the left (an odd last
// character alone), each read as one byte; a pair that is not hexadecimal is dropped. No CRC.
QByteArray octetsInstruction(const QString &instruction);
// "01 03 00 00 00 07 04 08 ": each byte in upper-case hexadecimal followed by a space.
QString texteOctets(const QByteArray &octets);
// The journal's suffix for a frame sent, from its text (" : ***** RESET *****"...), or empty.
QString suffixeEmission(const QString &texte);

// Instructions of the polling, as the program queues them: address in two lower-case digits.
QString instructionLecture(int adresse);
// Register 2 := competitor number (only its last four hexadecimal digits go out).
QString instructionNumero(int adresse, int numero);
// Register 2 := 999, a remote that follows nobody.
QString instructionAucun(int adresse);
constexpr int NumeroAucun = 999;

// Reassembly of answers from the bytes received, kept in `tampon` between calls.
struct Reassemblage {
    // Length of the answer being assembled; the last known one is kept for functions that
    // carry no length rule.
    int longueurAttendue = 0;
    // Bytes beyond this bound are noise that never formed a frame: the oldest go first.
    static constexpr int TailleMaxTampon = 512;

    // Every complete answer at the head of `tampon`, in order, each removed from it. Bytes of
    // an answer not yet complete stay.
    QList<QByteArray> extraire(QByteArray &tampon);
};

// The seven holding registers of a remote, decoded from a read answer.
struct Registres {
    int adresse = 0;
    int versionMajeure = 0;
    int versionMineure = 0;
    int adressePropre = 0;
    int orvik = 0;
    int decollage = 0;
    int points = 0;
    int touchAndGo = 0;
    int loopings = 0;
};
// A valid read answer of seven registers (function 0x03, 14 bytes) decoded; false otherwise.
bool decoderLecture(const QByteArray &trame, Registres &registres);
// "@/FIRMWARE/ORVIK/DECO/PTS/TG/LOOP : " line of the journal, preceded by 20 spaces.
QString texteRegistres(const Registres &r);
// Function code of a Modbus exception answer (bit 7 set).
bool estException(const QByteArray &trame);

}  // namespace TramesModbus
