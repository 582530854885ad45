// The tablets through the main window: its real socket, its sending thread and its one-second
// clock, with the tablet stand-in as the peer on loopback.
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "app/feuille.h"
#include "data/chemins.h"
#include "data/etat.h"
#include "data/fichier_coupe.h"
#include "competition/notes_statique.h"
#include "competition/notes_vol.h"
#include "network/interpreteur_udp.h"
#include "commun/reseau_de_test.h"
#include "network/reseau_udp.h"
#include "settings/parametres.h"
#include "commun/attente_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QHelpEvent>
#include <QPointer>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QUdpSocket>
#include <mutex>

namespace {
// The frames written out field by field, apart from the program's builders.
QString champs(const QStringList &valeurs)
{
    // Every value is followed by ';', the last one too: {"a", "b"} gives "a;b;".
    QString t;
    for (const QString &v : valeurs)
        t += v + QLatin1Char(';');
    return t;
}

// Rebuilds the series frame from etat(): the header, then for each series a block
// "<s>;event;finished;", its competitors and "</s>;". The current event number is repeated in
// every block, so a finished series 2 of event 0 reads "<2>;0;1;".
QString seriesAttendues(const QString &ecoule, const QString &restant)
{
    const EtatCoupe &e = etat();
    QString t = champs({QStringLiteral("<SERIES>"), QString::number(e.epreuveCourante), QString::number(e.serieCourante),
                        e.decollageDonne ? QStringLiteral("1") : QStringLiteral("0"), ecoule, restant});
    const QVector<Serie> &series = e.epreuves.at(e.epreuveCourante).series;
    for (int s = 0; s < series.size(); ++s) {
        t += champs({QStringLiteral("<%1>").arg(s), QString::number(e.epreuveCourante),
                     series[s].SerieTerminee ? QStringLiteral("1") : QStringLiteral("0")});
        for (const Evaluation &ev : series[s].evaluations)
            t += champs({QString::number(ev.Orvik), ev.Nom, ev.Prenom, ev.Club, QString::number(ev.TotalPts),
                         ev.EtatDeVol ? QStringLiteral("1") : QStringLiteral("0")});
        t += QStringLiteral("</%1>;").arg(s);
    }
    return t + QStringLiteral("</SERIES>;");
}

// j is the judge index. The tag is j + 1 and the names come from series j of event 0, so
// listeJuge(0) starts "<1>;".
QString listeJuge(int j)
{
    QString t = QStringLiteral("<%1>;").arg(j + 1);
    for (const Evaluation &ev : etat().epreuves[0].series[j].evaluations)
        t += champs({QString::number(ev.Orvik), ev.Nom, ev.Prenom});
    return t + QStringLiteral("</%1>;").arg(j + 1);
}

// Gradient stops of the judge buttons' style sheets: red once a list is acknowledged, green once
// that series' marks have arrived.
const QString rouge = QStringLiteral("stop: 0 #FFC0C0, stop: 1.0 #FF0000");
const QString vert = QStringLiteral("stop: 0 #E0FFE0, stop: 1.0 #00FF00");
}  // namespace

class TestFeuilleReseau : public BancFeuille {
    Q_OBJECT
    std::unique_ptr<HorlogeManuelleInstallee> horloge;
    std::unique_ptr<TabletteTest> tablette;
    ReseauDeTest net;

    // j is 0-based here, so juge(0) is the button whose text ends in "1".
    QToolButton *juge(int j)
    {
        return enfant<QToolButton>(*feuille, qPrintable(QStringLiteral("mainTabEpreuve1Juge%1ToolButton").arg(j)));
    }
    // The label is shown while a sending is pending and hidden once the frames have left, as
    // listesDesJugesEnAttente checks.
    QLabel *lampe() { return enfant<QLabel>(*feuille, "mainTabOptionsUdpLedVerteLabel"); }
    // One second of the clock, without waiting for it (the real one ticks as well).
    void seconde() { feuille->mainHorlogeSlot(); }
    // Seconds go by until the tablet has a frame equal to `attendue`.
    bool recoit(TabletteTest &t, const QString &attendue)
    {
        // TabletteTest::attendre looks through every datagram received so far, so an identical
        // frame that arrived before this tick also satisfies the wait.
        const QByteArray octets = attendue.toUtf8();
        seconde();
        return t.attendre([&](const QByteArray &recue) { return recue == octets; });
    }
    // The sending thread takes answers from acquittementsNotations, so the count is read under the
    // same mutex.
    int reponsesEnAttente()
    {
        std::lock_guard<VerrouReseau> verrou(etat().mutexTrameUdp);
        return etat().acquittementsNotations.size();
    }
    // A datagram that leaves a visible trace, so that the ones sent before it are known handled
    // (datagrams from one sender arrive in order on loopback).
    void temoin(int j)
    {
        // The numbers used (7, 8, 9) lie beyond the four series, so they are easy to tell apart
        // from the acknowledgments under test.
        tablette->commande(QStringLiteral("acq %1").arg(j));
        QTRY_VERIFY_WITH_TIMEOUT(etat().seriesAcquittees.contains(j), attenteMaxMs);
    }
    QString fichierNotes(const QList<QStringList> &lignes)
    {
        // The file goes in the test's fresh documents folder, and Truncate removes the rows of any
        // earlier call. Its path is handed to the tablet process in a "notes j path" command.
        const QString chemin = documents->filePath(QStringLiteral("notes.txt"));
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("# Orvik;Nom;Prénom;Total;11 critères\n");
        for (const QStringList &l : lignes)
            f.write(l.join(QLatin1Char(';')).toUtf8() + '\n');
        return chemin;
    }
    QStringList ligneNotes(const Evaluation &ev, int critere)
    {
        // The total is critere × 11 because all 11 criteria get the same mark: critere 2 gives 22.
        QStringList l{QString::number(ev.Orvik), ev.Nom, ev.Prenom, QString::number(critere * 11)};
        for (int k = 0; k < 11; ++k)
            l << QString::number(critere);
        return l;
    }
    QTableView *grilleStatique() { return enfant<QTableView>(*feuille, "mainTabEpreuve1TableView"); }
    QString cellule(int ligne, int colonne) { return grilleStatique()->model()->index(ligne, colonne).data().toString(); }
    // The operator's keys, each to the widget that has the focus, as the keyboard gives them.
    void taper(const QList<Qt::Key> &touches)
    {
        for (Qt::Key touche : touches) {
            // The focus widget is looked up again for each key, so a Tab moves the next keys to
            // the following editor.
            QWidget *focus = QApplication::focusWidget();
            QVERIFY(focus);
            QTest::keyClick(focus, touche);
        }
    }
    // The operator clicks a cell of the static grid: its editor opens, its text selected.
    QPointer<QLineEdit> editerStatique(int ligne, int colonne)
    {
        QTableView *vue = grilleStatique();
        const QModelIndex index = vue->model()->index(ligne, colonne);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(index).center());
        // The result is null when the click opened no line editor. Selecting its text makes the
        // next key replace what the cell held.
        auto *editeur = qobject_cast<QLineEdit *>(vue->indexWidget(index));
        if (editeur)
            editeur->selectAll();
        return editeur;
    }
    const Evaluation *evaluation(int serie, int orvik)
    {
        // The pointer refers into the live state, so the tests look it up again after each change
        // instead of keeping it.
        for (const Evaluation &ev : etat().epreuves[0].series[serie].evaluations)
            if (ev.Orvik == orvik)
                return &ev;
        return nullptr;
    }
    QString arrivee(int serie)
    {
        // %1 appears twice, so the series number is also the judge number: arrivee(2) reads "juge
        // 3 … série 3".
        return QStringLiteral("14:03 : Notes du juge %1 reçues pour la série %1\n> Fichier enregistré ...").arg(serie + 1);
    }

    void ouvrirVol(int epreuve)
    {
        EtatCoupe &e = etat();
        // The flight events get the competitors of event 1. For epreuve 1 this copies the series
        // onto themselves.
        e.epreuves[epreuve].series = e.epreuves[1].series;
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        arbre()->expandAll();
        // Opening the series through the tree makes it the current one, as the two checks below
        // confirm.
        ouvrir(itemSerie(epreuve, 0));
        QCOMPARE(e.epreuveCourante, epreuve);
        QCOMPARE(e.serieCourante, 0);
    }

