// What the information line shows between the rooms' messages and the flight's state.
#include "commun/environnement_test.h"
#include "competition/ligne_information.h"

class TestLigneInformation : public QObject {
    Q_OBJECT
    static constexpr qint64 t0 = 1000000;

private slots:
    void textesDuVol_data()
    {
        QTest::addColumn<int>("epreuve");
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("etat");
        QTest::addColumn<qint64>("restant");
        QTest::addColumn<QString>("texte");
        QTest::addRow("aucun") << 2 << 1 << int(EtatVol::Aucun) << qint64(192000) << QString();
        QTest::addRow("attente") << 2 << 1 << int(EtatVol::EnAttente) << qint64(300000)
                                 << "> Épreuve 3 — série 2 : décollage, en attente du départ";
        QTest::addRow("en vol") << 2 << 1 << int(EtatVol::EnVol) << qint64(192000)
                                << "> Épreuve 3 — série 2 : en vol, 03:12 restantes";
        QTest::addRow("en vol, secondes tronquees") << 4 << 9 << int(EtatVol::EnVol) << qint64(59999)
                                                    << "> Épreuve 5 — série 10 : en vol, 00:59 restantes";
        QTest::addRow("pause") << 1 << 0 << int(EtatVol::EnPause) << qint64(130000)
                               << "> Épreuve 2 — série 1 : en pause, 02:10 restantes";
        QTest::addRow("terminee") << 3 << 0 << int(EtatVol::Terminee) << qint64(0)
                                  << "> Épreuve 4 — série 1 : terminée";
    }
    void textesDuVol()
    {
        QFETCH(int, epreuve);
        QFETCH(int, serie);
        QFETCH(int, etat);
        QFETCH(qint64, restant);
        QFETCH(QString, texte);
        QCOMPARE(texteEtatVol(epreuve, serie, EtatVol(etat), restant), texte);
    }

    // A message covers the state at once; the state comes back only once the message is read.
    void messagePendantLeVol()
    {
        LigneInformation ligne;
        ligne.etatVol("en vol 1", t0);
        QCOMPARE(ligne.texte(), QStringLiteral("en vol 1"));
        ligne.message("> message", t0 + 100);
        QCOMPARE(ligne.texte(), QStringLiteral("> message"));
        ligne.etatVol("en vol 2", t0 + 1000);
        QCOMPARE(ligne.texte(), QStringLiteral("> message"));
        QVERIFY(ligne.actualiser(t0 + 100 + LigneInformation::tenueMs - 1));
        QCOMPARE(ligne.texte(), QStringLiteral("> message"));
        QVERIFY(!ligne.actualiser(t0 + 100 + LigneInformation::tenueMs));
        QCOMPARE(ligne.texte(), QStringLiteral("en vol 2"));
        // Read once: the next states follow at once.
        ligne.etatVol("en vol 3", t0 + 100 + LigneInformation::tenueMs + 1);
        QCOMPARE(ligne.texte(), QStringLiteral("en vol 3"));
    }

    // A message after another restarts the hold; a message after a message is shown at once.
    void messagesSuccessifs()
    {
        LigneInformation ligne;
        ligne.message("> un", t0);
        ligne.message("> deux", t0 + 4000);
        QCOMPARE(ligne.texte(), QStringLiteral("> deux"));
        ligne.etatVol("vol", t0 + 6000);
        QCOMPARE(ligne.texte(), QStringLiteral("> deux"));
        ligne.etatVol("vol", t0 + 9000);
        QCOMPARE(ligne.texte(), QStringLiteral("vol"));
    }

    // The end of a flight takes its state away, never a room's message.
    void finDuVol()
    {
        LigneInformation ligne;
        ligne.etatVol("vol", t0);
        ligne.etatVol(QString(), t0 + 10);
        QCOMPARE(ligne.texte(), QString());
        ligne.message("> Fichier enregistré ...", t0 + 20);
        ligne.etatVol(QString(), t0 + 20 + LigneInformation::tenueMs * 2);
        QCOMPARE(ligne.texte(), QStringLiteral("> Fichier enregistré ..."));
        // A state kept back by the message is dropped with its flight.
        LigneInformation autre;
        autre.message("> m", t0);
        autre.etatVol("vol", t0 + 1);
        autre.etatVol(QString(), t0 + 2);
        QVERIFY(!autre.actualiser(t0 + LigneInformation::tenueMs * 2));
        QCOMPARE(autre.texte(), QStringLiteral("> m"));
    }

    void pageChangee()
    {
        LigneInformation ligne;
        ligne.message("> Aucune imprimante : rien n'a été imprimé", t0);
        ligne.etatVol("vol", t0 + 1);
        ligne.pageChangee();
        QCOMPARE(ligne.texte(), QString());
        QVERIFY(!ligne.actualiser(t0 + LigneInformation::tenueMs * 2));
        QCOMPARE(ligne.texte(), QString());
        // The new page's first state is not held back by the former page's message.
        ligne.etatVol("vol", t0 + 2);
        QCOMPARE(ligne.texte(), QStringLiteral("vol"));
    }
};

ORVIK_TEST_MAIN_CORE(TestLigneInformation)
#include "test_ligne_information.moc"
