// The remote-control link through the main window, over a real virtual serial pair with the
// stand-in remotes (pymodbus) on the far end.
#include "commun/attente_test.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "commun/bus_virtuel.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "modbus/feuille_modbus.h"
#include "modbus/modele_table_modbus.h"
#include "data/chemins.h"
#include "settings/parametres.h"
#include "data/etat.h"
#include "data/icones.h"
#include "app/styles.h"
#include "competition/notes_vol.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
QJsonObject telecommande(std::initializer_list<QPair<QString, QJsonValue>> champs)
{
    QJsonObject o;
    for (const auto &c : champs)
        o.insert(c.first, c.second);
    return o;
}
QJsonObject script(const QJsonObject &telecommandes, QJsonArray adresses = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
{
    return QJsonObject{{"adresses", adresses}, {"telecommandes", telecommandes}};
}
// Counts as the stand-in's script gives them: [seconds, take-off, points, touch-and-goes, loops].
QJsonArray comptes(int decollage, int points, int touchAndGo, int loopings)
{
    return QJsonArray{QJsonArray{0, decollage, points, touchAndGo, loopings}};
}
}  // namespace

class TestFeuilleModbus : public BancFeuille {
    Q_OBJECT
    static constexpr int DelaiCourtMs = 20;
    std::unique_ptr<BusVirtuel> bus;
    std::unique_ptr<HorlogeManuelle> horloge;

    template <typename T = QToolButton>
    T *w(const char *nom) { return enfant<T>(*feuille, nom); }
    QString texte(const char *nom) { return w<QLabel>(nom)->text(); }
    FeuilleModbus *modbus() { return feuille->findChild<FeuilleModbus *>(); }
    const QStringList &journal() { return modbus()->journal(); }
    int lignes(const QString &morceau) { return journal().filter(morceau).size(); }
    QString voyant(int k)
    {
        const QImage vu = w<QLabel>(qPrintable(QStringLiteral("mainTabOptionsModbusLed%1Label").arg(k % 10)))
                              ->pixmap(Qt::ReturnByValue).toImage();
        if (vu == image(QStringLiteral("statutvert")).toImage())
            return QStringLiteral("vert");
        if (vu == image(QStringLiteral("statutrouge")).toImage())
            return QStringLiteral("rouge");
        return QStringLiteral("?");
    }
    QString etiquette(int k) { return texte(qPrintable(QStringLiteral("mainTabEpreuvesJuge%1Label").arg(k % 10))); }
    int compteur(const char *nom) { return w(nom)->text().toInt(); }

    void brancher(const QJsonObject &s)
    {
        QVERIFY(bus->demarrer(s));
        etat().portCom = bus->maitre();
        w("mainTabOptionsModbusConnexionToolButton")->click();
    }
    void lancerCycleur() { w<QCheckBox>("mainTabModbusArretCycleurTramesCheckBox")->click(); }
    void arreterCycleur() { w<QCheckBox>("mainTabModbusArretCycleurTramesCheckBox")->setChecked(true); }
    // Complete read cycles seen in the journal from now.
    void attendreCycles(int n)
    {
        const int avant = lignes(QStringLiteral("Lecture registres Téléco. #10"));
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("Lecture registres Téléco. #10")) >= avant + n, attenteMaxMs);
    }
    // Series of event 3 (Pylônes) made current without the tree: DUPONT 17, ADAM 4, MARTIN 9.
    void serieCourante()
    {
        etat().epreuves[2].series = {serie({::concurrent(17, "DUPONT"), ::concurrent(4, "ADAM"), ::concurrent(9, "MARTIN")})};
        etat().epreuveCourante = 2;
        etat().serieCourante = 0;
    }
    // The competitor's record in the current series; an empty record when there is none.
    Evaluation concurrent(int orvik)
    {
        const Serie *serie = etat().epreuveCourante == 2 ? etat().serieCouranteOuNul() : nullptr;
        for (const Evaluation &ev : serie ? serie->evaluations : QVector<Evaluation>())
            if (ev.Orvik == orvik)
                return ev;
        return Evaluation();
    }
    void cliquerTelecommande(int k)
    {
        w<QRadioButton>(qPrintable(QStringLiteral("mainTabModbusTelecommande%1OrvikRadioButton").arg(k % 10)))->click();
    }
    void envoyer(const QString &instruction)
    {
        w<QLineEdit>("mainTabModbusEmissionLineEdit")->setText(instruction);
        QTest::keyClick(w<QLineEdit>("mainTabModbusEmissionLineEdit"), Qt::Key_Return);
    }
    // After the status pass of the connection: every remote present has answered once.
    void attendreStatut(int repondantes)
    {
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("Lecture registres Téléco. #10")) >= 1, attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(journal().filter(QStringLiteral("@/FIRMWARE")).size() >= repondantes, attenteMaxMs);
    }

    // Four competitors in two series, "Start" in the Series tab, series 1 of event 2 opened.
    void ouvrirSerieDeVol()
    {
        demarrerAvec(inscrits({"DELTA", "ALPHA", "CHARLIE", "BRAVO"}, 2));
        ouvrir(itemSerie(1, 0));
    }
    int sauvegardes() { return QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files).size(); }
    // A competitor's record in the current series, of any event.
    Evaluation dansLaSerie(int orvik)
    {
        const Serie *serie = etat().serieCouranteOuNul();
        for (const Evaluation &ev : serie ? serie->evaluations : QVector<Evaluation>())
            if (ev.Orvik == orvik)
                return ev;
        return Evaluation();
    }
    // The questions put to the operator so far in this test.
    QStringList questions;
    bool questionPosee(const QString &texte)
    {
        questions += BoiteQuestion::historique();
        return questions.contains(texte);
    }
    static QString questionSansNote()
    {
        return QStringLiteral("Aucune note n'a été reçue des télécommandes pour cette série. Terminer quand même ?");
    }
    // Series 1 of event 2 flown by remotes 1 and 2 (ALPHA 2, DELTA 1), each judge counting
    // take-off, 5 sticks and 2 touch-and-goes from the reset; the cycle stopped in the middle of
    // a read cycle (remote 5 answers slowly, the stop falls while its answer is awaited). Then
    // series 2 (BRAVO 4, CHARLIE 3) opened, take-off and START at once: the remotes still hold
    // series 1's numbers and every cycle from now on is a read cycle.
    void startAvantLesNumeros()
    {
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        ouvrirSerieDeVol();
        brancher(script({{"1", telecommande({{"comptes", comptes(1, 5, 2, 0)}})},
                         {"2", telecommande({{"comptes", comptes(1, 5, 2, 0)}})},
                         {"5", telecommande({{"retard_ms", 200}})}}));
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(etiquette(1) == QStringLiteral("2") && etiquette(2) == QStringLiteral("1"),
                                 attenteMaxMs);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("W -> ")) >= 1
                                     && journal().filter(QStringLiteral("W -> ")).last().contains(
                                         QStringLiteral("Lecture registres Téléco. #5")),
                                 attenteMaxMs);
        arreterCycleur();
        QTest::qWait(400);  // the slow answer comes and moves nothing on
        QVERIFY(journal().filter(QStringLiteral("W -> ")).last().contains(QStringLiteral("Lecture registres Téléco. #5")));

        ouvrir(itemSerie(1, 1));
        QCOMPARE(Scrutation::affectation(*etat().serieCouranteOuNul()), (QVector<int>{4, 3}));
        w("mainTabEpreuvesDecollageToolButton")->click();
        w("mainTabEpreuvesChronoStartToolButton")->click();
        QCOMPARE(w("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  STOP"));
    }

    // The flight marks grid, and the row that shows a competitor (-1 when none does).
    QTableView *grilleVol() { return w<QTableView>("mainTabEpreuvesTableView"); }
    QString celluleVol(int ligne, int colonne) { return grilleVol()->model()->index(ligne, colonne).data().toString(); }
    int ligneVol(int orvik)
    {
        for (int l = 0; l < grilleVol()->model()->rowCount(); ++l)
            if (celluleVol(l, NotesVol::ColOrvik) == QString::number(orvik))
                return l;
        return -1;
    }
    // The operator's keys, each to the widget that has the focus, as the keyboard gives them.
    void taper(const QList<Qt::Key> &touches)
    {
        for (Qt::Key touche : touches) {
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, touche);
        }
    }

