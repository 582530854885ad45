// A participant list from any spreadsheet, any encoding, through the list reader. Whatever it
// holds, every competitor read has its frequencies as the register keeps them.
#include "entree_fuzz.h"

#include "data/csv_participants.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    const QByteArray octets(reinterpret_cast<const char *>(donnees), int(taille));
    const QString texte = texteCsvDecode(octets);
    const QVector<Participant> participants = participantsDepuisCsv(octets);
    // One competitor per line at most.
    VERIFIER(participants.size() <= texte.count(QLatin1Char('\n')) + texte.count(QLatin1Char('\r')) + 1);
    static const QRegularExpression frequence(QStringLiteral("^[0-9]+\\.[0-9]{3}$"));
    for (const Participant &p : participants)
        for (const QString &f : {p.Frequence1, p.Frequence2, p.Frequence3})
            VERIFIER(f.isEmpty() || frequence.match(f).hasMatch());
    // What was read can be written out again.
    csvParticipants(participants);
    return 0;
}
