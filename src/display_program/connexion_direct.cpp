/*
 * Wraps one accepted TCP socket as the stream an HTTP library reads and writes, with its own
 * limits: a time budget per request, byte caps on header and body, a write timeout, and an
 * optional stop descriptor that aborts any wait. Reads go through a private buffer and are counted
 * byte by byte. Once a limit trips, the library's reads and writes fail and the owner answers with
 * repondre, after which the destructor closes gently. PlacesParAdresse counts connections per
 * client address under a mutex.
 */
#include "connexion_direct.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using std::chrono::duration_cast;
using std::chrono::milliseconds;

// Gives numeric host and port only, with no name lookup. It returns an empty string when the
// conversion fails, and the port is then left untouched.
std::string adresseNumerique(const sockaddr_storage &a, socklen_t taille, int *port)
{
    char hote[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "";
    if (::getnameinfo(reinterpret_cast<const sockaddr *>(&a), taille, hote, sizeof hote, service, sizeof service,
                      NI_NUMERICHOST | NI_NUMERICSERV)
        != 0)
        return {};
    if (port)
        *port = std::atoi(service);
    return hote;
}

// Bytes that the peer may still send after our answer, read and dropped so that the close does
// not reset the connection under the answer; a sender that goes on past it is cut. Short: each
// refused connection holds a thread of the server while it lasts.
constexpr size_t octetsApresReponse = 64 * 1024;
constexpr milliseconds attenteApresReponse{250};
}  // namespace

bool PlacesParAdresse::prendre(const std::string &adresse)
{
    std::lock_guard<std::mutex> l(verrou_);
    int &n = places_[adresse];
    // A missing address is created at zero by operator[], so its first connection gets a place
    // whenever max_ is at least one.
    if (n >= max_)
        return false;
    ++n;
    return true;
}

void PlacesParAdresse::rendre(const std::string &adresse)
{
    std::lock_guard<std::mutex> l(verrou_);
    const auto it = places_.find(adresse);
    // The entry is erased at zero so the map does not keep every address ever seen; rendre for an
    // unknown address does nothing.
    if (it != places_.end() && --it->second <= 0)
        places_.erase(it);
}

int PlacesParAdresse::nombre(const std::string &adresse) const
{
    std::lock_guard<std::mutex> l(verrou_);
    const auto it = places_.find(adresse);
    return it == places_.end() ? 0 : it->second;
}

ConnexionDirecte::ConnexionDirecte(int socket, const LimitesConnexion &limites, int arret)
    : socket_(socket), limites_(limites), arret_(arret), debutRequete_(Horloge::now())
{
    // Without it a phone gone from the WiFi holds its stream for the system's quarter of an
    // hour of retransmissions; this applies to a peer whose window stays shut as well.
    const unsigned int silence = unsigned(limites_.silencePairMax.count());
    ::setsockopt(socket_, IPPROTO_TCP, TCP_USER_TIMEOUT, &silence, sizeof silence);
}

ConnexionDirecte::~ConnexionDirecte()
{
    // Only connections answered by repondre get the drain before the close.
    if (repondu_)
        fermerPoliment();
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
}

std::string ConnexionDirecte::adresseDistante() const
{
    std::string ip;
    int port = 0;
    get_remote_ip_and_port(ip, port);
    return ip;
}

int ConnexionDirecte::attendre(short evenements, milliseconds delai) const
{
    // The deadline is fixed once, so polls restarted after EINTR wait only for what remains of it.
    const auto fin = Horloge::now() + delai;
    for (;;) {
        pollfd f[2] = {{socket_, evenements, 0}, {arret_, POLLIN, 0}};
        const auto reste = std::max<long long>(0, duration_cast<milliseconds>(fin - Horloge::now()).count());
        const int n = ::poll(f, arret_ >= 0 ? 2 : 1, int(reste));
        if (n < 0 && errno == EINTR)
            continue;
        // Activity on the stop descriptor aborts even when the socket is ready too. The result is
        // 1 for ready, 0 for timed out and -1 otherwise.
        if (n < 0 || (arret_ >= 0 && f[1].revents != 0))
            return -1;
        if (n == 0)
            return 0;
        if (f[0].revents & evenements)
            return 1;
        return -1;  // error or hang-up without anything to read
    }
}

bool ConnexionDirecte::attendreRequete()
{
    // Bytes already buffered after the previous request count as the next request having arrived,
    // with no wait.
    return debutTampon_ < finTampon_ || attendre(POLLIN, limites_.attenteRequete) == 1;
}

void ConnexionDirecte::debutRequete()
{
    debutRequete_ = Horloge::now();
    lecture_ = Lecture::EnTete;
    // Starting in Milieu means a CR LF at the very start ends an empty request line, not the
    // header.
    ligne_ = Ligne::Milieu;  // the request line comes first, whatever it holds
    octetsEnTete_ = 0;
    octetsCorps_ = 0;
}

bool ConnexionDirecte::remplir()
{
    for (;;) {
        const milliseconds reste = duration_cast<milliseconds>(debutRequete_ + limites_.dureeRequete - Horloge::now());
        // A spent budget counts as a timeout without polling. A 0 from attendre marks the request
        // too slow, while -1 (stop or socket error) marks nothing.
        const int pret = reste.count() > 0 ? attendre(POLLIN, reste) : 0;
        if (pret == 0)
            depassement_ = Depassement::TropLente;
        if (pret <= 0)
            return false;
        const ssize_t n = ::recv(socket_, tampon_, sizeof tampon_, MSG_DONTWAIT);
        if (n > 0) {
            debutTampon_ = 0;
            finTampon_ = size_t(n);
            return true;
        }
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        // Zero bytes means the peer closed, and read then reports end of stream rather than an
        // error.
        finDeFlux_ = n == 0;
        return false;
    }
}