private slots:
    void init()
    {
        nouveauxDocuments();
        questions.clear();
        horloge = std::make_unique<HorlogeManuelle>();
        Horloge::installer(horloge.get());
        bus = std::make_unique<BusVirtuel>();
        feuille = std::make_unique<Feuille>();
        // The program's waits before the status pass and the first step are not what these
        // tests look at, except the start-up's own test.
        modbus()->reglerDelais({DelaiCourtMs, DelaiCourtMs});
        feuille->show();
        arreterCycleur();
        // The start-up's automatic click on "Connexion" finds no stored port and leaves the
        // button checked; a test connects only after it, or that click would close its port.
        QTRY_VERIFY_WITH_TIMEOUT(w("mainTabOptionsModbusConnexionToolButton")->isChecked(), attenteMaxMs);
        w<QCheckBox>("mainTabModbusAfficherTramesCheckBox")->setChecked(true);
        w<QSpinBox>("mainTabOptionsModbusDureePauseSpinBox")->setValue(20);
        w<QSpinBox>("mainTabOptionsModbusDelaiReponseSpinBox")->setValue(300);
    }
    void cleanup()
    {
        feuille.reset();
        bus.reset();
        Horloge::installer(nullptr);
    }

    // A stored port opens by itself at start-up, the status pass lights the lamps, and the
    // polling starts 2 s later with nothing asked of it (the program's own delays).
    void demarrageSurLePortEnregistre()
    {
        feuille.reset();
        QVERIFY(bus->demarrer(script({{"1", telecommande({{"orvik", 17}, {"comptes", comptes(1, 5, 2, 0)}})}})));
        Parametres p;
        p.portCom = bus->maitre();
        p.afficherTrames = true;
        QDir().mkpath(QFileInfo(fichierParametres(etat().dossierCoupe)).absolutePath());
        QVERIFY(ecrireParametres(fichierParametres(etat().dossierCoupe), p));
        feuille = std::make_unique<Feuille>();
        serieCourante();  // the window starts with five empty events
        feuille->show();
        QCOMPARE(etat().portCom, bus->maitre());
        QTRY_VERIFY_WITH_TIMEOUT(voyant(1) == QStringLiteral("vert") && voyant(10) == QStringLiteral("vert"),
                                 attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(concurrent(17).TotalPts, 41, attenteMaxMs);
        QVERIFY(lignes(QStringLiteral("Ecriture numOrvik Téléco. #1")) >= 1);
    }

    void commandesManuelles_data()
    {
        QTest::addColumn<int>("telecommande");  // radio button checked, 0 for none
        QTest::addColumn<QString>("bouton");      // empty: typed in the instruction field
        QTest::addColumn<QString>("envoi");       // the journal's text after the time
        QTest::addColumn<QString>("reponse");     // start of the answer's bytes
        QTest::addRow("lecture de la 4")
            << 4 << "mainTabModbusLectureRegistresToolButton"
            << "04 03 00 00 00 07 04 5D  : Lecture registres Téléco. #4" << "04 03 0E 01 02 00 04 ";
        QTest::addRow("aucune cochee: la 10")
            << 0 << "mainTabModbusResetToolButton" << "0A 10 00 01 00 01 02 BC 01 65 B1  : ***** RESET *****"
            << "0A 10 00 01 00 01 ";
        QTest::addRow("run de la 2") << 2 << "mainTabModbusRunToolButton"
                                     << "02 10 00 01 00 01 02 BC 04 C2 72  : ***** RUN *****" << "02 10 00 01 00 01 ";
        QTest::addRow("pause de la 7") << 7 << "mainTabModbusPauseToolButton"
                                       << "07 10 00 01 00 01 02 BC 02 7D 20  : ***** PAUSE *****"
                                       << "07 10 00 01 00 01 ";
        QTest::addRow("resume de la 3") << 3 << "mainTabModbusResumeToolButton"
                                        << "03 10 00 01 00 01 02 BC 03 8E 20  : ***** RESUME *****"
                                        << "03 10 00 01 00 01 ";
        QTest::addRow("paires non hexadecimales ecartees")
            << 0 << "" << "01 03 00 00 00 07 04 08  : Lecture registres Téléco. #1" << "01 03 0E 01 02 00 01 ";
    }
    void commandesManuelles()
    {
        QFETCH(int, telecommande);
        QFETCH(QString, bouton);
        QFETCH(QString, envoi);
        QFETCH(QString, reponse);
        brancher(script({}));
        attendreStatut(10);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        if (telecommande > 0)
            cliquerTelecommande(telecommande);
        if (bouton.isEmpty())
            envoyer(QStringLiteral("0103zz0000--0007"));
        else
            w(qPrintable(bouton))->click();
        QTRY_COMPARE_WITH_TIMEOUT(journal().filter(QStringLiteral("R <- ")).size(), 1, attenteMaxMs);
        QCOMPARE(journal().first().left(5), QStringLiteral("W -> "));
        QCOMPARE(journal().first().mid(20), envoi);
        const QString r = journal().filter(QStringLiteral("R <- ")).first();
        QVERIFY2(r.mid(20).startsWith(reponse), qPrintable(r));
        QVERIFY(r.endsWith(QLatin1String(" ms]")));
        QCOMPARE(compteur("mainErreurCrcToolButton"), 0);
    }

    // The answer's time is measured on the time base: the test's clock moves 37 ms between the
    // request and the answer, which needs the event loop to come in.
    void dureeMaxiDeReponse()
    {
        brancher(script({}));
        attendreStatut(10);
        QCOMPARE(texte("mainTabModbusDureeMaxiReponseLabel"), QStringLiteral("0 ms"));
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        cliquerTelecommande(6);
        w("mainTabModbusLectureRegistresToolButton")->click();
        horloge->avancer(37);
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("R <- ")), 1, attenteMaxMs);
        QVERIFY(journal().filter(QStringLiteral("R <- ")).first().endsWith(QLatin1String("[37 ms]")));
        QCOMPARE(texte("mainTabModbusDureeMaxiReponseLabel"), QStringLiteral("37 ms"));
        // A quicker answer does not lower it; "reset" does.
        w("mainTabModbusLectureRegistresToolButton")->click();
        horloge->avancer(5);
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("R <- ")), 2, attenteMaxMs);
        QCOMPARE(texte("mainTabModbusDureeMaxiReponseLabel"), QStringLiteral("37 ms"));
        w("mainTabModbusDureeMaxResetToolButton")->click();
        QCOMPARE(texte("mainTabModbusDureeMaxiReponseLabel"), QStringLiteral("0 ms"));
    }

    // A device path the system does not list (here the pair's link) is offered in the list and
    // opened; a click on a row chooses the port.
    void listeDesPorts()
    {
        QVERIFY(bus->demarrer(script({})));
        etat().portCom = bus->maitre();
        w("mainTabOptionsModbusActualiserToolButton")->click();
        auto *liste = w<QListView>("mainTabOptionsModbusSerialPortListView");
        QAbstractItemModel *m = liste->model();
        QStringList noms;
        for (int l = 0; l < m->rowCount(); ++l)
            noms << m->index(l, 0).data().toString();
        QVERIFY(noms.contains(bus->maitre()));
        QCOMPARE(liste->currentIndex().data().toString(), bus->maitre());
        etat().portCom = QStringLiteral("autre");
        QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->currentIndex()).center());
        QCOMPARE(etat().portCom, bus->maitre());
        w("mainTabOptionsModbusConnexionToolButton")->click();
        attendreStatut(10);
        QVERIFY(!w("mainTabOptionsModbusConnexionToolButton")->isChecked());  // green: data flows
        // A second click closes the port: every lamp red.
        w("mainTabOptionsModbusConnexionToolButton")->click();
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(voyant(k), QStringLiteral("rouge"));
    }

    void reponseEnDeuxMorceauxAnalyseeUneFois()
    {
        brancher(script({{"3", telecommande({{"morceaux", 8}, {"orvik", 42}})}}));
        attendreStatut(10);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        cliquerTelecommande(3);
        w("mainTabModbusLectureRegistresToolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("@/FIRMWARE")), 1, attenteMaxMs);
        // Another exchange after it: nothing more came of the split answer.
        cliquerTelecommande(1);
        w("mainTabModbusLectureRegistresToolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("@/FIRMWARE")), 2, attenteMaxMs);
        QCOMPARE(lignes(QStringLiteral("R <- ")), 2);
        QCOMPARE(journal().filter(QStringLiteral("@/FIRMWARE")).first().trimmed(),
                 QStringLiteral("@/FIRMWARE/ORVIK/DECO/PTS/TG/LOOP : 3/V1.2/42/0/0/0/0"));
        QCOMPARE(compteur("mainErreurCrcToolButton"), 0);
        QVERIFY(modbus()->octetsEnAttente().isEmpty());
    }

    void crcFauxCompteUneFois()
    {
        brancher(script({{"5", telecommande({{"crc_faux", true}})}}));
        attendreStatut(9);
        QTRY_COMPARE_WITH_TIMEOUT(compteur("mainErreurCrcToolButton"), 1, attenteMaxMs);  // the status pass
        w("mainErreurCrcToolButton")->click();
        QCOMPARE(compteur("mainErreurCrcToolButton"), 0);
        w<QCheckBox>("mainTabModbusAfficherTramesCheckBox")->setChecked(false);
        w<QCheckBox>("mainTabModbusAfficherTramesErreurCheckBox")->setChecked(true);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        cliquerTelecommande(5);
        w("mainTabModbusLectureRegistresToolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(compteur("mainErreurCrcToolButton"), 1, attenteMaxMs);
        QVERIFY(modbus()->octetsEnAttente().isEmpty());
        // Without "Afficher trames" only the error line is written.
        QCOMPARE(journal().size(), 1);
        QVERIFY(journal().first().startsWith(QLatin1String("Erreur CRC        : 05 03 0E ")));
        // A good answer after it is taken as usual, and the count stays.
        w<QCheckBox>("mainTabModbusAfficherTramesCheckBox")->setChecked(true);
        cliquerTelecommande(1);
        w("mainTabModbusLectureRegistresToolButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("@/FIRMWARE")), 1, attenteMaxMs);
        QCOMPARE(compteur("mainErreurCrcToolButton"), 1);
    }

    // An exception answer is 5 bytes: the answer after it is not swallowed. A valid answer from
    // an address beyond the ten remotes is journaled and applied nowhere.
    void exceptionEtAdresseEtrangere()
    {
        serieCourante();
        brancher(script({{"11", telecommande({{"orvik", 17}, {"comptes", comptes(1, 5, 2, 0)}})}},
                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
        attendreStatut(10);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        envoyer(QStringLiteral("0103000A0010"));  // beyond the remote's registers
        envoyer(QStringLiteral("0203000000 07"));
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("@/FIRMWARE")), 1, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("Exception Modbus : télécommande #1, fonction 3, code 2")), 1,
                                  attenteMaxMs);
        QCOMPARE(compteur("mainErreurCrcToolButton"), 0);
        envoyer(QStringLiteral("0B0300000007"));
        QTRY_COMPARE_WITH_TIMEOUT(lignes(QStringLiteral("adresse 11 hors des télécommandes")), 1, attenteMaxMs);
        QCOMPARE(concurrent(17).TotalPts, 0);
        QCOMPARE(compteur("mainErreurCrcToolButton"), 0);
    }

    void copierEtEffacerLeJournal()
    {
        QClipboard *pressePapier = QGuiApplication::clipboard();
        pressePapier->setText(QStringLiteral("avant"));
        w("mainTabModbusCopierJournalToolButton")->click();
        QCOMPARE(pressePapier->text(), QString());
        brancher(script({}));
        attendreStatut(10);
        w("mainTabModbusCopierJournalToolButton")->click();
        QCOMPARE(pressePapier->text(), journal().join(QLatin1Char('\n')) + QLatin1Char('\n'));
        QVERIFY(journal().size() >= 20);
        auto *vue = w<QListView>("mainTabOptionsModbusReceptionListView");
        QCOMPARE(vue->model()->rowCount(), journal().size());
        QCOMPARE(vue->model()->index(0, 0).data().toString(), journal().first());
        // Half an answer waiting: clearing discards it too.
        QFile loin(bus->esclave());
        QVERIFY(loin.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        QCOMPARE(loin.write(QByteArray::fromHex("0103")), qint64(2));
        QTRY_COMPARE_WITH_TIMEOUT(modbus()->octetsEnAttente(), QByteArray::fromHex("0103"), attenteMaxMs);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        QVERIFY(journal().isEmpty());
        QVERIFY(modbus()->octetsEnAttente().isEmpty());
        QCOMPARE(vue->model()->rowCount(), 0);
        QVERIFY(vue->styleSheet().contains(QLatin1String("border-style:outset")));
    }

    void couleursDuJournal()
    {
        auto *vue = w<QListView>("mainTabOptionsModbusReceptionListView");
        auto *modele = qobject_cast<ModeleTableModbus *>(vue->model());
        QVERIFY(modele);
        for (const char *ligne : {"R <- 10:00:00.000 : 01 03 ", "W -> 10:00:00.000 : 01 03 ",
                                  "     10:00:00.000 : Pas de réponse de la télécommande #3", "Erreur CRC        : 01 ",
                                  "                    @/FIRMWARE/ORVIK/DECO/PTS/TG/LOOP : 1/V1.2/0/0/0/0/0"})
            modele->ajouter(QString::fromUtf8(ligne));
        QAbstractItemModel *m = vue->model();
        const auto couleur = [m](int ligne, int role) { return m->index(ligne, 0).data(role).value<QColor>(); };
        QCOMPARE(couleur(0, Qt::ForegroundRole), QColor(0, 128, 0));
        QCOMPARE(couleur(1, Qt::ForegroundRole), QColor(0, 0, 192));
        QCOMPARE(couleur(2, Qt::ForegroundRole), QColor(255, 0, 0));
        QCOMPARE(couleur(3, Qt::ForegroundRole), QColor(255, 255, 255));
        QCOMPARE(couleur(3, Qt::BackgroundRole), QColor(255, 0, 0));
        QVERIFY(!m->index(4, 0).data(Qt::ForegroundRole).isValid());
        QVERIFY(!m->index(0, 0).data(Qt::BackgroundRole).isValid());
        QVERIFY(!m->headerData(0, Qt::Horizontal).isValid());
    }

    // Write cycles give the remotes the competitors in alphabetical order and 999 to the spare
    // ones; a number a remote already shows is not written again.
    void affectationAlphabetique()
    {
        serieCourante();
        brancher(script({}));
        lancerCycleur();
        const QStringList attendus{"4", "17", "9", "999", "999", "999", "999", "999", "999", "999"};
        QTRY_VERIFY_WITH_TIMEOUT([&] {
            for (int k = 1; k <= 10; ++k)
                if (etiquette(k) != attendus.at(k - 1))
                    return false;
            return true;
        }(), attenteMaxMs);
        QVERIFY(lignes(QStringLiteral("Ecriture numOrvik Téléco. #1")) >= 1);
        QVERIFY(lignes(QStringLiteral("Ecriture Orvik 999 Téléco. #10")) >= 1);
        QVERIFY(journal().filter(QStringLiteral("Ecriture numOrvik Téléco. #1")).first().contains(
            QLatin1String(" : 01 10 00 02 00 01 02 00 04 ")));
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        attendreCycles(2);  // a write cycle lies between two read cycles
        QCOMPARE(lignes(QStringLiteral("Ecriture")), 0);
        QCOMPARE(compteur("mainErreurAbsenceReponseLedToolButton"), 0);
    }

    // The remotes' counts become marks; a remote reporting a number outside the series changes
    // nothing; a silent one is counted, shown red and skipped.
    void notesDesTelecommandes()
    {
        serieCourante();
        brancher(script({{"1", telecommande({{"orvik", 17}, {"comptes", comptes(1, 5, 2, 0)}})},
                         {"2", telecommande({{"orvik", 555}, {"comptes", comptes(1, 9, 9, 9)}})},
                         {"3", telecommande({{"muette", true}})}}));
        lancerCycleur();
        QTRY_COMPARE_WITH_TIMEOUT(concurrent(17).TotalPts, 41, attenteMaxMs);
        QVERIFY(concurrent(17).Decollage);
        QCOMPARE(concurrent(17).TouchAndGo, 2);
        QCOMPARE(concurrent(17).Pylones, 5);
        QCOMPARE(etat().epreuves.at(2).series.at(0).evaluations.first().Orvik, 17);  // reordered by points
        QTRY_VERIFY_WITH_TIMEOUT(compteur("mainErreurAbsenceReponseLedToolButton") >= 1, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(voyant(3), QStringLiteral("rouge"), attenteMaxMs);
        QCOMPARE(etiquette(3), QStringLiteral("---"));
        QVERIFY(lignes(QStringLiteral("Pas de réponse de la télécommande #3")) >= 1);
        // The remotes after the silent one go on answering.
        QTRY_VERIFY_WITH_TIMEOUT(voyant(4) == QStringLiteral("vert") && voyant(10) == QStringLiteral("vert"),
                                 attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(etiquette(2), QStringLiteral("---"), attenteMaxMs);
        QCOMPARE(concurrent(4).TotalPts, 0);
        QCOMPARE(concurrent(9).TotalPts, 0);
        QVERIFY(!concurrent(4).Decollage);
        QCOMPARE(concurrent(17).TotalPts, 41);
    }

    // During the take-off slot, the remotes' marks reach the event screen shown, with nothing
    // else refreshing it.
    void notesDesTelecommandesSurLEcranDEpreuve()
    {
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        ouvrirSerieDeVol();
        w("mainTabEpreuvesEcranEpreuvesToolButton")->click();
        QTableView *table = nullptr;
        for (QWidget *fenetre : QApplication::topLevelWidgets())
            if (fenetre->objectName() == QLatin1String("win3"))
                table = fenetre->findChild<QTableView *>(QStringLiteral("tableView"));
        QVERIFY(table && table->isVisible());
        // The points the screen shows for a competitor (the event's four fit one block).
        const auto points = [table](int orvik) {
            const QAbstractItemModel *m = table->model();
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 1).data().toInt() == orvik)
                    return m->index(r, 3).data().toString();
            return QString();
        };
        QCOMPARE(points(2), QStringLiteral("0"));
        w("mainTabEpreuvesDecollageToolButton")->click();
        brancher(script({{"1", telecommande({{"comptes", comptes(1, 5, 2, 0)}})},
                         {"2", telecommande({{"comptes", comptes(1, 5, 2, 0)}})}}));
        lancerCycleur();
        // Event 2 (Baguettes): 10 + 2 x 3 + 5 x 10.
        QTRY_COMPARE_WITH_TIMEOUT(dansLaSerie(2).TotalPts, 66, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(points(2), QStringLiteral("66"), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(points(1), QStringLiteral("66"), attenteMaxMs);
    }

    // An answer later than the response delay counts as missing for the polling, which moves
    // on, and is applied all the same when it comes.
    void reponseTardiveAppliquee()
    {
        serieCourante();
        brancher(script({{"1", telecommande({{"orvik", 17}, {"comptes", comptes(1, 5, 2, 0)}, {"retard_ms", 900}})}}));
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("Pas de réponse de la télécommande #1")) >= 1, attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(concurrent(17).TotalPts, 41, attenteMaxMs);
        QVERIFY(compteur("mainErreurAbsenceReponseLedToolButton") >= 1);
        QCOMPARE(lignes(QStringLiteral("Pas de réponse de la télécommande #2")), 0);
        QTRY_COMPARE_WITH_TIMEOUT(voyant(2), QStringLiteral("vert"), attenteMaxMs);
    }

    void pauseAChaqueCyclePuisUneReprise()
    {
        serieCourante();
        etat().chronoEcoule = 60000;
        etat().chronoRestant = etat().chronoDuree - 60000;
        brancher(script({}));
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("***** PAUSE *****")) >= 3, attenteMaxMs);
        QVERIFY(journal().filter(QStringLiteral("***** PAUSE *****")).first().contains(
            QLatin1String(" : 00 10 00 01 00 01 02 BC 02 ")));
        w("mainTabEpreuvesChronoStartToolButton")->setChecked(true);  // running again
        attendreCycles(1);
        const int pauses = lignes(QStringLiteral("***** PAUSE *****"));
        attendreCycles(3);
        QCOMPARE(lignes(QStringLiteral("***** RESUME *****")), 1);
        QCOMPARE(lignes(QStringLiteral("***** PAUSE *****")), pauses);
    }

    // Only the take-off that arms the slot resets the remotes; the end of the series comes on
    // the third polling cycle that finds "00:00", once.
    void creneauJusquALaFinParLeTemps()
    {
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        ouvrirSerieDeVol();
        QCOMPARE(etat().modbusInstructions, (QStringList{"00100001000102BC01", "00100001000102BC02"}));
        etat().modbusInstructions.clear();
        w("mainTabEpreuvesDecollageToolButton")->click();
        QCOMPARE(etat().modbusInstructions, QStringList{"00100001000102BC01"});
        w("mainTabEpreuvesChronoStartToolButton")->click();
        QCOMPARE(etat().modbusInstructions.last(), QStringLiteral("00100001000102BC04"));
        w("mainTabEpreuvesDecollageToolButton")->click();  // a second click while the slot runs
        QVERIFY(w("mainTabEpreuvesDecollageToolButton")->isChecked());
        QCOMPARE(etat().modbusInstructions.count(QStringLiteral("00100001000102BC01")), 1);

        brancher(script({}));
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(etat().modbusInstructions.isEmpty(), attenteMaxMs);
        QCOMPARE(lignes(QStringLiteral("***** RESET *****")), 1);
        QCOMPARE(lignes(QStringLiteral("***** RUN *****")), 1);
        attendreCycles(1);
        QVERIFY(!etat().epreuves.at(1).series.at(0).SerieTerminee);
        QCOMPARE(sauvegardes(), 0);

        // The remotes answer and none counted: the end asks, and the operator ends the series.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        horloge->avancer(etat().chronoDuree);
        QTRY_COMPARE_WITH_TIMEOUT(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("00:00"), attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves.at(1).series.at(0).SerieTerminee, attenteMaxMs);
        QVERIFY(questionPosee(questionSansNote()));
        QCOMPARE(sauvegardes(), 1);
        // Later cycles still read "00:00" on the finished series: no second end, no second save
        // (a later save would carry another stamp).
        horloge->avancer(2000);
        attendreCycles(4);
        QCOMPARE(sauvegardes(), 1);
        QVERIFY(QFile::exists(etat().fichierCoupe));
    }

    // START before the write cycle that gives the remotes their competitors: every cycle reads
    // from then on, yet the remotes are written their numbers and read again, and the judges'
    // counts made so far reach the marks before the time limit closes the series.
    void startAvantLesNumerosNotesRecues()
    {
        startAvantLesNumeros();
        horloge->avancer(etat().chronoDuree);  // the time runs out at once
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(etat().serieCouranteOuNul() && etat().serieCouranteOuNul()->SerieTerminee, attenteMaxMs);
        // Event 2 (Baguettes): 10 + 2 x 3 + 5 x 10.
        QCOMPARE(dansLaSerie(4).TotalPts, 66);
        QCOMPARE(dansLaSerie(3).TotalPts, 66);
        QVERIFY(dansLaSerie(4).Decollage && dansLaSerie(3).Decollage);
        QVERIFY(lignes(QStringLiteral("Ecriture numOrvik Téléco. #1")) >= 1);
        QVERIFY(lignes(QStringLiteral("Ecriture numOrvik Téléco. #2")) >= 1);
        QVERIFY(!questionPosee(questionSansNote()));
        QCOMPARE(sauvegardes(), 1);
    }

    // The operator sees which remotes do not show their competitor yet: their labels stand out,
    // START says so on the information line, and each label comes back to normal once its
    // remote answers with its competitor's number.
    void telecommandesSansLeurPiloteMontrees()
    {
        startAvantLesNumeros();
        QCOMPARE(information(), QStringLiteral("START : télécommandes 1, 2 sans leur pilote (numéro en cours d'envoi)"));
        const auto marquee = [&](int k) {
            QLabel *l = w<QLabel>(qPrintable(QStringLiteral("mainTabEpreuvesJuge%1Label").arg(k % 10)));
            return l->styleSheet() == styleEtiquetteSansPilote()
                   && l->toolTip() == QStringLiteral("Ce boîtier n'affiche pas encore le numéro de son pilote");
        };
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(marquee(1) && marquee(2), attenteMaxMs);
        for (int k = 3; k <= 10; ++k)
            QVERIFY2(!marquee(k), qPrintable(QString::number(k)));
        QTRY_VERIFY_WITH_TIMEOUT(etiquette(1) == QStringLiteral("4") && etiquette(2) == QStringLiteral("3"),
                                 attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(!marquee(1) && !marquee(2), attenteMaxMs);
        QVERIFY(w<QLabel>("mainTabEpreuvesJuge1Label")->styleSheet().isEmpty());
        QVERIFY(w<QLabel>("mainTabEpreuvesJuge1Label")->toolTip().isEmpty());
        // With every remote showing its competitor, START says only where the flight stands.
        w("mainTabEpreuvesChronoStartToolButton")->click();  // STOP
        w("mainTabEpreuvesChronoStartToolButton")->click();  // START again
        QVERIFY2(information().startsWith(QStringLiteral("> Épreuve 2 — série 2 : en vol")), qPrintable(information()));
    }

    // A series ending by time while the remotes answer and none brought a take-off or a count
    // is not closed without a word: the operator ends it, or keeps it open for the marks still
    // to come. Without remotes on the bus the end asks nothing.
    void finSansAucuneNote_data()
    {
        QTest::addColumn<bool>("branchees");
        QTest::addColumn<bool>("terminer");
        QTest::addRow("terminer quand même") << true << true;
        QTest::addRow("laisser ouverte") << true << false;
        QTest::addRow("sans télécommandes") << false << true;
    }
    void finSansAucuneNote()
    {
        QFETCH(bool, branchees);
        QFETCH(bool, terminer);
        etat().fichierCoupe = etat().dossierCoupe + QStringLiteral("/Coupe.xml");
        ouvrirSerieDeVol();
        if (branchees) {
            brancher(script({}));
        } else {
            // No port: the marks are typed; the polling goes on, each answer timing out.
            w<QSpinBox>("mainTabOptionsModbusDelaiReponseSpinBox")->setValue(20);
        }
        lancerCycleur();
        if (branchees)
            QTRY_VERIFY_WITH_TIMEOUT(etiquette(1) == QStringLiteral("2") && etiquette(2) == QStringLiteral("1"),
                                     attenteMaxMs);
        w("mainTabEpreuvesDecollageToolButton")->click();
        w("mainTabEpreuvesChronoStartToolButton")->click();
        // Every remote shows its competitor, or (no port) none is awaited.
        QVERIFY2(information().startsWith(QStringLiteral("> Épreuve 2 — série 1 : en vol")), qPrintable(information()));
        if (branchees)
            attendreCycles(1);
        if (branchees)
            BoiteQuestion::repondreDavance(terminer ? BoiteQuestion::Reponse::Oui : BoiteQuestion::Reponse::Non);
        horloge->avancer(etat().chronoDuree);
        QTRY_COMPARE_WITH_TIMEOUT(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("00:00"), attenteMaxMs);
        const Serie &serie = etat().epreuves.at(1).series.at(0);
        if (terminer) {
            QTRY_VERIFY_WITH_TIMEOUT(serie.SerieTerminee, attenteMaxMs);
            QCOMPARE(questionPosee(questionSansNote()), branchees);
            QCOMPARE(sauvegardes(), 1);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(questionPosee(questionSansNote()), attenteMaxMs);
        QVERIFY(information().startsWith(QStringLiteral("> Série laissée ouverte")));
        attendreCycles(2);
        QVERIFY(!serie.SerieTerminee);
        QCOMPARE(sauvegardes(), 0);
        QCOMPARE(texte("mainTabEpreuvesChronoRestantLabel"), QStringLiteral("00:00"));
        // The judge of remote 1 (ALPHA 2) counts now: the open series takes the marks.
        bus->ecrireScript(script({{"1", telecommande({{"comptes", comptes(1, 5, 2, 0)}})}}));
        QTRY_COMPARE_WITH_TIMEOUT(dansLaSerie(2).TotalPts, 66, attenteMaxMs);
        attendreCycles(2);
        QVERIFY(!serie.SerieTerminee);
        questions += BoiteQuestion::historique();
        QCOMPARE(questions.count(questionSansNote()), 1);
    }

    // The operator corrects, in the flight grid, a competitor whose remote is silent while the
    // series flies. The cycles that refresh the grid rewrite its cells in place: his editor, his
    // text and his row stay; what he commits is the competitor's mark, and the rows follow the
    // points again once he has left the grid.
    void saisieDansLaGrilleDeVolPendantLaScrutation()
    {
        QVERIFY(QTest::qWaitForWindowActive(feuille.get(), attenteMaxMs));
        ouvrirSerieDeVol();  // remote 1: ALPHA 2, remote 2: DELTA 1
        brancher(script({{"1", telecommande({{"comptes", comptes(1, 5, 2, 0)}})},
                         {"2", telecommande({{"muette", true}})}}));
        lancerCycleur();
        QTRY_COMPARE_WITH_TIMEOUT(etiquette(1), QStringLiteral("2"), attenteMaxMs);
        w("mainTabEpreuvesDecollageToolButton")->click();
        w("mainTabEpreuvesChronoStartToolButton")->click();
        // Event 2 (Baguettes): 10 + 2 x 3 + 5 x 10.
        QTRY_COMPARE_WITH_TIMEOUT(celluleVol(0, NotesVol::ColTotal), QStringLiteral("66"), attenteMaxMs);
        QCOMPARE(ligneVol(2), 0);
        const int delta = ligneVol(1);
        QCOMPARE(delta, 1);

        QTableView *vue = grilleVol();
        const QModelIndex baguettes = vue->model()->index(delta, NotesVol::ColPremiereSaisie);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(baguettes).center());
        const QPointer<QLineEdit> editeur = qobject_cast<QLineEdit *>(vue->indexWidget(baguettes));
        QVERIFY(editeur);
        editeur->selectAll();
        taper({Qt::Key_9});
        // Remote 1's judge counts one more stick meanwhile.
        bus->ecrireScript(script({{"1", telecommande({{"comptes", comptes(1, 6, 2, 0)}})},
                                  {"2", telecommande({{"muette", true}})}}));
        QTRY_COMPARE_WITH_TIMEOUT(dansLaSerie(2).TotalPts, 76, attenteMaxMs);
        attendreCycles(2);
        QVERIFY2(editeur, "the editor was destroyed by the polling's refresh");
        QCOMPARE(vue->indexWidget(vue->model()->index(delta, NotesVol::ColPremiereSaisie)), editeur.data());
        QCOMPARE(editeur->text(), QStringLiteral("9"));
        QCOMPARE(celluleVol(0, NotesVol::ColTotal), QStringLiteral("76"));
        QCOMPARE(celluleVol(0, NotesVol::ColPremiereSaisie), QStringLiteral("6"));

        taper({Qt::Key_Return});
        QTRY_COMPARE_WITH_TIMEOUT(dansLaSerie(1).Baguettes, 9, attenteMaxMs);
        QCOMPARE(dansLaSerie(1).TotalPts, 90);
        QCOMPARE(celluleVol(delta, NotesVol::ColTotal), QStringLiteral("90"));
        // DELTA leads now; while the operator stays at the grid his row does not move.
        attendreCycles(2);
        QCOMPARE(etat().serieCouranteOuNul()->evaluations.first().Orvik, 1);
        QCOMPARE(ligneVol(1), delta);
        QCOMPARE(vue->currentIndex().row(), delta);
        QCOMPARE(celluleVol(delta, NotesVol::ColPremiereSaisie), QStringLiteral("9"));
        QCOMPARE(dansLaSerie(1).Baguettes, 9);

        // Away from the grid, the next cycle rebuilds it in the order of the points.
        w("mainTabEpreuvesChronoStartToolButton")->setFocus();
        QCOMPARE(QApplication::focusWidget(), w("mainTabEpreuvesChronoStartToolButton"));
        QTRY_COMPARE_WITH_TIMEOUT(ligneVol(1), 0, attenteMaxMs);
        QCOMPARE(celluleVol(0, NotesVol::ColTotal), QStringLiteral("90"));
        QCOMPARE(celluleVol(1, NotesVol::ColTotal), QStringLiteral("76"));
        QCOMPARE(dansLaSerie(1).Baguettes, 9);
    }

    // Two answers to one request (a stray one), and the cycle stopped and restarted while an
    // answer is awaited, never start a second chain of steps: one request at a time, each
    // answered before the next goes out, remotes 1 to 10 in turn.
    void uneSeuleChaineDePas()
    {
        serieCourante();
        etat().chronoEcoule = 1000;  // only read cycles
        etat().chronoRestant = etat().chronoDuree - 1000;
        w("mainTabEpreuvesChronoStartToolButton")->setChecked(true);
        brancher(script({{"2", telecommande({{"double", true}})}}));
        attendreStatut(10);
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        lancerCycleur();
        attendreCycles(1);
        for (int i = 0; i < 5; ++i) {
            auto *arret = w<QCheckBox>("mainTabModbusArretCycleurTramesCheckBox");
            arret->click();
            arret->click();
            QTest::qWait(7);
        }
        w<QAbstractButton>("mainTabModbusEffacerToolButton")->click();
        attendreCycles(3);
        int demandee = 0;  // remote of the request out, 0 once answered
        int suivante = 0;
        int lectures = 0;
        for (const QString &ligne : journal()) {
            if (ligne.startsWith(QLatin1String("W -> ")) && ligne.contains(QLatin1String("Lecture registres"))) {
                const int k = ligne.section(QLatin1Char('#'), 1).toInt();
                QVERIFY2(demandee == 0, qPrintable(QStringLiteral("#%1 avant la réponse de #%2").arg(k).arg(demandee)));
                if (suivante)
                    QCOMPARE(k, suivante);
                suivante = k % 10 + 1;
                demandee = k;
                ++lectures;
            } else if (ligne.startsWith(QLatin1String("R <- ")) && ligne.mid(20, 2).toInt(nullptr, 16) == demandee) {
                demandee = 0;
            }
        }
        QVERIFY(lectures >= 20);
        int reponsesDe2 = 0;
        for (const QString &ligne : journal())
            reponsesDe2 += ligne.startsWith(QLatin1String("R <- ")) && ligne.mid(20).startsWith(QLatin1String("02 03 0E"));
        QVERIFY(reponsesDe2 > lignes(QStringLiteral("Lecture registres Téléco. #2")));
        QCOMPARE(compteur("mainErreurAbsenceReponseLedToolButton"), 0);
    }

    void bruitEtTelecommandeDebranchee()
    {
        serieCourante();
        QJsonObject s = script({{"4", telecommande({{"bruit", "FF00"}})}});
        brancher(s);
        lancerCycleur();
        QTRY_VERIFY_WITH_TIMEOUT(compteur("mainErreurCrcToolButton") >= 1, attenteMaxMs);
        QTRY_VERIFY_WITH_TIMEOUT(voyant(5) == QStringLiteral("vert") && voyant(10) == QStringLiteral("vert"),
                                 attenteMaxMs);
        // Remote 6 unplugged, then plugged back.
        bus->ecrireScript(script({{"4", telecommande({{"bruit", "FF00"}})}}, {1, 2, 3, 4, 5, 7, 8, 9, 10}));
        QTRY_COMPARE_WITH_TIMEOUT(voyant(6), QStringLiteral("rouge"), attenteMaxMs);
        const int absences = compteur("mainErreurAbsenceReponseLedToolButton");
        QVERIFY(absences >= 1);
        bus->ecrireScript(s);
        QTRY_COMPARE_WITH_TIMEOUT(voyant(6), QStringLiteral("vert"), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(voyant(7), QStringLiteral("vert"), attenteMaxMs);
    }

    void adaptateurPerduPuisReconnecte()
    {
        serieCourante();
        const QJsonObject s = script({{"1", telecommande({{"orvik", 17}, {"comptes", comptes(1, 5, 2, 0)}})}});
        brancher(s);
        lancerCycleur();
        QTRY_COMPARE_WITH_TIMEOUT(concurrent(17).TotalPts, 41, attenteMaxMs);
        bus->debrancher();
        QTRY_VERIFY_WITH_TIMEOUT(lignes(QStringLiteral("Erreur port série")) == 1, attenteMaxMs);
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(voyant(k), QStringLiteral("rouge"));
        QVERIFY(!w("mainTabOptionsModbusConnexionToolButton")->isChecked());
        // Polling goes on without a port: the awaited answers time out, the marks stay.
        const int absences = compteur("mainErreurAbsenceReponseLedToolButton");
        QTRY_VERIFY_WITH_TIMEOUT(compteur("mainErreurAbsenceReponseLedToolButton") > absences, attenteMaxMs);
        QCOMPARE(concurrent(17).TotalPts, 41);
        // The adapter back, the button reconnects.
        QVERIFY(bus->demarrer(s));
        w("mainTabOptionsModbusConnexionToolButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(voyant(1) == QStringLiteral("vert") && voyant(10) == QStringLiteral("vert"),
                                 attenteMaxMs);
        QCOMPARE(concurrent(17).TotalPts, 41);
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleModbus)
#include "test_feuille_modbus.moc"
