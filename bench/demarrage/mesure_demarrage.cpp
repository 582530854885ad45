// Times process start -> first paint of the main window, and resident memory once idle,
// for the program and for a minimal Qt window, alternating runs in the same session.
//   bench-mesure-demarrage <programme> <reference> [essais]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace {
// Both figures start at -1, meaning "not reported by the child"; main treats a -1 in either one,
// for either program, as a failed trial.
struct Mesure {
    double demarrageMs = -1;
    long rssKo = -1;
};

// Starts the program with no arguments and collects its standard output. The start-up time runs
// from just before the start to the moment "AFFICHE\n" is first seen. The loop stops once the RSS
// line has been parsed, once the process has stopped, or after 30 s with no new output. The
// process is then given 20 s to exit before it is killed.
Mesure mesurer(const QString &programme)
{
    Mesure m;
    QProcess p;
    QElapsedTimer chrono;
    chrono.start();
    p.start(programme, QStringList());
    QByteArray lu;
    while (p.waitForReadyRead(30000) || p.bytesAvailable()) {
        lu += p.readAllStandardOutput();
        if (m.demarrageMs < 0 && lu.contains("AFFICHE\n"))
            m.demarrageMs = chrono.nsecsElapsed() / 1e6;
        const int i = lu.indexOf("RSS ");
        // The line is parsed only once its newline has arrived, so the number is whole. For
        // example, "RSS 45120\n" found at i gives mid(i + 4, 5) = "45120".
        if (i >= 0 && lu.indexOf('\n', i) > i) {
            m.rssKo = lu.mid(i + 4, lu.indexOf('\n', i) - i - 4).toLong();
            break;
        }
        if (p.state() == QProcess::NotRunning)
            break;
    }
    if (!p.waitForFinished(20000))
        p.kill();
    return m;
}

// With an even count this takes the upper middle value: for 10 sorted values it returns index 5.
// An empty vector gives T().
template <typename T>
T mediane(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T() : v[v.size() / 2];
}
}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <programme> <reference> [essais]\n", argv[0]);
        return 2;
    }
    const int essais = args.size() > 3 ? args.at(3).toInt() : 10;
    mesurer(args.at(1));  // warm-up: first run, disk caches
    mesurer(args.at(2));
    std::vector<double> tOrvik, tRef;
    std::vector<long> mOrvik, mRef;
    // Each trial runs the program and then the reference back to back, so load changes on the
    // machine affect both about equally.
    for (int i = 0; i < essais; ++i) {
        const Mesure a = mesurer(args.at(1));
        const Mesure b = mesurer(args.at(2));
        if (a.demarrageMs < 0 || b.demarrageMs < 0 || a.rssKo < 0 || b.rssKo < 0) {
            std::fprintf(stderr, "essai %d incomplet\n", i);
            return 1;
        }
        tOrvik.push_back(a.demarrageMs);
        tRef.push_back(b.demarrageMs);
        mOrvik.push_back(a.rssKo);
        mRef.push_back(b.rssKo);
    }
    const double t = mediane(tOrvik), tr = mediane(tRef);
    const long m = mediane(mOrvik), mr = mediane(mRef);
    std::printf("demarrage_fenetre_principale: %.1f ms (baseline: %.1f ms, ratio: %.2f)\n", t, tr, t / tr);
    std::printf("memoire_residente_au_repos: %ld kB (baseline: %ld kB, ratio: %.2f)\n", m, mr,
                double(m) / double(mr));
    return 0;
}
