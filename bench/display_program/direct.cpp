// The display program's two figures, on the real executable over loopback:
//  - direct_frame_vers_navigateur: from a frame sent over UDP to the change seen in a page open
//    in headless chromium (median of a series of frames), beside one second;
//  - direct_200_clients_processeur: the display program's processor time with 200 open streams
//    while a frame of an event of 120 competitors comes every second for a minute, as a share of
//    one core.
//   bench-direct <orvikscup-display> [seconds of frames, default 60]
#include "display_program/navigateur_test.h"
#include "display_program/programme_direct_test.h"
#include "network/trames_udp.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
EtatCompetition coupe120()
{
    EtatCompetition e;
    e.epreuves = epreuvesVides();
    int orvik = 1;
    for (int s = 0; s < 12; ++s) {
        Serie serie;
        for (int k = 0; k < 10; ++k, ++orvik) {
            Evaluation ev;
            ev.Orvik = orvik;
            ev.Nom = QStringLiteral("Pilote%1").arg(orvik);
            ev.Prenom = QStringLiteral("Prénom");
            ev.Club = QStringLiteral("Club d'aéromodélisme %1").arg(orvik % 17);
            ev.TotalPts = 200 - orvik;
            serie.evaluations << ev;
        }
        serie.SerieTerminee = s < 5;
        e.epreuves[3].series << serie;
    }
    e.epreuveCourante = 3;
    e.serieCourante = 5;
    return e;
}

QByteArray trame(EtatCompetition &e, int numero)
{
    e.epreuves[3].series[5].evaluations[0].TotalPts = numero;
    TramesUdp::Entree x;
    x.competition = &e;
    x.startCoche = true;
    x.ecoule = QStringLiteral("01:%1").arg(numero % 60, 2, 10, QLatin1Char('0'));
    x.restant = QStringLiteral("02:00");
    return TramesUdp::seconde(x, {}, {}).trame.toUtf8();
}

// Processor time (user + system) of a process so far, in seconds.
double processeur(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray t = f.readAll();
    const QList<QByteArray> champs = t.mid(t.lastIndexOf(')') + 2).split(' ');
    // After the command: state is field 3, utime 14 and stime 15 of the whole line.
    return (champs.value(11).toDouble() + champs.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

void attendre(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench-direct <orvikscup-display> [secondes]\n");
        return 2;
    }
    const int secondes = argc > 2 ? std::max(5, std::atoi(argv[2])) : 60;
    const QString executable = QString::fromLocal8Bit(argv[1]);
    EtatCompetition e = coupe120();

    {
        Programme programme(executable);
        if (!programme.demarrer({QStringLiteral("--sans-fenetre")})) {
            std::fprintf(stderr, "orvikscup-display ne démarre pas\n");
            return 1;
        }
        Navigateur navigateur;
        const QString erreur = navigateur.demarrer(QDir::homePath() + QStringLiteral("/chromium-bench"), 1280, 900, attenteMaxMs);
        if (!erreur.isEmpty()) {
            std::fprintf(stderr, "navigateur : %s\n", qPrintable(erreur));
            return 1;
        }
        navigateur.ouvrir(programme.url(QStringLiteral("/")).toString());
        std::vector<double> delais;
        for (int n = 1; n <= 15; ++n) {
            QElapsedTimer t;
            t.start();
            envoyer(QStringLiteral("127.0.0.1"), trame(e, n), programme.portTrames);
            while (navigateur.executer(QStringLiteral("return document.body.dataset.numero || '';")).toString().toInt() < n
                   && t.elapsed() < attenteMaxMs) {
            }
            // The first one includes the page's own loading.
            if (n > 1)
                delais.push_back(double(t.nsecsElapsed()) / 1e6);
            attendre(300);
        }
        std::sort(delais.begin(), delais.end());
        const double median = delais[delais.size() / 2];
        std::printf("direct_frame_vers_navigateur: %.0f ms (baseline: 1000 ms, ratio: %.3f)\n", median, median / 1000.0);
        std::fflush(stdout);
    }

    {
        const int clients = 200;
        Programme programme(executable);
        if (!programme.demarrer({QStringLiteral("--sans-fenetre"), QStringLiteral("--max-clients"), QString::number(clients)})) {
            std::fprintf(stderr, "orvikscup-display ne démarre pas\n");
            return 1;
        }
        int numero = 1;
        envoyer(QStringLiteral("127.0.0.1"), trame(e, numero), programme.portTrames);
        std::vector<std::unique_ptr<Flux>> flux;
        for (int i = 0; i < clients; ++i) {
            flux.emplace_back(new Flux);
            flux.back()->ouvrir(programme.portPage);
        }
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < attenteMaxMs
               && std::any_of(flux.begin(), flux.end(), [&](const auto &f) { return f->dernier < numero; }))
            attendre(50);
        const qint64 pid = programme.processus.processId();
        const double avant = processeur(pid);
        QElapsedTimer mur;
        mur.start();
        for (int s = 0; s < secondes; ++s) {
            attendre(int(qMax<qint64>(0, 1000 * (s + 1) - mur.elapsed())));
            envoyer(QStringLiteral("127.0.0.1"), trame(e, ++numero), programme.portTrames);
        }
        // Every stream has the last frame before the count stops: its sending is part of the work.
        t.restart();
        while (t.elapsed() < attenteMaxMs
               && std::any_of(flux.begin(), flux.end(), [&](const auto &f) { return f->dernier < numero; }))
            attendre(50);
        const double part = 100.0 * (processeur(pid) - avant) / (double(mur.elapsed()) / 1000.0);
        const long enRetard = std::count_if(flux.begin(), flux.end(), [&](const auto &f) { return f->dernier != numero; });
        if (enRetard > 0) {
            std::fprintf(stderr, "%ld flux sur %d sans la dernière trame :", enRetard, clients);
            for (const auto &f : flux)
                if (f->dernier != numero)
                    std::fprintf(stderr, " %d/%d", f->dernier, int(f->socket.state()));
            std::fprintf(stderr, "\n");
        }
        std::printf("direct_200_clients_processeur: %.2f %% (baseline: 100.00 %%, ratio: %.4f)\n", part, part / 100.0);
    }
    return 0;
}
