/*
 * Builds Modbus write-multiple-registers texts that put a command value into register 1 of a
 * remote; each Operation has its own value, and demander queues the form addressed to all remotes.
 */
#include "operations_telecommandes.h"

namespace Telecommandes {

namespace {
constexpr int EcritureRegistres = 0x10;  // Modbus "write multiple registers"
constexpr int RegistreCommande = 1;

quint16 valeurCommande(Operation operation)
{
    switch (operation) {
    case Operation::Reset:
        return 0xBC01;
    case Operation::Pause:
        return 0xBC02;
    case Operation::Reprise:
        return 0xBC03;
    case Operation::Marche:
        return 0xBC04;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

QString hex(uint valeur, int chiffres)
{
    return QString::number(valeur, 16).toUpper().rightJustified(chiffres, QLatin1Char('0'));
}

// One register written: address, function, first register, one register, two bytes, value.
QString ecritureRegistre(int adresse, int registre, quint16 valeur)
{
    // Example: instruction(Operation::Reset) joins "00", "10", "0001", "0001", "02" and "BC01"
    // into "00100001000102BC01"; only the low byte of the address is kept.
    return hex(uint(adresse) & 0xFF, 2) + hex(EcritureRegistres, 2) + hex(registre, 4) + hex(1, 4) + hex(2, 2)
           + hex(valeur, 4);
}
}  // namespace

QString instruction(Operation operation, int adresse)
{
    return ecritureRegistre(adresse, RegistreCommande, valeurCommande(operation));
}

// Relies on the default address, Toutes, so the broadcast gets no answer.
void demander(QStringList &instructions, Operation operation) { instructions << instruction(operation); }

}  // namespace Telecommandes
