// The remote-control stand-in's random judges on a real virtual serial pair, read by the
// program's own serial link and frames: counts only grow while the series runs, stand still
// while it is paused, and start again from nothing at each reset.
#include "commun/environnement_test.h"
#include "commun/bus_virtuel.h"
#include "modbus/liaison_serie.h"
#include "modbus/trames_modbus.h"
#include "commun/attente_test.h"

#include <QJsonArray>
#include <array>

namespace {

using Comptes = std::array<int, 4>;  // take-off, points, touch-and-goes, loops

class Maitre {
public:
    bool ouvrir(const QString &port) { return liaison_.ouvrir(port) == LiaisonSerie::Ouverture::Ouvert; }

    // A command to every remote (register 1), which none answers.
    void diffuser(const QList<quint16> &commandes)
    {
        QByteArray octets;
        for (quint16 commande : commandes) {
            QByteArray trame = TramesModbus::octetsInstruction(
                QStringLiteral("00100001000102") + QString::number(commande, 16).toUpper());
            TramesModbus::ajouterCrc(trame);
            octets += trame;
        }
        liaison_.ecrire(octets);
    }

    bool lire(int adresse, Comptes &comptes, int delaiMs = attenteMaxMs)
    {
        QByteArray demande = TramesModbus::octetsInstruction(TramesModbus::instructionLecture(adresse));
        TramesModbus::ajouterCrc(demande);
        tampon_.clear();
        liaison_.lireTout();
        liaison_.ecrire(demande);
        QElapsedTimer attente;
        attente.start();
        TramesModbus::Registres r;
        while (attente.elapsed() < delaiMs) {
            QTest::qWait(5);
            tampon_ += liaison_.lireTout();
            if (tampon_.size() >= 19)
                break;
        }
        if (!TramesModbus::decoderLecture(tampon_.left(19), r) || r.adressePropre != adresse)
            return false;
        comptes = {r.decollage, r.points, r.touchAndGo, r.loopings};
        return true;
    }

    bool lireTout(std::array<Comptes, 10> &toutes)
    {
        for (int a = 1; a <= 10; ++a)
            if (!lire(a, toutes[a - 1]))
                return false;
        return true;
    }

private:
    LiaisonSerie liaison_;
    QByteArray tampon_;
};

bool croissant(const Comptes &avant, const Comptes &apres)
{
    for (int k = 0; k < 4; ++k)
        if (apres[k] < avant[k])
            return false;
    return apres[0] <= 1;
}

}  // namespace

class TestTelecommandesAleatoire : public QObject {
    Q_OBJECT

private:
    // Reads the ten remotes until every judge saw the take-off and counted at least `points`
    // points, a touch-and-go and a loop; every read must grow from the one before.
    static void lireJusquA(Maitre &maitre, std::array<Comptes, 10> &comptes, int points)
    {
        QElapsedTimer attente;
        attente.start();
        for (;;) {
            std::array<Comptes, 10> suivants;
            QVERIFY(maitre.lireTout(suivants));
            bool assez = true;
            for (int a = 0; a < 10; ++a) {
                QVERIFY2(croissant(comptes[a], suivants[a]), qPrintable(QStringLiteral("remote %1").arg(a + 1)));
                assez = assez && suivants[a][0] == 1 && suivants[a][1] >= points && suivants[a][2] >= 1
                        && suivants[a][3] >= 1;
            }
            comptes = suivants;
            if (assez)
                return;
            QVERIFY2(attente.elapsed() < attenteMaxMs, "the random judges do not count");
        }
    }

private slots:
    void serie()
    {
        BusVirtuel bus;
        // Counts every 0.2 s on average; a take-off never before 2 s of the series clock, so
        // that a reset followed at once by a pause reads nothing at all.
        QVERIFY(bus.demarrer(QJsonObject{{"aleatoire", true},
                                         {"cadence_s", 0.2},
                                         {"decollage_s", QJsonArray{2, 2.5}},
                                         {"graine", 5}}));
        Maitre maitre;
        QVERIFY(maitre.ouvrir(bus.maitre()));

        maitre.diffuser({0xBC01});
        std::array<Comptes, 10> comptes{};
        lireJusquA(maitre, comptes, 3);
        if (QTest::currentTestFailed())
            return;

        // Paused: nothing moves, however long the pause lasts.
        maitre.diffuser({0xBC02});
        std::array<Comptes, 10> figes;
        QVERIFY(maitre.lireTout(figes));
        QTest::qWait(1500);
        std::array<Comptes, 10> apresPause;
        QVERIFY(maitre.lireTout(apresPause));
        QVERIFY(figes == apresPause);

        // Resumed: the counts go on from where they stood.
        maitre.diffuser({0xBC03});
        comptes = figes;
        int points = 0;
        for (const Comptes &c : figes)
            points = qMax(points, c[1]);
        lireJusquA(maitre, comptes, points + 1);
        if (QTest::currentTestFailed())
            return;

        // A reset is a new series: a new flight from nothing.
        maitre.diffuser({0xBC01, 0xBC02});
        std::array<Comptes, 10> remis;
        QVERIFY(maitre.lireTout(remis));
        for (const Comptes &c : remis)
            QCOMPARE(c, (Comptes{0, 0, 0, 0}));
        maitre.diffuser({0xBC04});
        comptes = remis;
        lireJusquA(maitre, comptes, 2);
    }

    // A remote the script gives counts of its own keeps them; "muette" still silences one.
    void scriptPrioritaire()
    {
        BusVirtuel bus;
        QVERIFY(bus.demarrer(QJsonObject{
            {"aleatoire", true},
            {"cadence_s", 0.2},
            {"decollage_s", QJsonArray{0, 0.1}},
            {"telecommandes", QJsonObject{{"3", QJsonObject{{"comptes", QJsonArray{QJsonArray{0, 1, 7, 2, 1}}}}},
                                          {"4", QJsonObject{{"muette", true}}}}}}));
        Maitre maitre;
        QVERIFY(maitre.ouvrir(bus.maitre()));
        maitre.diffuser({0xBC01});
        Comptes c{};
        QTRY_VERIFY_WITH_TIMEOUT(maitre.lire(1, c) && c[1] >= 2, attenteMaxMs);
        QVERIFY(maitre.lire(3, c));
        QCOMPARE(c, (Comptes{1, 7, 2, 1}));
        // Silent for as long as the program waits for an answer (its default delay).
        QVERIFY(!maitre.lire(4, c, 2000));
    }
};

ORVIK_TEST_MAIN_CORE(TestTelecommandesAleatoire)
#include "test_telecommandes_aleatoire.moc"
