// The tablets' network on a cup of 500 competitors, over loopback with the tablet stand-in.
//  - reseau_gui_par_seconde_500: the GUI thread's network work of one second (the frames of the
//    second built and their send started, the datagrams of two tablets read and interpreted),
//    beside the one-second budget.
//  - notes_tablette_vers_disque: a judge's marks sent by the stand-in until the cup file on disk
//    holds them, beside one second.
#include "commun/coupe_bench.h"
#include "app/feuille.h"
#include "competition/series.h"
#include "data/fichier_coupe.h"
#include "network/reseau_udp.h"
#include "settings/parametres.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int Competiteurs = 500;
constexpr int Secondes = 200;

struct Tablette {
    QProcess processus;
    int envoyes = 0;
    Tablette(const QString &adresse, quint16 port, const QString &programme)
    {
        processus.start(QStringLiteral(CHEMIN_TABLETTE),
                        {QStringLiteral("--adresse"), adresse, QStringLiteral("--port"), QString::number(port),
                         QStringLiteral("--programme"), programme, QStringLiteral("--brut")});
        processus.waitForStarted();
    }
    ~Tablette()
    {
        processus.write("quitter\n");
        if (!processus.waitForFinished(5000))
            processus.kill();
    }
    void commande(const QByteArray &ligne) { processus.write(ligne + '\n'); }
    // Waits (without the GUI event loop) until the stand-in says it sent its n-th datagram.
    void attendreEnvoi()
    {
        const int voulu = envoyes + 1;
        while (envoyes < voulu && processus.waitForReadyRead(5000))
            while (processus.canReadLine())
                if (processus.readLine().startsWith("ENVOYE"))
                    ++envoyes;
    }
};

double mediane(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.at(v.size() / 2);
}

void ligne(const char *nom, double valeur, double base)
{
    std::printf("%s: %.3f ms (baseline: %.0f ms, ratio: %.5f)\n", nom, valeur, base, valeur / base);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);
    auto *hasard = QRandomGenerator::global();
    const QString base = QStringLiteral("127.%1.%2.").arg(hasard->bounded(1, 255)).arg(hasard->bounded(1, 255));
    const quint16 port = quint16(hasard->bounded(20000, 60000));
    creerDossiersCoupe(etat().dossierCoupe);
    Parametres p;
    p.reseauUdpIp = base + QStringLiteral("1");
    p.reseauUdpPort = QString::number(port);
    p.reseauUdpActif = true;
    ecrireParametres(fichierParametres(etat().dossierCoupe), p);
    etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");

    Feuille feuille;
    feuille.show();
    feuille.musique();
    EtatCoupe &e = etat();
    for (int i = 0; i < Competiteurs; ++i) {
        Participant q;
        q.Orvik = i + 1;
        q.Nom = QStringLiteral("NOM%1").arg(hasard->bounded(100000));
        q.Prenom = QStringLiteral("Prénom");
        q.Club = QStringLiteral("Club %1").arg(i % 37);
        q.Serie = i / 10 + 1;
        e.participants << q;
    }
    e.epreuves = epreuvesDeDepart(e.participants);
    feuille.actualiserEtatEpreuves();
    feuille.mainTabEpreuvesMainTreeViewAfficherSlot();
    e.epreuveCourante = 0;
    e.serieCourante = 0;
    // Every judge's list is due: the largest frames of event 1 (lists, then all 50 series).
    for (int j = 0; j < 10; ++j)
        feuille.findChild<QToolButton *>(QStringLiteral("mainTabEpreuve1Juge%1ToolButton").arg(j))->setChecked(true);

    auto *reseau = feuille.findChild<ReseauUdp *>(QStringLiteral("reseauUdp"));
    Tablette t2(base + QStringLiteral("2"), port, base + QStringLiteral("1"));
    Tablette t3(base + QStringLiteral("3"), port, base + QStringLiteral("1"));
    while (e.adressesIpClients.size() < 2)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // One second's work, repeated: the clock's network share, then one datagram from each
    // tablet read and interpreted (an acknowledgement of a judge who is not listed).
    QElapsedTimer minuteur;
    QVector<double> parSeconde;
    for (int s = 0; s < Secondes; ++s) {
        for (Tablette *t : {&t2, &t3}) {
            t->commande("acq 12");
            t->attendreEnvoi();
        }
        QThread::msleep(2);
        minuteur.start();
        feuille.mainHorlogeSlot();
        reseau->readPendingDatagramsSlot();
        reseau->readPendingDatagramsSlot();
        parSeconde << minuteur.nsecsElapsed() / 1e6;
        reseau->attendreEmission();
        QCoreApplication::processEvents();
    }
    ligne("reseau_gui_par_seconde_500", mediane(parSeconde), 1000.0);

    // Marks of judge k for the ten competitors of series k, until the file holds them.
    QVector<double> versDisque;
    for (int k = 0; k < 10; ++k) {
        e.epreuveCourante = 0;
        e.serieCourante = k;
        QString lignes;
        const QVector<Evaluation> &evaluations = e.epreuves[0].series[k].evaluations;
        const int total = 11 + k;
        for (const Evaluation &ev : evaluations) {
            lignes += QStringLiteral("%1;N;P;%2").arg(ev.Orvik).arg(total);
            for (int c = 0; c < 11; ++c)
                lignes += QStringLiteral(";1");
            lignes += QLatin1Char('\n');
        }
        const QString fichier = documents.filePath(QStringLiteral("notes%1.txt").arg(k));
        QFile f(fichier);
        f.open(QIODevice::WriteOnly);
        f.write(lignes.toUtf8());
        f.close();
        const QDateTime avant = QFileInfo(e.fichierCoupe).lastModified();
        const qint64 tailleAvant = QFileInfo(e.fichierCoupe).size();
        minuteur.start();
        t2.commande("notes " + QByteArray::number(k) + ' ' + fichier.toUtf8());
        double ms = -1;
        while (minuteur.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const QFileInfo info(e.fichierCoupe);
            if (info.exists() && (info.lastModified() != avant || info.size() != tailleAvant)) {
                ms = minuteur.nsecsElapsed() / 1e6;
                break;
            }
        }
        CoupeLue lue;
        bool tient = ms >= 0 && lireFichierCoupe(e.fichierCoupe, lue) == ResultatLecture::Lu;
        for (const Evaluation &ev : lue.epreuves.value(0).series.value(k).evaluations)
            tient = tient && ev.TotalPts == total;
        if (!tient) {
            std::fprintf(stderr, "notes_tablette_vers_disque: le fichier ne tient pas les notes de la série %d\n", k);
            return 1;
        }
        versDisque << ms;
        t2.processus.readAll();
    }
    ligne("notes_tablette_vers_disque", mediane(versDisque), 1000.0);
    return 0;
}
