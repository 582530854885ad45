#pragma once
// What the information line of the Events tab shows. The rooms write their messages there
// (a save, a tablet, a printer, the remote controls), and during a flight it tells the state of
// the series. A message stays at least `tenueMs` before a flight state covers it, so that one
// written at START is read; a page that opens shows none of the former page's messages.
#include <QString>
#include <QtGlobal>

enum class EtatVol { Aucun, EnAttente, EnVol, EnPause, Terminee };

// "> Épreuve 3 — série 2 : en vol, 03:12 restantes" and the like; `epreuve` and `serie` from 0
// (as the shared state counts them), `restantMs` the chronometer's remaining time. Empty for
// EtatVol::Aucun.
QString texteEtatVol(int epreuve, int serie, EtatVol etat, qint64 restantMs);

class LigneInformation {
public:
    static constexpr qint64 tenueMs = 5000;

    // A room's message: shown at once, held against flight states for tenueMs.
    void message(const QString &texte, qint64 maintenantMs);
    // The flight's state (empty: no flight). Shown at once unless a message is held; then
    // kept until the hold ends (see actualiser()). An empty state clears a state shown.
    void etatVol(const QString &texte, qint64 maintenantMs);
    // Shows a flight state kept back by a message once the message's hold is over. True
    // while one is still kept back.
    bool actualiser(qint64 maintenantMs);
    // Another page opens: nothing of the former one stays.
    void pageChangee();

    QString texte() const { return affiche; }

private:
    bool messageTenu(qint64 maintenantMs) const;

    QString affiche;
    QString etatEnAttente;    // flight state kept back by a held message
    bool afficheEstEtat = false;
    bool messageAffiche = false;
    qint64 messageDepuisMs = 0;
};
