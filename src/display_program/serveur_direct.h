#pragma once
// "La coupe en direct": the read-only web page the display program serves on the field's
// network. GET only: the page itself, the state as JSON, and a stream of Server-Sent Events
// that carries the state each time it changes. The server runs on threads of its own; the
// frames' thread only hands it the new state, so no client, slow or dead, holds the frames up.
// At most `maxClients` streams at once, and a few per address: one more is refused with a 503
// and a French text.
#include <QByteArray>
#include <QString>

#include <memory>

class ServeurDirect {
public:
    explicit ServeurDirect(int maxClients = 64);
    ~ServeurDirect();
    ServeurDirect(const ServeurDirect &) = delete;
    ServeurDirect &operator=(const ServeurDirect &) = delete;

    // Binds the address given (one interface, never all of them unless asked) and serves.
    // Port 0 takes a free port (see port()).
    bool demarrer(const QString &adresse, quint16 port);
    void arreter();
    quint16 port() const;

    // The state as JSON (EtatDirect::json) and the frame counters; thread-safe.
    void publier(const QByteArray &json);
    void compteurs(quint64 acceptees, quint64 rejetees);

    int clients() const;      // streams open now
    quint64 refuses() const;  // streams refused because a bound was reached (all phones' or one's)

private:
    struct Interne;
    std::unique_ptr<Interne> d_;
};