private slots:
    void init()
    {
        // The manual clock is installed before the window exists, so the window's timing reads it.
        horloge = std::make_unique<HorlogeManuelleInstallee>();
        nouveauxDocuments();
        // A fresh subnet and port for each test function, checked free at hosts 1 to 9, so no
        // datagram from an earlier test reaches this window.
        net = ReseauDeTest::choisir();
        QVERIFY(parametrerTablettes(net));
        feuille = std::make_unique<Feuille>();
        feuille->show();
        // Twelve competitors, each in the same club with an accented name, so the frames carry
        // non-ASCII text. They must form four series of three, as checked below.
        QVector<Participant> inscrits = ::inscrits({"LAMBERT", "ARNAUD", "DUMAS", "BERGER", "COLIN", "FAURE", "GIRARD",
                                                    "HENRY", "IBERT", "JOLY", "KLEIN", "MOREL"},
                                                   3, 101, QStringLiteral("Zoé"));
        for (Participant &p : inscrits)
            p.Club = QStringLiteral("Aéro-club");
        demarrerAvec(inscrits);
        QCOMPARE(etat().epreuveCourante, 0);
        QCOMPARE(etat().serieCourante, 0);
        QCOMPARE(etat().epreuves[0].series.size(), 4);
        // The tablet process sits on host 2 and sends to host 1, the window's address. The window
        // only learns of it once a datagram arrives, hence the wait on adressesIpClients.
        tablette = std::make_unique<TabletteTest>(net.ip(2), net.port, net.ip(1));
        QVERIFY(tablette->pret());
        QTRY_VERIFY_WITH_TIMEOUT(etat().adressesIpClients.contains(net.ip(2)), attenteMaxMs);
        QCOMPARE(information(), QStringLiteral("> [%1] connecté").arg(net.ip(2)));
    }
    void cleanup()
    {
        // The tablet goes first, so its destructor stops the process while the window still
        // listens. The clock goes last, after the window that reads it.
        tablette.reset();
        feuille.reset();
        horloge.reset();
    }

    void listesDesJugesEnAttente()
    {
        juge(0)->setChecked(true);
        juge(2)->setChecked(true);
        const QString attendue = QStringLiteral("<EPREUVE1>;") + listeJuge(0) + listeJuge(2)
                                 + QStringLiteral("</EPREUVE1>;") + seriesAttendues(ecoule(), restant());
        // Guards the expected text itself: judge 1's list names series 0's competitors in order,
        // starting with Orvik 102.
        QVERIFY(attendue.startsWith(QStringLiteral("<EPREUVE1>;<1>;102;ARNAUD;Zoé;")));
        seconde();
        // After the tick a checked judge's button hides its number while the list waits to be
        // sent. An unchecked one keeps "2".
        QCOMPARE(juge(0)->text(), QStringLiteral("Juge\n "));
        QCOMPARE(juge(1)->text(), QStringLiteral("Juge\n2"));
        QCOMPARE(juge(2)->text(), QStringLiteral("Juge\n "));
        QVERIFY(!lampe()->isHidden());
        QVERIFY(recoit(*tablette, attendue));
        QTRY_VERIFY_WITH_TIMEOUT(lampe()->isHidden(), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(juge(0)->text(), QStringLiteral("Juge\n1"), attenteMaxMs);
        QTRY_COMPARE_WITH_TIMEOUT(juge(2)->text(), QStringLiteral("Juge\n3"), attenteMaxMs);

        // No judge checked: the tags with nothing between.
        juge(0)->setChecked(false);
        juge(2)->setChecked(false);
        QVERIFY(recoit(*tablette, QStringLiteral("<EPREUVE1>;</EPREUVE1>;") + seriesAttendues(ecoule(), restant())));
    }

    void acquittementPuisNotesPuisClic()
    {
        juge(0)->setChecked(true);
        juge(2)->setChecked(true);
        // Index 2 is judge 3. The acknowledgment turns the button red, and its checked state keeps
        // a yellow gradient.
        tablette->commande(QStringLiteral("acq 2"));
        QTRY_COMPARE_WITH_TIMEOUT(etat().seriesAcquittees, QList<int>{2}, attenteMaxMs);
        QVERIFY(juge(2)->styleSheet().startsWith(QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + rouge));
        QVERIFY(juge(2)->styleSheet().contains(QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #FFFFE0, stop: 1.0 #FFFF00)")));
        // The acknowledged list is no longer sent.
        QVERIFY(recoit(*tablette, QStringLiteral("<EPREUVE1>;") + listeJuge(0) + QStringLiteral("</EPREUVE1>;")
                                      + seriesAttendues(ecoule(), restant())));
        // A second acknowledgment of 2 is not added again: after the marker the list holds {2, 7}.
        tablette->commande(QStringLiteral("acq 2"));
        temoin(7);
        QCOMPARE(etat().seriesAcquittees, (QList<int>{2, 7}));

        // Marks of the same judge.
        QList<QStringList> lignes;
        for (const Evaluation &ev : etat().epreuves[0].series[2].evaluations)
            lignes << ligneNotes(ev, 1);
        // The marks for an acknowledged series finish it and leave the acknowledgment in place.
        tablette->commande(QStringLiteral("notes 2 ") + fichierNotes(lignes));
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves[0].series[2].SerieTerminee, attenteMaxMs);
        QVERIFY(etat().seriesAcquittees.contains(2));

        // The operator sends the list again: one click, and the judge is out of the list entirely.
        juge(2)->setChecked(false);
        juge(2)->click();
        QVERIFY(juge(2)->isChecked());
        QVERIFY(!etat().seriesAcquittees.contains(2));
        QCOMPARE(etat().serieCourante, 2);
        // The three answers go first, then the lists, judge 3's among them.
        const QString listes = QStringLiteral("<EPREUVE1>;") + listeJuge(0) + listeJuge(2) + QStringLiteral("</EPREUVE1>;")
                               + seriesAttendues(ecoule(), restant());
        QVERIFY(recoit(*tablette, listes));
    }

    void notesEnregistreesRepondues()
    {
        // The order before the marks, used to name the competitors after the series is reordered.
        const QVector<Evaluation> avant = etat().epreuves[0].series[2].evaluations;
        QCOMPARE(avant.size(), 3);
        // Marks 1, 2 and 0 on every criterion give totals of 11, 22 and 0.
        tablette->commande(QStringLiteral("notes 2 ")
                           + fichierNotes({ligneNotes(avant[0], 1), ligneNotes(avant[1], 2), ligneNotes(avant[2], 0)}));
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves[0].series[2].SerieTerminee, attenteMaxMs);
        // Frames counted before the answers start, so only the ones sent after the marks are
        // examined.
        const int vuesAvant = tablette->trames().size();
        // The operator's series stays: the marks went to theirs.
        QCOMPARE(etat().serieCourante, 0);
        QCOMPARE(etat().seriesAcquittees, QList<int>{2});
        QVERIFY(juge(2)->styleSheet().startsWith(QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + vert));
        QVERIFY(juge(2)->styleSheet().contains(QStringLiteral("QToolButton:checked { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + vert));
        const Serie serie = etat().epreuves[0].series[2];
        // Reordered by points: the competitor marked 2 everywhere leads with 22.
        QCOMPARE(serie.evaluations[0].Orvik, avant[1].Orvik);
        QCOMPARE(serie.evaluations[0].TotalPts, 22);
        QCOMPARE(serie.evaluations[0].Critere11, 2);
        QCOMPARE(information(), arrivee(2));
        CoupeLue lue;
        QCOMPARE(lireFichierCoupe(etat().fichierCoupe, lue), ResultatLecture::Lu);
        QVERIFY(lue.epreuves[0].series[2] == serie);
        // Saving the marks leaves exactly one backup file in the cup's backup folder.
        QCOMPARE(QDir(dossierBackup(etat().dossierCoupe)).entryList(QDir::Files).size(), 1);

        // Three answers, each with the series frame, one a second, then the lists again.
        const QString series = seriesAttendues(ecoule(), restant());
        // "NOTATIONS_ACQ_3" names judge 3 (series index 2). Each answer carries the series frame
        // as built at the moment of sending.
        const QByteArray reponse = (QStringLiteral("NOTATIONS_ACQ_3") + series).toUtf8();
        QVERIFY(recoit(*tablette, QStringLiteral("<EPREUVE1>;</EPREUVE1>;") + series));
        QList<QByteArray> apres = tablette->trames().mid(vuesAvant);
        QCOMPARE(apres.count(reponse), 3);
        for (const QByteArray &t : apres)
            QVERIFY2(t == reponse || t.startsWith("<EPREUVE1>;"), t.left(60).constData());
        // The loop stops at the last answer. "<2>;0;1;" is series 2 of event 0 marked finished, so
        // a list frame before that point must predate the marks.
        const int derniereReponse = apres.lastIndexOf(reponse);
        // A frame built once the marks were in shows series 3 finished: none goes before the
        // last answer.
        for (int i = 0; i < derniereReponse; ++i)
            QVERIFY(apres.at(i) == reponse || !apres.at(i).contains("<2>;0;1;"));
        // All three answers were sent, so none is left queued.
        QCOMPARE(reponsesEnAttente(), 0);
    }

    void reponsesGardeesSansSerie()
    {
        {
            std::lock_guard<VerrouReseau> verrou(etat().mutexTrameUdp);
            // Two answers are queued by hand under the mutex the sending thread uses.
            etat().acquittementsNotations = QStringList(QStringLiteral("NOTATIONS_ACQ_2")) << QStringLiteral("NOTATIONS_ACQ_2");
        }
        // With no current series the three ticks send nothing and both answers stay queued. The
        // short wait gives the sending thread time to act, if it were going to.
        etat().serieCourante = -1;
        for (int i = 0; i < 3; ++i)
            seconde();
        QTest::qWait(100);
        QCOMPARE(reponsesEnAttente(), 2);
        etat().serieCourante = 0;
        // Back on series 0 the answers leave together with the series frame of that series.
        const QByteArray reponse = (QStringLiteral("NOTATIONS_ACQ_2") + seriesAttendues(ecoule(), restant())).toUtf8();
        QVERIFY(recoit(*tablette, QStringLiteral("<EPREUVE1>;</EPREUVE1>;") + seriesAttendues(ecoule(), restant())));
        QCOMPARE(tablette->trames().count(reponse), 2);
        for (const QByteArray &t : tablette->trames())
            QVERIFY2(!t.startsWith("<EPREUVE1>;") || t.contains("<SERIES>;0;0;"), t.left(60).constData());
    }

    // The traffic pictures of the Events tab say what they are when the pointer rests on
    // them: the widget under the pointer is the picture itself, and its tooltip shows.
    void bullesDesTrames_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("bulle");
        QTest::addRow("émission") << QStringLiteral("mainTabEpreuvesUdpOutLabel") << QStringLiteral("Emission d'une trame");
        QTest::addRow("réception") << QStringLiteral("mainTabEpreuvesUdpInLabel") << QStringLiteral("Réception d'une trame");
    }
    void bullesDesTrames()
    {
        QFETCH(QString, nom);
        QFETCH(QString, bulle);
        // The processEvents call lets the tab switch lay out the labels before their positions are
        // read.
        montrerOnglet("mainTabEpreuves");
        QCoreApplication::processEvents();
        auto *image = enfant<QLabel>(*feuille, qPrintable(nom));
        QVERIFY(image->isVisible());
        QVERIFY(!image->pixmap(Qt::ReturnByValue).isNull());
        const QPoint dansFenetre = image->mapTo(feuille.get(), image->rect().center());
        // childAt checks that no other widget covers the picture at its centre, or the tooltip
        // would belong to that widget.
        QWidget *sousPointeur = feuille->childAt(dansFenetre);
        QVERIFY2(sousPointeur == image, qPrintable(sousPointeur ? sousPointeur->objectName() : QStringLiteral("rien")));
        QToolTip::hideText();
        // The help event is sent straight to the widget, with its local and global positions,
        // instead of waiting for the pointer-rest timer.
        QHelpEvent survol(QEvent::ToolTip, sousPointeur->mapFrom(feuille.get(), dansFenetre), feuille->mapToGlobal(dansFenetre));
        QApplication::sendEvent(sousPointeur, &survol);
        QCOMPARE(QToolTip::text(), bulle);
        QToolTip::hideText();
    }

    // A judge's device other than a tablet on the network (its frames reach the window by
    // another way) goes through the same interpreter: same buttons, marks, answers and saving,
    // named by its own identity, and never taken for a destination of the UDP frames.
    void trameDUneAutreSource()
    {
        const QString telephone = QStringLiteral("téléphone du juge 2");
        // ACQ_1 acknowledges series 1, judge 2's list, and turns that button red.
        feuille->trameJugeRecue("ACQ_1", telephone);
        QCOMPARE(etat().seriesAcquittees, QList<int>{1});
        QVERIFY(juge(1)->styleSheet().startsWith(QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + rouge));

        const QVector<Evaluation> avant = etat().epreuves[0].series[1].evaluations;
        QByteArray notes = "<NOTATION_1>;";
        for (int i = 0; i < avant.size(); ++i) {
            // Competitor i gets mark i + 1 on every criterion and a total of 11 × (i + 1), so the
            // last one leads.
            notes += QByteArray::number(avant[i].Orvik) + ";A;B;" + QByteArray::number(11 * (i + 1));
            for (int k = 0; k < 11; ++k)
                notes += ';' + QByteArray::number(i + 1);
            notes += ';';
        }
        feuille->trameJugeRecue(notes + "</NOTATION>;", telephone);
        const Serie &serie = etat().epreuves[0].series[1];
        QVERIFY(serie.SerieTerminee);
        QCOMPARE(serie.evaluations[0].Orvik, avant.last().Orvik);
        // The leading total is 11 times the number of competitors. For three it is 33.
        QCOMPARE(serie.evaluations[0].TotalPts, 11 * int(avant.size()));
        QCOMPARE(etat().serieCourante, 0);
        QVERIFY(juge(1)->styleSheet().startsWith(QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + vert));
        // The three answers are queued for the UDP clients, even though the marks came by the
        // other path.
        QCOMPARE(reponsesEnAttente(), 3);
        QCOMPARE(information(), arrivee(1));
        CoupeLue lue;
        QCOMPARE(lireFichierCoupe(etat().fichierCoupe, lue), ResultatLecture::Lu);
        QVERIFY(lue.epreuves[0].series[1] == serie);

        ouvrirVol(2);
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        QVERIFY(etat().decollageDonne);
        // The frame with 0000 gets the password error and leaves the chronometer stopped. The next
        // frame starts it.
        feuille->trameJugeRecue("<CHRONO_START_0000>", telephone);
        QCOMPARE(information(), QStringLiteral("> [%1] : START - ERREUR du MdP !").arg(telephone));
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        feuille->trameJugeRecue("<CHRONO_START_8062>", telephone);
        QCOMPARE(information(), QStringLiteral("> [%1] : START chrono").arg(telephone));
        QVERIFY(bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        // The device's identity never joins the UDP destinations: host 2 alone remains.
        QCOMPARE(etat().adressesIpClients, QStringList{net.ip(2)});
    }

    // The operator types series 1's marks by hand when series 3's arrive from a tablet: the
    // marks go to series 3, and his grid, his editor and his next keys stay in series 1.
    void saisieGardeeQuandDesNotesArrivent()
    {
        // Key clicks need the active window so the focus widget receives them.
        QVERIFY(QTest::qWaitForWindowActive(feuille.get(), attenteMaxMs));
        ouvrir(itemSerie(0, 0));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuve1PageWidget"));
        const int orvik = etat().epreuves[0].series[0].evaluations[0].Orvik;
        QCOMPARE(cellule(0, NotesStatique::ColOrvik), QString::number(orvik));
        // The operator has typed "1" in criterion 1 of the first row of series 0, and the edit is
        // still open.
        const QPointer<QLineEdit> editeur = editerStatique(0, NotesStatique::ColCritere1);
        QVERIFY(editeur);
        taper({Qt::Key_1});
        QCOMPARE(editeur->text(), QStringLiteral("1"));

        QList<QStringList> lignes;
        for (const Evaluation &ev : etat().epreuves[0].series[2].evaluations)
            lignes << ligneNotes(ev, 2);
        // Every criterion is 2, so every total in series 2 becomes 22.
        tablette->commande(QStringLiteral("notes 2 ") + fichierNotes(lignes));
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves[0].series[2].SerieTerminee, attenteMaxMs);
        const Serie recue = etat().epreuves[0].series[2];
        for (const Evaluation &ev : recue.evaluations)
            QCOMPARE(ev.TotalPts, 22);

        // Nothing moved under the operator; the arrival shows on the judge's button and the line.
        QVERIFY(editeur);
        // The same editor, not a new one, is still in place on the same cell.
        QCOMPARE(grilleStatique()->indexWidget(grilleStatique()->model()->index(0, NotesStatique::ColCritere1)),
                 editeur.data());
        QCOMPARE(editeur->text(), QStringLiteral("1"));
        QCOMPARE(cellule(0, NotesStatique::ColOrvik), QString::number(orvik));
        QCOMPARE(etat().serieCourante, 0);
        QCOMPARE(arbre()->currentIndex(), itemSerie(0, 0));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuve1PageWidget"));
        QVERIFY(juge(2)->styleSheet().startsWith(QStringLiteral("QToolButton { background:qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, ") + vert));
        QCOMPARE(information(), arrivee(2));

        // He goes on: the keys of the operator, then Enter.
        taper({Qt::Key_Tab, Qt::Key_3, Qt::Key_Tab, Qt::Key_1, Qt::Key_Tab, Qt::Key_3, Qt::Key_Tab, Qt::Key_1,
               Qt::Key_Return});
        // Criterion 5 is the last key typed before Return, so waiting for it waits for the whole
        // commit.
        QTRY_COMPARE_WITH_TIMEOUT(evaluation(0, orvik)->Critere5, 1, attenteMaxMs);
        const Evaluation *tapee = evaluation(0, orvik);
        QCOMPARE((QList<int>{tapee->Critere1, tapee->Critere2, tapee->Critere3, tapee->Critere4, tapee->Critere5}),
                 (QList<int>{1, 3, 1, 3, 1}));
        // 1 + 3 + 1 + 3 + 1 = 9, with the other six criteria left at zero.
        QCOMPARE(tapee->TotalPts, 9);
        QCOMPARE(cellule(0, NotesStatique::ColTotal), QStringLiteral("9"));
        // Typing in series 0 left the received series 2 exactly as it arrived.
        QVERIFY(etat().epreuves[0].series[2] == recue);
        QCOMPARE(etat().serieCourante, 0);

        // And the next save writes both as they are.
        bouton("mainTabEpreuvesSaveToolButton")->click();
        CoupeLue lue;
        QCOMPARE(lireFichierCoupe(etat().fichierCoupe, lue), ResultatLecture::Lu);
        QVERIFY(lue.epreuves[0].series[2] == recue);
        QVERIFY(lue.epreuves[0].series[0] == etat().epreuves[0].series[0]);
    }

    // Marks for the very series the grid shows. While the operator is at the grid the other
    // cells take the tablet's marks in place and the cell he types keeps his text: committed,
    // it is the later word; cancelled, the tablet's mark shows. Away from the grid, it is
    // rebuilt in the order of the points.
    void notesDeLaSerieEnSaisie_data()
    {
        QTest::addColumn<bool>("enSaisie");
        // The end key is ignored in the row where enSaisie is false.
        QTest::addColumn<int>("fin");  // the key that ends the edit
        // The criterion-4 value the first competitor ends with: 3 when the typed value is
        // committed, 1 when it is cancelled or never typed.
        QTest::addColumn<int>("critere4");
        QTest::addRow("saisie validée") << true << int(Qt::Key_Return) << 3;
        QTest::addRow("saisie annulée") << true << int(Qt::Key_Escape) << 1;
        QTest::addRow("hors de la grille") << false << 0 << 1;
    }
    void notesDeLaSerieEnSaisie()
    {
        QFETCH(bool, enSaisie);
        QFETCH(int, fin);
        QFETCH(int, critere4);
        QVERIFY(QTest::qWaitForWindowActive(feuille.get(), attenteMaxMs));
        // Series 2 is opened, so the grid shows the very series the tablet will mark.
        ouvrir(itemSerie(0, 2));
        const QVector<Evaluation> avant = etat().epreuves[0].series[2].evaluations;
        const int premier = avant[0].Orvik;
        QPointer<QLineEdit> editeur;
        if (enSaisie) {
            editeur = editerStatique(0, NotesStatique::ColCritere4);
            QVERIFY(editeur);
            taper({Qt::Key_3});
        } else {
            arbre()->setFocus();
        }

        // Every criterion 1, but the last competitor 2 everywhere: he leads on points.
        QList<QStringList> lignes;
        for (int i = 0; i < avant.size(); ++i)
            lignes << ligneNotes(avant[i], i + 1 == avant.size() ? 2 : 1);
        tablette->commande(QStringLiteral("notes 2 ") + fichierNotes(lignes));
        QTRY_VERIFY_WITH_TIMEOUT(etat().epreuves[0].series[2].SerieTerminee, attenteMaxMs);
        // The state holds the tablet's 1 at once, even while the editor shows 3.
        QCOMPARE(evaluation(2, premier)->Critere4, 1);
        if (!enSaisie) {
            // Away from the grid the rows are rebuilt by points, so the last competitor moves to
            // the top.
            QCOMPARE(cellule(0, NotesStatique::ColOrvik), QString::number(avant.last().Orvik));
            QCOMPARE(cellule(0, NotesStatique::ColTotal), QStringLiteral("22"));
            QCOMPARE(cellule(1, NotesStatique::ColTotal), QStringLiteral("11"));
            QCOMPARE(information(), arrivee(2));
            return;
        }
        // The rows stay where the operator sees them; his cell keeps what he typed.
        QVERIFY(editeur);
        QCOMPARE(editeur->text(), QStringLiteral("3"));
        // During the edit the rows keep their order, and the first row's other cells already show
        // the tablet's marks.
        QCOMPARE(cellule(0, NotesStatique::ColOrvik), QString::number(premier));
        QCOMPARE(cellule(0, NotesStatique::ColCritere1), QStringLiteral("1"));
        QCOMPARE(cellule(0, NotesStatique::ColTotal), QStringLiteral("11"));
        QCOMPARE(cellule(int(avant.size()) - 1, NotesStatique::ColTotal), QStringLiteral("22"));
        QCOMPARE(etat().serieCourante, 2);
        QCOMPARE(information(), arrivee(2));

        taper({Qt::Key(fin)});
        QTRY_VERIFY_WITH_TIMEOUT(!editeur || !editeur->isVisible(), attenteMaxMs);
        QCOMPARE(evaluation(2, premier)->Critere4, critere4);
        // 11 − 1 + critere4: committing 3 gives 13, cancelling leaves 11.
        QCOMPARE(evaluation(2, premier)->TotalPts, 10 + critere4);
        QCOMPARE(cellule(0, NotesStatique::ColCritere4), QString::number(critere4));
        QCOMPARE(cellule(0, NotesStatique::ColTotal), QString::number(10 + critere4));
        for (int i = 1; i < avant.size(); ++i)
            QCOMPARE(evaluation(2, avant[i].Orvik)->TotalPts, i + 1 == avant.size() ? 22 : 11);
    }

    // The flight events take only the chronometer from the tablets: its commands change neither
    // the series nor the grid being typed.
    void chronoDesTablettesPendantLaSaisie()
    {
        QVERIFY(QTest::qWaitForWindowActive(feuille.get(), attenteMaxMs));
        ouvrirVol(1);
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        auto *vue = enfant<QTableView>(*feuille, "mainTabEpreuvesTableView");
        // Row 1's first entry column, whose value lands in Baguettes, as the final check shows.
        const QModelIndex baguettes = vue->model()->index(1, NotesVol::ColPremiereSaisie);
        const int orvik = vue->model()->index(1, NotesVol::ColOrvik).data().toInt();
        QVERIFY(orvik > 0);
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(baguettes).center());
        const QPointer<QLineEdit> editeur = qobject_cast<QLineEdit *>(vue->indexWidget(baguettes));
        QVERIFY(editeur);
        editeur->selectAll();
        taper({Qt::Key_2});
        const QString adresse = net.ip(2);
        tablette->commande(QStringLiteral("chrono START"));
        // START and STOP each change only the chronometer button, and RESET only the information
        // line.
        QTRY_VERIFY_WITH_TIMEOUT(bouton("mainTabEpreuvesChronoStartToolButton")->isChecked(), attenteMaxMs);
        tablette->commande(QStringLiteral("chrono STOP"));
        QTRY_VERIFY_WITH_TIMEOUT(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked(), attenteMaxMs);
        tablette->commande(QStringLiteral("chrono RESET"));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> [%1] : RESET chrono").arg(adresse), attenteMaxMs);
        // RESET presses the reset button briefly, so the wait is for it to come back up.
        QTRY_VERIFY_WITH_TIMEOUT(!bouton("mainTabEpreuvesChronoResetToolButton")->isDown(), attenteMaxMs);
        QCOMPARE(etat().epreuveCourante, 1);
        QCOMPARE(etat().serieCourante, 0);
        QVERIFY(editeur);
        QCOMPARE(vue->indexWidget(baguettes), editeur.data());
        // Focus and typed text must survive the tablet commands, so the Return below commits "2".
        QCOMPARE(QApplication::focusWidget(), editeur.data());
        QCOMPARE(editeur->text(), QStringLiteral("2"));
        taper({Qt::Key_Return});
        const auto baguettesDe = [&] {
            for (const Evaluation &ev : etat().epreuves[1].series[0].evaluations)
                if (ev.Orvik == orvik)
                    return ev.Baguettes;
            return -1;
        };
        QTRY_COMPARE_WITH_TIMEOUT(baguettesDe(), 2, attenteMaxMs);
    }

    void notesRefusees_data()
    {
        QTest::addColumn<QString>("datagramme");
        QTest::addColumn<bool>("terminee");
        QTest::addColumn<QString>("message");
        // A full entry has 15 fields: Orvik, two names, the total 5 and eleven criteria.
        const QString entree = QStringLiteral("101;A;B;5;1;1;1;1;1;0;0;0;0;0;0;");
        QTest::addRow("sans fin") << QStringLiteral("<NOTATION_0>;") + entree << false << QStringLiteral("[témoin]");
        // Counting both tags there are only 15 fields here, with 9 criteria instead of 11 and no
        // trailing ';'.
        QTest::addRow("15 champs en tout") << QStringLiteral("<NOTATION_0>;101;A;B;5;1;1;1;1;1;0;0;0;0;</NOTATION>")
                                           << false << QStringLiteral("[témoin]");
        // 40 names a series that does not exist, and the line says so.
        QTest::addRow("série absente") << QStringLiteral("<NOTATION_40>;") + entree + QStringLiteral("</NOTATION>;")
                                       << false << QStringLiteral("14:03 : Réception de la série [40] absente !");
        // With the whole event finished, marks for it are refused with their own message.
        QTest::addRow("épreuve terminée") << QStringLiteral("<NOTATION_0>;") + entree + QStringLiteral("</NOTATION>;")
                                          << true << QStringLiteral("14:03 : Réception de notations !");
    }
    void notesRefusees()
    {
        QFETCH(QString, datagramme);
        QFETCH(bool, terminee);
        QFETCH(QString, message);
        if (terminee) {
            for (Serie &s : etat().epreuves[0].series)
                s.SerieTerminee = true;
            feuille->actualiserEtatEpreuves();
            feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
            QVERIFY(etat().epreuves[0].EpreuveTerminee);
            // A finished event still has a current series. It must stay 1 after the refused marks.
            etat().serieCourante = 1;
        }
        const QVector<Epreuve> avant = etat().epreuves;
        // The marker shows in the information line unless the datagram reports something.
        feuille->udpReceptionMessageSlot(QStringLiteral("[témoin]"));
        tablette->commande(QStringLiteral("texte ") + datagramme);
        // The acknowledgment of 9 arrives after the datagram under test, so that datagram has been
        // handled by now.
        temoin(9);
        QCOMPARE(information(), message);
        QVERIFY(etat().epreuves == avant);
        QCOMPARE(etat().serieCourante, terminee ? 1 : 0);
        QCOMPARE(reponsesEnAttente(), 0);
        // A refused datagram writes no cup file.
        QVERIFY(!QFile::exists(etat().fichierCoupe));
    }

    void chronoDesTablettes()
    {
        ouvrirVol(1);
        // Outside a flight event nothing happens; in event 1 a RESET is ignored.
        ouvrir(itemSerie(0, 0));
        feuille->udpReceptionMessageSlot(QStringLiteral("[témoin]"));
        tablette->commande(QStringLiteral("chrono RESET"));
        temoin(8);
        QCOMPARE(information(), QStringLiteral("[témoin]"));

        // The takeoff is given in event 1 before any chronometer command there.
        ouvrir(itemSerie(1, 0));
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        QVERIFY(etat().decollageDonne);
        const QString adresse = net.ip(2);
        // A STOP while the chronometer is not running: the message, nothing else.
        tablette->commande(QStringLiteral("chrono STOP"));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> [%1] : STOP chrono").arg(adresse), attenteMaxMs);
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());

        // "=8063" is the tablet's password argument. A wrong one only brings the error message.
        tablette->commande(QStringLiteral("chrono START =8063"));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> [%1] : START - ERREUR du MdP !").arg(adresse),
                                  attenteMaxMs);
        QVERIFY(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        tablette->commande(QStringLiteral("chrono START"));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> [%1] : START chrono").arg(adresse), attenteMaxMs);
        QVERIFY(bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        QCOMPARE(bouton("mainTabEpreuvesChronoStartToolButton")->text(), QStringLiteral("  STOP"));
        // 61000 ms on the manual clock read as "01:01".
        horloge->avancer(61000);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:01"), attenteMaxMs);

        tablette->commande(QStringLiteral("chrono STOP"));
        QTRY_VERIFY_WITH_TIMEOUT(!bouton("mainTabEpreuvesChronoStartToolButton")->isChecked(), attenteMaxMs);
        // STOP pauses the chronometer instead of resetting it: the 61 s are kept until the RESET.
        QCOMPARE(etat().chronoEnPause, 1);
        QCOMPARE(information(), QStringLiteral("> [%1] : STOP chrono").arg(adresse));

        // "=" sends an empty password, which is refused while the options hold one.
        tablette->commande(QStringLiteral("chrono RESET ="));
        QTRY_COMPARE_WITH_TIMEOUT(information(), QStringLiteral("> [%1] : RESET - ERREUR du MdP !").arg(adresse),
                                  attenteMaxMs);
        QCOMPARE(etat().chronoEcoule, qint64(61000));
        tablette->commande(QStringLiteral("chrono RESET"));
        QTRY_COMPARE_WITH_TIMEOUT(etat().chronoEcoule, qint64(0), attenteMaxMs);
        QCOMPARE(information(), QStringLiteral("> [%1] : RESET chrono").arg(adresse));
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("00:00"), attenteMaxMs);
        // The information messages never echo a password.
        QVERIFY(!information().contains(QStringLiteral("8062")));
    }

    void motDePasseVide()
    {
        ouvrirVol(1);
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        // With the password field emptied, a password given with the command is refused and an
        // empty one starts the chronometer.
        enfant<QLineEdit>(*feuille, "mainTabOptionsUdpPasswordLineEdit")->clear();
        tablette->commande(QStringLiteral("chrono START =8062"));
        QTRY_VERIFY_WITH_TIMEOUT(information().endsWith(QStringLiteral("START - ERREUR du MdP !")), attenteMaxMs);
        tablette->commande(QStringLiteral("chrono START ="));
        QTRY_VERIFY_WITH_TIMEOUT(bouton("mainTabEpreuvesChronoStartToolButton")->isChecked(), attenteMaxMs);
    }

    void epreuveDeVol3()
    {
        ouvrirVol(2);
        bouton("mainTabEpreuvesDecollageToolButton")->click();
        bouton("mainTabEpreuvesChronoStartToolButton")->click();
        QVERIFY(bouton("mainTabEpreuvesChronoStartToolButton")->isChecked());
        // 83000 ms read as "01:23". The expected remaining time "03:37" makes the two sum to
        // 05:00.
        horloge->avancer(83000);
        QTRY_COMPARE_WITH_TIMEOUT(ecoule(), QStringLiteral("01:23"), attenteMaxMs);
        // The second competitor of the flight series gets distinctive values, so a field out of
        // place in the frame shows.
        Evaluation &ev = etat().epreuves[2].series[0].evaluations[1];
        ev.TotalPts = 135;
        ev.Baguettes = 3;
        ev.LimboEnLooping = 7;
        QString vol = QStringLiteral("<EPREUVE>;2;1;0;1;01:23;03:37;");
        for (const Evaluation &x : etat().epreuves[2].series[0].evaluations)
            vol += champs({x.Nom, x.Prenom, QString::number(x.Orvik), QString::number(x.TotalPts),
                           x.Decollage ? QStringLiteral("1") : QStringLiteral("0"), QString::number(x.TouchAndGo),
                           QString::number(x.Baguettes), QString::number(x.Pylones), QString::number(x.Coupes),
                           QString::number(x.LimboEnVol), QString::number(x.LimboEnLooping)});
        // The values 135, 0, 0, 3, 0, 0, 0 and 7 map in order to total, takeoff and the six
        // counters, ending with Baguettes 3 and LimboEnLooping 7.
        QVERIFY(vol.contains(QStringLiteral(";135;0;0;3;0;0;0;7;")));
        QVERIFY(recoit(*tablette, vol + QStringLiteral("</EPREUVE>;") + seriesAttendues(QStringLiteral("01:23"),
                                                                                        QStringLiteral("03:37"))));
    }

    void coupeEtProgrammeDAffichage()
    {
        // A listener only, on host 1 at port + 2, where the window's copy for the display program
        // goes.
        TabletteTest display(net.ip(1), quint16(net.port + 2), QString());
        QVERIFY(display.pret());
        enfant<QCheckBox>(*feuille, "mainTabOptionsUdpDisplayCheckBox")->click();
        QVERIFY(etat().reseauUdpDisplayActif);
        // No current event or series, so only the cup frame remains to send.
        etat().epreuveCourante = -1;
        etat().serieCourante = -1;
        // No classification yet: nothing leaves, the lamp blinks all the same.
        etat().classementGeneral.clear();
        seconde();
        QVERIFY(!lampe()->isHidden());
        for (int i = 0; i < 2; ++i)
            seconde();

        ClassementGeneral premier, second;
        premier.Orvik = 104;
        premier.TotalPts = 180;
        premier.Classement = QStringLiteral("1 ex aequo");
        premier.Nom = QStringLiteral("BERGER");
        premier.Prenom = QStringLiteral("Zoé");
        second = premier;
        second.Orvik = 102;
        second.Nom = QStringLiteral("ARNAUD");
        etat().classementGeneral = {premier, second};
        // Each entry gives Orvik, total, rank text and names. Both competitors share "1 ex aequo".
        const QString coupe = QStringLiteral("<COUPE>;") + etat().lieuCourse
                              + QStringLiteral(";104;180;1 ex aequo;BERGER;Zoé;102;180;1 ex aequo;ARNAUD;Zoé;</COUPE>;");
        QVERIFY(recoit(*tablette, coupe));
        QVERIFY(display.attendreTrame(coupe.toUtf8()));
        // The display program's copy leaves the bound socket for the port + 2.
        QCOMPARE(display.recus().last().expediteur, net.ip(1) + QLatin1Char(':') + QString::number(net.port));
        // From then on the display program gets the cup frame and nothing else.
        const QList<QByteArray> recues = display.trames();
        // From the first cup frame on, every datagram the display received is that frame.
        for (int i = int(recues.indexOf(coupe.toUtf8())); i < recues.size(); ++i)
            QCOMPARE(recues.at(i), coupe.toUtf8());
    }

    void bindEchoueDansLOnglet()
    {
        QLabel *etatBind = enfant<QLabel>(*feuille, "mainTabOptionsUdpEtatLabel");
        QVERIFY(etatBind->text().startsWith(QStringLiteral("Ecoute sur ")));
        QVERIFY(enfant<QGroupBox>(*feuille, "mainTabOptionsUdpGroupBox")->isAncestorOf(etatBind));
        QUdpSocket occupant;
        // Another socket takes host 1 at port + 1, so the window's bind on that port must fail.
        QVERIFY(occupant.bind(QHostAddress(net.ip(1)), quint16(net.port + 1)));
        enfant<QLineEdit>(*feuille, "mainTabOptionsUdpPortLineEdit")->setText(QString::number(net.port + 1));
        QCOMPARE(etat().reseauUdpPort, QString::number(net.port + 1));
        auto *actif = enfant<QCheckBox>(*feuille, "mainTabOptionsUdpActifCheckBox");
        // Turning the network off clears the status label, and turning it on reports the failed
        // bind with its address and port.
        actif->click();
        QVERIFY(!etat().reseauUdpActif);
        QVERIFY(etatBind->text().isEmpty());
        actif->click();
        QVERIFY(etat().reseauUdpActif);
        QVERIFY2(etatBind->text().startsWith(QStringLiteral("Port non ouvert sur %1:%2 : ").arg(net.ip(1)).arg(net.port + 1)),
                 qPrintable(etatBind->text()));
        occupant.close();
        // Off and on again once the port is free: the bind now succeeds.
        actif->click();
        actif->click();
        QVERIFY(etatBind->text().startsWith(QStringLiteral("Ecoute sur ")));
    }

    void tabletteQuiAcquitteSesListes()
    {
        // The rehearsal stand-in that acknowledges judge 2's list (index 1) by itself.
        TabletteTest juge2(net.ip(3), net.port, net.ip(1), {QStringLiteral("--acquitter"), QStringLiteral("--juge"),
                                                             QStringLiteral("1")});
        QVERIFY(juge2.pret());
        juge(0)->setChecked(true);
        juge(1)->setChecked(true);
        seconde();
        // The acknowledgment comes from that tablet alone, after a single tick.
        QTRY_COMPARE_WITH_TIMEOUT(etat().seriesAcquittees, QList<int>{1}, attenteMaxMs);
        QVERIFY(juge(1)->styleSheet().contains(rouge));
        // From then on only judge 1's list is sent, and the host-3 tablet receives it too.
        QVERIFY(recoit(juge2, QStringLiteral("<EPREUVE1>;") + listeJuge(0) + QStringLiteral("</EPREUVE1>;")
                                  + seriesAttendues(ecoule(), restant())));
    }

    void inondationSansFigerLaFenetre()
    {
        juge(0)->setChecked(true);
        const QVector<Epreuve> avant = etat().epreuves;
        const QString liste = QStringLiteral("<EPREUVE1>;") + listeJuge(0) + QStringLiteral("</EPREUVE1>;")
                              + seriesAttendues(ecoule(), restant());
        const int vuesAvant = tablette->trames().size();
        // Tens of thousands of datagrams a second from 200 loopback addresses, until the
        // window's own clock has sent the judge's list twice through it.
        const QByteArray bruit = InondationUdp::bruit(11);
        // Senders on hosts 20 to 219, 200 addresses. The frames cycle by i % 5: the noise, its
        // first 300 bytes, an acknowledgment, a chronometer start and an incomplete marks frame.
        InondationUdp inondation(net, 20, 219, [bruit](int i) -> QByteArray {
            switch (i % 5) {
            case 0: return bruit;
            case 1: return bruit.left(300);
            // i × 7919 with i % 5 == 2 is never 0, so no flood frame acknowledges judge 1's list.
            case 2: return "ACQ_" + QByteArray::number(qint64(i) * 7919);
            case 3: return "<CHRONO_START_" + QByteArray::number(i) + ">";
            default: return "<NOTATION_" + QByteArray::number(i) + ">;1;2;3;";
            }
        });
        QElapsedTimer minuteur;
        minuteur.start();
        const QByteArray attendue = liste.toUtf8();
        // The wait stops at two fresh copies of the list or after three times the usual timeout.
        while (minuteur.elapsed() < 3 * attenteMaxMs
               && tablette->trames().mid(vuesAvant).count(attendue) < 2)
            QTest::qWait(20);
        inondation.arreter();
        const int envoyes = inondation.envoyes();
        qInfo("%d datagrammes envoyés pendant l'inondation", envoyes);
        QVERIFY(tablette->trames().mid(vuesAvant).count(attendue) >= 2);
        QVERIFY(envoyes > 1000);
        // However many senders and acknowledgments arrive, the client and acknowledgment lists
        // stay within their bounds.
        QVERIFY(etat().adressesIpClients.size() <= ReseauUdp::MaxClients);
        QVERIFY(etat().seriesAcquittees.size() <= InterpreteurUdp::MaxSeriesAcquittees);
        QVERIFY(!etat().seriesAcquittees.contains(0));
        QCOMPARE(reponsesEnAttente(), 0);
        // None of the flood's marks or chronometer frames changed the events.
        QVERIFY(etat().epreuves == avant);
    }

    void adresseLocaleChoisie()
    {
        auto *locales = enfant<QTableView>(*feuille, "mainTabOptionsUdpAdressesIpTableView");
        const QModelIndex premiere = locales->model()->index(0, 0);
        const QString adresse = premiere.data().toString();
        // A click on a row makes it the address the window binds.
        QTest::mouseClick(locales->viewport(), Qt::LeftButton, {}, locales->visualRect(premiere).center());
        QCOMPARE(etat().reseauUdpIp, adresse);
        QLabel *etatBind = enfant<QLabel>(*feuille, "mainTabOptionsUdpEtatLabel");
        // Without a running interface the table holds one empty row, and binding to it fails with
        // this text.
        if (adresse.isEmpty())  // no interface running on this machine: an empty row
            QCOMPARE(etatBind->text(), QStringLiteral("Port non ouvert sur :%1 : adresse locale invalide").arg(net.port));
        else
            QCOMPARE(etatBind->text(), QStringLiteral("Ecoute sur %1:%2").arg(adresse).arg(net.port));
    }

    void tablesDesAdresses()
    {
        auto *locales = enfant<QTableView>(*feuille, "mainTabOptionsUdpAdressesIpTableView");
        QVERIFY(locales->model()->rowCount() >= 3);
        for (int ligne = 0; ligne < locales->model()->rowCount(); ++ligne)
            QVERIFY(!locales->model()->index(ligne, 0).data().toString().startsWith(QStringLiteral("127.")));
        auto *clients = enfant<QTableView>(*feuille, "mainTabOptionsUdpClientsAdressesIpTableView");
        // The clients table has four rows; host 2, connected in init, is in the first.
        QCOMPARE(clients->model()->rowCount(), 4);
        QCOMPARE(clients->model()->index(0, 0).data().toString(), net.ip(2));
        TabletteTest autre(net.ip(3), net.port, net.ip(1));
        QVERIFY(autre.pret());
        // A second tablet takes the next row, and its connection is reported in the information
        // line.
        QTRY_COMPARE_WITH_TIMEOUT(clients->model()->index(1, 0).data().toString(), net.ip(3), attenteMaxMs);
        QCOMPARE(information(), QStringLiteral("> [%1] connecté").arg(net.ip(3)));
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleReseau)
#include "test_feuille_reseau.moc"