// Follows the library's reading: the request line, then header lines up to one that is exactly
// CR LF; what follows is the body.
bool ConnexionDirecte::compter(char c)
{
    if (lecture_ == Lecture::Corps) {
        if (octetsCorps_ >= limites_.octetsCorpsMax) {
            depassement_ = Depassement::CorpsTropLong;
            return false;
        }
        ++octetsCorps_;
        return true;
    }
    if (octetsEnTete_ >= limites_.octetsEnTeteMax) {
        depassement_ = Depassement::EnTeteTropLong;
        return false;
    }
    ++octetsEnTete_;
    switch (ligne_) {
    case Ligne::Debut:
        // For "Host: a\r\n\r\n", the first LF returns to Debut, the CR gives RetourEnDebut, and
        // the second LF switches to the body. A CR followed by anything else is an ordinary line.
        ligne_ = c == '\r' ? Ligne::RetourEnDebut : c == '\n' ? Ligne::Debut : Ligne::Milieu;
        break;
    case Ligne::RetourEnDebut:
        if (c == '\n')
            lecture_ = Lecture::Corps;
        else
            ligne_ = Ligne::Milieu;
        break;
    case Ligne::Milieu:
        if (c == '\n')
            ligne_ = Ligne::Debut;
        break;
    }
    return true;
}

bool ConnexionDirecte::is_readable() const
{
    if (debutTampon_ < finTampon_)
        return true;
    const milliseconds reste = duration_cast<milliseconds>(debutRequete_ + limites_.dureeRequete - Horloge::now());
    // There is no wait once the request's time is spent, so is_readable cannot stretch a request
    // past its budget.
    return reste.count() > 0 && attendre(POLLIN, reste) == 1;
}

bool ConnexionDirecte::is_writable() const
{
    return depassement_ == Depassement::Aucun && attendre(POLLOUT, limites_.ecritureMax) == 1;
}

ssize_t ConnexionDirecte::read(char *ptr, size_t size)
{
    if (depassement_ != Depassement::Aucun)
        return -1;
    if (debutTampon_ == finTampon_ && !remplir())
        return finDeFlux_ ? 0 : -1;
    // Bytes are handed over only as far as the counters allow. The byte that trips a limit stays
    // in the buffer, and the call returns -1 if none passed.
    const size_t disponibles = std::min(size, finTampon_ - debutTampon_);
    size_t donnes = 0;
    while (donnes < disponibles && compter(tampon_[debutTampon_ + donnes]))
        ++donnes;
    if (donnes == 0)
        return -1;
    std::memcpy(ptr, tampon_ + debutTampon_, donnes);
    debutTampon_ += donnes;
    return ssize_t(donnes);
}

ssize_t ConnexionDirecte::write(const char *ptr, size_t size)
{
    // Past a limit, the library's own answer (a bare 400) gives way to ours.
    if (depassement_ != Depassement::Aucun)
        return -1;
    return ecrire(ptr, size);
}

ssize_t ConnexionDirecte::ecrire(const char *ptr, size_t size)
{
    size_t envoyes = 0;
    while (envoyes < size) {
        // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE. With MSG_DONTWAIT, every wait
        // goes through attendre, so ecritureMax and the stop descriptor apply.
        const ssize_t n = ::send(socket_, ptr + envoyes, size - envoyes, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            envoyes += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && attendre(POLLOUT, limites_.ecritureMax) == 1)
            continue;
        return -1;
    }
    // Returns the full size only when every byte went out; a partial send is reported as -1.
    return ssize_t(size);
}

void ConnexionDirecte::repondre(int statut, const char *raison, const std::string &texte)
{
    // Connection: close and an exact Content-Length let the client read the whole body before the
    // close.
    std::string reponse = "HTTP/1.1 " + std::to_string(statut) + ' ' + raison
                          + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(texte.size())
                          + "\r\nCache-Control: no-store\r\nConnection: close\r\n";
    if (statut == 503)
        reponse += "Retry-After: 15\r\n";
    reponse += "\r\n" + texte;
    ecrire(reponse.data(), reponse.size());
    repondu_ = true;
}

void ConnexionDirecte::fermerPoliment()
{
    ::shutdown(socket_, SHUT_WR);
    const auto fin = Horloge::now() + attenteApresReponse;
    size_t jetes = 0;
    char poubelle[4096];
    // Stops at 64 KiB dropped, 250 ms elapsed, end of stream or an error, whichever comes first.
    while (jetes < octetsApresReponse) {
        const milliseconds reste = duration_cast<milliseconds>(fin - Horloge::now());
        if (reste.count() <= 0 || attendre(POLLIN, reste) != 1)
            return;
        const ssize_t n = ::recv(socket_, poubelle, sizeof poubelle, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK))
            return;
        if (n > 0)
            jetes += size_t(n);
    }
}

void ConnexionDirecte::get_remote_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage a{};
    socklen_t taille = sizeof a;
    if (::getpeername(socket_, reinterpret_cast<sockaddr *>(&a), &taille) == 0)
        ip = adresseNumerique(a, taille, &port);
}

void ConnexionDirecte::get_local_ip_and_port(std::string &ip, int &port) const
{
    sockaddr_storage a{};
    socklen_t taille = sizeof a;
    if (::getsockname(socket_, reinterpret_cast<sockaddr *>(&a), &taille) == 0)
        ip = adresseNumerique(a, taille, &port);
}
