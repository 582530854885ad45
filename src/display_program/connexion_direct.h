#pragma once
// One connection of the live page, as the web library reads and writes it. A phone on the
// field's WiFi is trusted with nothing: a request must come whole, within a few kilobytes and a
// few seconds, and a peer that stops acknowledging is dropped by the system within seconds, so
// that the next write (at worst the stream's heartbeat) fails and frees its place.
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

struct LimitesConnexion {
    // A phone opens the page, its data and one stream; a few more cover a reload or a stream
    // whose old connection is not yet known to be dead.
    int connexionsParAdresse = 8;
    int fluxParAdresse = 4;
    // Request line and headers together: a phone's request takes well under one kilobyte.
    size_t octetsEnTeteMax = 8 * 1024;
    // A GET has no body; what a request may still carry is read and thrown away, up to this.
    size_t octetsCorpsMax = 64 * 1024;
    // Silence allowed before a request begins (a new or kept-alive connection).
    std::chrono::milliseconds attenteRequete{5000};
    // From a request's first byte to its last one, however slowly it trickles.
    std::chrono::milliseconds dureeRequete{10000};
    // A write that cannot move on for this long fails.
    std::chrono::milliseconds ecritureMax{5000};
    // Data sent and not acknowledged for this long: the peer is gone (TCP_USER_TIMEOUT).
    std::chrono::milliseconds silencePairMax{10000};
};

// How many places each address holds; thread-safe.
class PlacesParAdresse {
public:
    explicit PlacesParAdresse(int max) : max_(max) {}
    bool prendre(const std::string &adresse);  // false when the address holds all of its places
    void rendre(const std::string &adresse);
    int nombre(const std::string &adresse) const;

private:
    const int max_;
    mutable std::mutex verrou_;
    std::map<std::string, int> places_;
};

class ConnexionDirecte : public httplib::Stream {
public:
    enum class Depassement { Aucun, EnTeteTropLong, CorpsTropLong, TropLente };

    // `arret` is a descriptor that becomes readable when the server stops: every wait ends then.
    ConnexionDirecte(int socket, const LimitesConnexion &limites, int arret);
    ~ConnexionDirecte() override;
    ConnexionDirecte(const ConnexionDirecte &) = delete;
    ConnexionDirecte &operator=(const ConnexionDirecte &) = delete;

    std::string adresseDistante() const;

    // Waits for the next request's first byte, at most attenteRequete; false if none came.
    bool attendreRequete();
    // Starts counting the request's bytes and time.
    void debutRequete();
    Depassement depassement() const { return depassement_; }

    // A short answer of our own, written whole before the connection is closed.
    void repondre(int statut, const char *raison, const std::string &texte);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    int socket() const override { return socket_; }

private:
    using Horloge = std::chrono::steady_clock;
    enum class Lecture { EnTete, Corps };
    enum class Ligne { Milieu, Debut, RetourEnDebut };

    // poll() on the socket and the stop descriptor; 1 ready, 0 timed out, -1 error or stop.
    int attendre(short evenements, std::chrono::milliseconds delai) const;
    // Reads what the socket has within the request's time; false at its end, an error or a limit.
    bool remplir();
    // Counts one byte handed to the library; false, and the limit marked, past one.
    bool compter(char c);
    ssize_t ecrire(const char *ptr, size_t size);
    // Lets the peer read our answer before the close: what it still sends is read and dropped
    // for a short while.
    void fermerPoliment();

    const int socket_;
    const LimitesConnexion limites_;
    const int arret_;
    char tampon_[4096];
    size_t debutTampon_ = 0;
    size_t finTampon_ = 0;

    Horloge::time_point debutRequete_;
    Lecture lecture_ = Lecture::EnTete;
    Ligne ligne_ = Ligne::Milieu;
    size_t octetsEnTete_ = 0;
    size_t octetsCorps_ = 0;
    Depassement depassement_ = Depassement::Aucun;
    bool finDeFlux_ = false;
    bool repondu_ = false;
};
