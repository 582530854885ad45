#include "serveur_direct.h"

#include "connexion_direct.h"

#include <QFile>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
using Horloge = std::chrono::steady_clock;
// A stream with nothing new still gets a comment line now and then: a phone gone without a
// word is found out at the next write (the system gives up on it within
// LimitesConnexion::silencePairMax), and proxies keep the connection open.
constexpr auto battement = std::chrono::seconds(5);
const LimitesConnexion limites{};
// Threads beyond the streams, for the page, the JSON and the polite refusals: enough that one
// address holding all of its connections leaves the others served.
constexpr int threadsEnPlus = 8 + 2 * LimitesConnexion().connexionsParAdresse;

// The library listens with a backlog of 5: fifty phones opening the page at the same moment
// would see their connections dropped and retried for seconds. Listening again on the bound
// socket widens the queue (Linux keeps the socket and takes the new backlog).
// Each connection is read and written through ConnexionDirecte, which bounds the size and the
// time of a request, and one address holds at most a few connections.
struct ServeurHttp : httplib::Server {
    bool elargirFile() { return ::listen(svr_sock_, SOMAXCONN) == 0; }

    PlacesParAdresse connexions{limites.connexionsParAdresse};
    int arret = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    ~ServeurHttp() override { ::close(arret); }

private:
    bool process_and_close_socket(socket_t sock) override
    {
        ConnexionDirecte connexion(sock, limites, arret);
        const std::string adresse = connexion.adresseDistante();
        if (!connexions.prendre(adresse)) {
            connexion.repondre(503, "Service Unavailable",
                               "Trop de connexions depuis cet appareil : nouvel essai dans quelques secondes.");
            return false;
        }
        bool suite = true;
        for (size_t n = 1; suite && n <= keep_alive_max_count_ && svr_sock_ != INVALID_SOCKET; ++n) {
            if (!connexion.attendreRequete())
                break;
            connexion.debutRequete();
            bool fermee = false;
            suite = process_request(connexion, n == keep_alive_max_count_, fermee, nullptr) && !fermee;
            switch (connexion.depassement()) {
            case ConnexionDirecte::Depassement::Aucun: break;
            case ConnexionDirecte::Depassement::EnTeteTropLong:
                connexion.repondre(431, "Request Header Fields Too Large", "Requête trop longue.");
                suite = false;
                break;
            case ConnexionDirecte::Depassement::CorpsTropLong:
                connexion.repondre(413, "Payload Too Large", "Requête trop longue.");
                suite = false;
                break;
            case ConnexionDirecte::Depassement::TropLente:
                connexion.repondre(408, "Request Timeout", "Requête trop lente.");
                suite = false;
                break;
            }
        }
        connexions.rendre(adresse);
        return true;
    }
};
}  // namespace

struct ServeurDirect::Interne {
    explicit Interne(int max) : maxClients(max) {}

    ServeurHttp serveur;
    std::thread fil;
    const int maxClients;
    std::atomic<int> clients{0};
    PlacesParAdresse fluxParAdresse{limites.fluxParAdresse};
    std::atomic<quint64> refuses{0};
    std::atomic<quint64> acceptees{0};
    std::atomic<quint64> rejetees{0};
    std::atomic<int> port{0};
    std::string page;
    std::string script;

    std::mutex verrou;
    std::condition_variable nouveau;
    std::string json = "{\"n\":0,\"vue\":\"attente\"}";
    quint64 version = 0;
    Horloge::time_point publie = Horloge::now();
    bool recu = false;
    bool arret = false;

    // The state as one message: how old it is now, the counters, then the state itself.
    std::string enveloppe(const std::string &etat, Horloge::time_point quand, bool donnees) const
    {
        const long long age =
            donnees ? std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now() - quand).count() : -1;
        return "{\"ageMs\":" + std::to_string(age) + ",\"acceptees\":" + std::to_string(acceptees.load())
               + ",\"rejetees\":" + std::to_string(rejetees.load()) + ",\"etat\":" + etat + "}";
    }
};


