// The remote-control bus through the faults of a field day, during a flight series: bursts of
// random noise bytes before the remotes' answers, then the adapter pulled out and plugged back.
// Marks already stored stay as they are, and the polling recovers, by itself once the noise is
// gone and through the connection button once the adapter is back.
#include "commun/attente_test.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "commun/bus_virtuel.h"
#include "app/feuille.h"
#include "modbus/feuille_modbus.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QToolButton>
#include <memory>

namespace {
// Remotes 1 to 3 follow DUPONT 17, ADAM 4 and MARTIN 9: [seconds, take-off, points,
// touch-and-goes, loops], and `bruit` (hexadecimal) before each of their answers.
QJsonObject script(const QStringList &bruit = {})
{
    const int numeros[] = {17, 4, 9};
    QJsonObject telecommandes;
    for (int k = 0; k < 3; ++k) {
        QJsonObject t{{"orvik", numeros[k]}, {"comptes", QJsonArray{QJsonArray{0, 1, 5 + k, 2, 0}}}};
        if (!bruit.isEmpty())
            t.insert("bruit", bruit.at(k));
        telecommandes.insert(QString::number(k + 1), t);
    }
    return QJsonObject{{"adresses", QJsonArray{1, 2, 3}}, {"telecommandes", telecommandes}};
}
}  // namespace

class TestPannesBus : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<BusVirtuel> bus;
    std::unique_ptr<HorlogeManuelleInstallee> horloge;
    // The link journal the remote-control room keeps.
    QStringList journalModbus() const { return feuille->findChild<FeuilleModbus *>()->journal(); }

    template <typename T = QToolButton>
    T *w(const char *nom) { return enfant<T>(*feuille, nom); }
    int compteur(const char *nom) { return w(nom)->text().toInt(); }
    int points(int orvik)
    {
        for (const Evaluation &ev : etat().epreuves[2].series[0].evaluations)
            if (ev.Orvik == orvik)
                return ev.TotalPts;
        return -1;
    }
    // Take-off 10, touch-and-goes 2 x 3, pylons 5 each (event 3's default coefficients).
    static int attendus(int k) { return 10 + 2 * 3 + (5 + k) * 5; }
    bool notesAttendues() { return points(17) == attendus(0) && points(4) == attendus(1) && points(9) == attendus(2); }

private slots:
    void init()
    {
        nouveauxDocuments();
        horloge = std::make_unique<HorlogeManuelleInstallee>();
        bus = std::make_unique<BusVirtuel>();
        feuille = std::make_unique<Feuille>();
        feuille->show();
        w<QCheckBox>("mainTabModbusArretCycleurTramesCheckBox")->setChecked(true);
        // The start-up's automatic click on "Connexion" comes first, or it would close our port.
        QTRY_VERIFY_WITH_TIMEOUT(w("mainTabOptionsModbusConnexionToolButton")->isChecked(), attenteMaxMs);
        w<QCheckBox>("mainTabModbusAfficherTramesCheckBox")->setChecked(true);
        w<QSpinBox>("mainTabOptionsModbusDureePauseSpinBox")->setValue(20);
        w<QSpinBox>("mainTabOptionsModbusDelaiReponseSpinBox")->setValue(300);
        etat().epreuves[2].series = {serie({concurrent(17, "DUPONT"), concurrent(4, "ADAM"), concurrent(9, "MARTIN")})};
        etat().epreuveCourante = 2;
        etat().serieCourante = 0;
    }
    void cleanup()
    {
        feuille.reset();
        bus.reset();
        horloge.reset();
    }

    void bruitPuisAdaptateurArracheEnPleineSerie()
    {
        QVERIFY(bus->demarrer(script()));
        etat().portCom = bus->maitre();
        w("mainTabOptionsModbusConnexionToolButton")->click();
        w<QCheckBox>("mainTabModbusArretCycleurTramesCheckBox")->click();
        QTRY_VERIFY_WITH_TIMEOUT(notesAttendues(), attenteMaxMs);
        const QVector<Epreuve> notees = etat().epreuves;

        // Random noise before every answer, drawn anew for each run (the seed is printed).
        const quint32 graine = QRandomGenerator::global()->generate();
        qInfo("graine du bruit : %u", graine);
        QRandomGenerator alea(graine);
        QStringList bruit;
        for (int k = 0; k < 3; ++k) {
            QByteArray octets(alea.bounded(1, 24), '\0');
            for (char &c : octets)
                c = char(alea.bounded(256));
            bruit << QString::fromLatin1(octets.toHex());
        }
        const int crcAvant = compteur("mainErreurCrcToolButton");
        bus->ecrireScript(script(bruit));
        QTRY_VERIFY_WITH_TIMEOUT(compteur("mainErreurCrcToolButton") >= crcAvant + 3, attenteMaxMs);
        QVERIFY(etat().epreuves == notees);

        // The adapter pulled out in the middle of the series, then plugged back.
        bus->debrancher();
        QTRY_VERIFY_WITH_TIMEOUT(!journalModbus().filter(QStringLiteral("Erreur port série")).isEmpty(),
                                 attenteMaxMs);
        const int absences = compteur("mainErreurAbsenceReponseLedToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(compteur("mainErreurAbsenceReponseLedToolButton") > absences, attenteMaxMs);
        QVERIFY(etat().epreuves == notees);

        QVERIFY(bus->demarrer(script()));
        w("mainTabOptionsModbusConnexionToolButton")->click();
        // Answers read again after the reconnection: the journal's read lines grow.
        const int lus = journalModbus().filter(QStringLiteral("@/FIRMWARE")).size();
        QTRY_VERIFY_WITH_TIMEOUT(journalModbus().filter(QStringLiteral("@/FIRMWARE")).size() >= lus + 6,
                                 attenteMaxMs);
        QVERIFY(notesAttendues());
        QVERIFY(etat().epreuves == notees);
    }
};

ORVIK_TEST_MAIN_GUI(TestPannesBus)
#include "test_pannes_bus.moc"
