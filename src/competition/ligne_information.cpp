/*
 * Decides what the information line shows: a room's message, held for tenueMs against flight
 * states, or the current flight state. While a message is held, one state is kept aside, and
 * actualiser must be polled to show it once the hold ends.
 */
#include "competition/ligne_information.h"

#include "settings/parametres.h"

QString texteEtatVol(int epreuve, int serie, EtatVol etat, qint64 restantMs)
{
    // The shared state counts from 0 and the text from 1: epreuve 2 and serie 1 read "Épreuve 3 —
    // série 2".
    const QString serieVolee = QStringLiteral("> Épreuve %1 — série %2 : ").arg(epreuve + 1).arg(serie + 1);
    switch (etat) {
    case EtatVol::Aucun:
        break;
    case EtatVol::EnAttente:
        return serieVolee + QStringLiteral("décollage, en attente du départ");
    case EtatVol::EnVol:
        return serieVolee + QStringLiteral("en vol, %1 restantes").arg(texteMinutesSecondes(restantMs));
    case EtatVol::EnPause:
        return serieVolee + QStringLiteral("en pause, %1 restantes").arg(texteMinutesSecondes(restantMs));
    case EtatVol::Terminee:
        return serieVolee + QStringLiteral("terminée");
    }
    return QString();
}

bool LigneInformation::messageTenu(qint64 maintenantMs) const
{
    // Example: a message at 1000 ms holds until 5999 ms; from 6000 a state replaces it.
    return messageAffiche && maintenantMs - messageDepuisMs < tenueMs;
}

void LigneInformation::message(const QString &texte, qint64 maintenantMs)
{
    affiche = texte;
    afficheEstEtat = false;
    messageAffiche = true;
    messageDepuisMs = maintenantMs;
}

void LigneInformation::etatVol(const QString &texte, qint64 maintenantMs)
{
    if (texte.isEmpty()) {
        etatEnAttente.clear();
        // Only a state goes with its flight: a room's message stays.
        if (afficheEstEtat) {
            affiche.clear();
            afficheEstEtat = false;
        }
        return;
    }
    if (messageTenu(maintenantMs)) {
        etatEnAttente = texte;
        return;
    }
    etatEnAttente.clear();
    affiche = texte;
    afficheEstEtat = true;
    messageAffiche = false;
}

bool LigneInformation::actualiser(qint64 maintenantMs)
{
    if (etatEnAttente.isEmpty())
        return false;
    if (messageTenu(maintenantMs))
        return true;
    // A copy is passed because etatVol clears etatEnAttente before it assigns its argument; a
    // reference to the member would leave an empty text.
    etatVol(QString(etatEnAttente), maintenantMs);
    return false;
}

void LigneInformation::pageChangee() { *this = LigneInformation(); }