ServeurDirect::ServeurDirect(int maxClients) : d_(new Interne(maxClients))
{
    QFile page(QStringLiteral(":/direct/page_direct.html"));
    if (page.open(QIODevice::ReadOnly))
        d_->page = page.readAll().toStdString();
    QFile script(QStringLiteral(":/direct/page_direct.js"));
    if (script.open(QIODevice::ReadOnly))
        d_->script = script.readAll().toStdString();
    Interne *d = d_.get();
    d->serveur.new_task_queue = [d] { return new httplib::ThreadPool(size_t(d->maxClients + threadsEnPlus)); };
    d->serveur.set_payload_max_length(1024);

    d->serveur.Get("/", [d](const httplib::Request &, httplib::Response &r) {
        r.set_header("Cache-Control", "no-cache");
        r.set_header("X-Content-Type-Options", "nosniff");
        // The page loads nothing from anywhere: no outside address works on a field's WiFi. Its
        // script is a file of its own, so that no script written into the page ever runs.
        r.set_header("Content-Security-Policy",
                     "default-src 'none'; script-src 'self'; style-src 'unsafe-inline'; "
                     "connect-src 'self'; img-src 'self' data:");
        r.set_content(d->page, "text/html; charset=utf-8");
    });
    d->serveur.Get("/page_direct.js", [d](const httplib::Request &, httplib::Response &r) {
        r.set_header("Cache-Control", "no-cache");
        r.set_header("X-Content-Type-Options", "nosniff");
        r.set_content(d->script, "text/javascript; charset=utf-8");
    });
    d->serveur.Get("/etat.json", [d](const httplib::Request &, httplib::Response &r) {
        std::string etat;
        Horloge::time_point quand;
        bool recu;
        {
            std::lock_guard<std::mutex> l(d->verrou);
            etat = d->json;
            quand = d->publie;
            recu = d->recu;
        }
        r.set_header("Cache-Control", "no-store");
        r.set_content(d->enveloppe(etat, quand, recu), "application/json; charset=utf-8");
    });
    // A stream refused politely: counted, and the phone told when to try again.
    const auto refuserFlux = [d](httplib::Response &r, const char *texte) {
        d->refuses.fetch_add(1);
        r.status = 503;
        r.set_header("Retry-After", "15");
        r.set_content(texte, "text/plain; charset=utf-8");
    };
    d->serveur.Get("/evenements", [d, refuserFlux](const httplib::Request &q, httplib::Response &r) {
        // One phone keeps to a few streams, so that it cannot take the places of the others.
        const std::string adresse = q.remote_addr;
        if (!d->fluxParAdresse.prendre(adresse)) {
            refuserFlux(r, "Trop de pages ouvertes sur cet appareil : fermez-en une, puis réessayez.");
            return;
        }
        if (d->clients.fetch_add(1) >= d->maxClients) {
            d->clients.fetch_sub(1);
            d->fluxParAdresse.rendre(adresse);
            refuserFlux(r, "Trop de spectateurs connectés : nouvel essai dans quelques secondes.");
            return;
        }
        r.set_header("Cache-Control", "no-store");
        r.set_header("X-Accel-Buffering", "no");
        // Each stream starts with the state as it stands: a phone that wakes and reconnects
        // catches up at once.
        auto envoyee = std::make_shared<quint64>(~quint64(0));
        r.set_chunked_content_provider(
            "text/event-stream",
            [d, envoyee](size_t, httplib::DataSink &sink) {
                std::string etat;
                Horloge::time_point quand;
                bool recu;
                {
                    std::unique_lock<std::mutex> l(d->verrou);
                    const bool neuf = d->nouveau.wait_for(
                        l, battement, [&] { return d->arret || d->version != *envoyee; });
                    if (d->arret)
                        return false;
                    if (!neuf) {
                        l.unlock();
                        static const char commentaire[] = ": ping\n\n";
                        return sink.write(commentaire, sizeof commentaire - 1);
                    }
                    *envoyee = d->version;
                    etat = d->json;
                    quand = d->publie;
                    recu = d->recu;
                }
                const std::string message = "retry: 2000\ndata: " + d->enveloppe(etat, quand, recu) + "\n\n";
                return sink.write(message.data(), message.size());
            },
            [d, adresse](bool) {
                d->clients.fetch_sub(1);
                d->fluxParAdresse.rendre(adresse);
            });
    });
}

ServeurDirect::~ServeurDirect() { arreter(); }

bool ServeurDirect::demarrer(const QString &adresse, quint16 port)
{
    Interne *d = d_.get();
    const std::string hote = adresse.toStdString();
    int lie = port;
    if (port == 0)
        lie = d->serveur.bind_to_any_port(hote);
    else if (!d->serveur.bind_to_port(hote, port))
        lie = -1;
    if (lie <= 0)
        return false;
    d->serveur.elargirFile();
    d->port = lie;
    d->fil = std::thread([d] { d->serveur.listen_after_bind(); });
    return true;
}

void ServeurDirect::arreter()
{
    Interne *d = d_.get();
    {
        std::lock_guard<std::mutex> l(d->verrou);
        d->arret = true;
    }
    d->nouveau.notify_all();
    // Every wait of every connection ends at once.
    const uint64_t un = 1;
    (void)!::write(d->serveur.arret, &un, sizeof un);
    d->serveur.stop();
    if (d->fil.joinable())
        d->fil.join();
}

quint16 ServeurDirect::port() const { return quint16(d_->port.load()); }

void ServeurDirect::publier(const QByteArray &json)
{
    {
        std::lock_guard<std::mutex> l(d_->verrou);
        d_->json = json.toStdString();
        d_->publie = Horloge::now();
        d_->recu = true;
        ++d_->version;
    }
    d_->nouveau.notify_all();
}

void ServeurDirect::compteurs(quint64 acceptees, quint64 rejetees)
{
    d_->acceptees = acceptees;
    d_->rejetees = rejetees;
}

int ServeurDirect::clients() const { return d_->clients.load(); }
quint64 ServeurDirect::refuses() const { return d_->refuses.load(); }
