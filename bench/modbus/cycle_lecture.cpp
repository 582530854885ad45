// Length of one read cycle of the polling against ten answering remotes of the stand-in, over
// a socat pair, beside its floor: the polling's own delays plus the wire time of ten requests
// and their answers at 19200 baud. A pty moves bytes at once, so the wire time is computed.
#include "commun/coupe_bench.h"
#include "commun/bus_virtuel.h"
#include "app/application.h"
#include "app/feuille.h"
#include "data/etat.h"
#include "modbus/scrutation.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QTemporaryDir documents;
    preparerCoupeBench(documents);

    BusVirtuel bus;
    if (!bus.demarrer(QJsonObject())) {
        std::fprintf(stderr, "cycle_lecture: bus virtuel indisponible\n");
        return 1;
    }
    Feuille feuille;
    feuille.show();
    const auto w = [&feuille](const char *nom) { return feuille.findChild<QWidget *>(QLatin1String(nom)); };
    auto *arret = static_cast<QCheckBox *>(w("mainTabModbusArretCycleurTramesCheckBox"));
    arret->setChecked(true);
    static_cast<QCheckBox *>(w("mainTabModbusAfficherTramesCheckBox"))->setChecked(true);
    const int pauseMs = static_cast<QSpinBox *>(w("mainTabOptionsModbusDureePauseSpinBox"))->value();

    // A series under way: every cycle reads the ten remotes.
    Serie serie;
    for (int i = 1; i <= 10; ++i) {
        Evaluation ev;
        ev.Orvik = i;
        ev.Nom = QStringLiteral("CONCURRENT %1").arg(i, 2, 10, QLatin1Char('0'));
        serie.evaluations << ev;
    }
    etat().epreuves[2].series = {serie};
    etat().epreuveCourante = 2;
    etat().serieCourante = 0;
    etat().chronoEcoule = 1000;
    etat().chronoRestant = etat().chronoDuree - 1000;
    static_cast<QToolButton *>(w("mainTabEpreuvesChronoStartToolButton"))->setChecked(true);

    // After the start-up's automatic click on "Connexion" (no stored port), as an operator would.
    auto *connexion = static_cast<QToolButton *>(w("mainTabOptionsModbusConnexionToolButton"));
    QElapsedTimer attente;
    attente.start();
    while (!connexion->isChecked() && attente.elapsed() < 30000)
        QTest::qWait(20);
    etat().portCom = bus.maitre();
    connexion->click();
    QTest::qWait(2500);  // the status pass of the connection

    // A cycle runs from one request to remote 1 to the next.
    QVector<qint64> debuts;
    QElapsedTimer montre;
    montre.start();
    QAbstractItemModel *journal = static_cast<QListView *>(w("mainTabOptionsModbusReceptionListView"))->model();
    QObject::connect(journal, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int premiere, int derniere) {
        for (int l = premiere; l <= derniere; ++l) {
            const QString ligne = journal->index(l, 0).data().toString();
            if (ligne.startsWith(QLatin1String("W -> ")) && ligne.endsWith(QStringLiteral("Lecture registres Téléco. #1")))
                debuts << montre.elapsed();
        }
    });
    arret->click();
    const int cycles = 12;
    while (debuts.size() < cycles + 1 && montre.elapsed() < 120000)
        QTest::qWait(50);
    if (debuts.size() < cycles + 1) {
        std::fprintf(stderr, "cycle_lecture: %d cycles seulement\n", int(debuts.size()) - 1);
        return 1;
    }
    QVector<qint64> durees;
    for (int i = 2; i < debuts.size(); ++i)  // the first cycle may share the bus with the status pass
        durees << debuts.at(i) - debuts.at(i - 1);
    std::sort(durees.begin(), durees.end());
    const double mediane = durees.at(durees.size() / 2);

    // Floor: the housekeeping step's delay, ten pauses, and ten requests (8 bytes) with their
    // answers (19 bytes) at 19200 baud, 11 bits a character.
    const double caractereMs = 11.0 * 1000.0 / 19200.0;
    const double plancher = Scrutation::Boucle::DelaiLectureMs + 10.0 * pauseMs + 10.0 * (8 + 19) * caractereMs;
    std::printf("cycle_lecture_10_telecommandes: %.0f ms (baseline: %.0f ms, ratio: %.2f)\n", mediane, plancher,
                mediane / plancher);
    return 0;
}
