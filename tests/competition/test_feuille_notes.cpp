// Marks pages and classification pages driven through the main window.
#include "commun/attente_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "competition/notes_statique.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

// Each test slot gets a new window and a fresh cup with six competitors from init, and cleanup
// destroys the window, so marks typed in one test never reach the next.
class TestFeuilleNotes : public BancFeuille {
    Q_OBJECT

    QAbstractItemModel *table(const char *nom) { return enfant<QTableView>(*feuille, nom)->model(); }
    // Builds the spin box name from the option, e.g. "Baguette" gives
    // "mainTabOptionsCoefficientsBaguetteSpinBox", and sets its value as the operator would;
    // flight totals read these values only when a mark changes.
    void coefficient(const char *nom, int valeur)
    {
        enfant<QSpinBox>(*feuille, (QByteArray("mainTabOptionsCoefficients") + nom + "SpinBox").constData())->setValue(valeur);
    }

    // Three series in events 1 and 2: 1, 2 and 3 competitors.
    void demarrer()
    {
        // series[i] is the series of competitor i + 1: competitor 1 is alone in series 1,
        // competitors 2 and 3 share series 2, and 4 to 6 share series 3.
        const int series[] = {1, 2, 2, 3, 3, 3};
        QVector<Participant> liste;
        for (int i = 0; i < 6; ++i)
            liste << participant(i + 1, QStringLiteral("NOM%1").arg(i + 1), series[i], QStringLiteral("P"));
        demarrerAvec(liste);
        BoiteQuestion::historique();
    }

private slots:
    // Runs before every test slot: new documents, then a new window shown at 1300 by 900, then the
    // six competitors.
    void init()
    {
        nouveauxDocuments();
        feuille = std::make_unique<Feuille>();
        montrerFeuille({1300, 900});
        demarrer();
    }
    void cleanup() { feuille.reset(); }

    void notesStatiques()
    {
        // itemSerie(0, 1) is the second series of event 1, whose two competitors give 2 rows plus
        // 12 spare rows.
        ouvrir(itemSerie(0, 1));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuve1PageWidget"));
        QAbstractItemModel *m = table("mainTabEpreuve1TableView");
        QCOMPARE(m->columnCount(), 14);
        QCOMPARE(m->rowCount(), 2 + 12);
        // Column 4 holds Critere2 and column 13 Critere11: typing 7 leaves 3 and typing 1 stores
        // 5, and the total 3 + 5 = 8 appears in column 2.
        m->setData(m->index(0, 4), QStringLiteral("7"));
        m->setData(m->index(0, 13), QStringLiteral("1"));
        const Evaluation &ev = etat().epreuves.at(0).series.at(1).evaluations.at(0);
        QCOMPARE(ev.Critere2, 3);
        QCOMPARE(ev.Critere11, 5);
        QCOMPARE(ev.TotalPts, 8);
        QCOMPARE(m->index(0, 2).data().toInt(), 8);
        QCOMPARE(m->index(0, 4).data().toString(), QStringLiteral("3"));
        m->setData(m->index(5, 4), QStringLiteral("2"));  // a spare row
        QVERIFY(m->index(5, 4).data().toString().isEmpty());

        // Three series: judges 4 to 10 cannot be chosen.
        for (int k = 0; k < 10; ++k)
            QCOMPARE(bouton(qPrintable(QStringLiteral("mainTabEpreuve1Juge%1ToolButton").arg(k)))->isEnabled(), k < 3);
    }

    // A judge's button names his series for his tablet; the grid still shows the series the
    // operator opened, and what he types there goes to it.
    void saisieApresUnBoutonDeJuge()
    {
        ouvrir(itemSerie(0, 1));
        bouton("mainTabEpreuve1Juge2ToolButton")->click();
        QCOMPARE(etat().serieCourante, 2);
        QAbstractItemModel *m = table("mainTabEpreuve1TableView");
        // The judge button moves serieCourante to series index 2, yet the grid still shows the
        // competitor of series index 1.
        QCOMPARE(m->index(0, NotesStatique::ColOrvik).data().toInt(), etat().epreuves.at(0).series.at(1).evaluations.at(0).Orvik);
        // A copy of series index 2 taken before typing, to prove the typed mark leaves that series
        // alone.
        const QVector<Evaluation> autre = etat().epreuves.at(0).series.at(2).evaluations;
        m->setData(m->index(0, NotesStatique::ColCritere2), QStringLiteral("2"));
        const Evaluation &premier = etat().epreuves.at(0).series.at(1).evaluations.at(0);
        QCOMPARE(premier.Critere2, 2);
        // Only Critere2 is set on this fresh evaluation, so its total equals the 2 just typed.
        QCOMPARE(premier.TotalPts, 2);
        QCOMPARE(m->index(0, NotesStatique::ColTotal).data().toInt(), 2);
        QVERIFY(etat().epreuves.at(0).series.at(2).evaluations == autre);
    }

    void finirLesSeriesStatiques()
    {
        // Judge 1's button is checked before the series are finished, to watch when it gets
        // released.
        QToolButton *juge1 = bouton("mainTabEpreuve1Juge0ToolButton");
        juge1->setChecked(true);
        for (int s = 0; s < 3; ++s) {
            ouvrir(itemSerie(0, s));
            // The yes answer is queued before the click so the finishing question is answered
            // without a dialog waiting.
            BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
            bouton("mainTabEpreuve1TerminerEpreuveToolButton")->click();
            QVERIFY(etat().epreuves.at(0).series.at(s).SerieTerminee);
            // Judges stay chosen while event 1 is open; the reopening after the last series
            // finds it finished and releases them.
            QCOMPARE(juge1->isChecked(), s < 2);
        }
        // Never named: the save gave the cup a name instead of writing a hidden ".xml".
        QVERIFY(!etat().fichierCoupe.isEmpty());
        QVERIFY(QFile::exists(etat().fichierCoupe));
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesInfoLabel")->text(), QStringLiteral("> Fichier enregistré ..."));
        QVERIFY(etat().epreuves.at(0).EpreuveTerminee);
        // After the last series the tree still selects series index 2, the series just finished.
        QCOMPARE(arbre()->currentIndex(), itemSerie(0, 2));
        juge1->setChecked(true);
        ouvrir(itemEpreuve(0));  // any click while event 1 is finished unchecks its judges
        QVERIFY(!juge1->isChecked());

        // Reset asks first: with no the series stays finished, with yes it is reopened and its
        // marks cleared.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        ouvrir(itemSerie(0, 0));
        bouton("mainTabEpreuve1ResetEpreuveToolButton")->click();
        QVERIFY(etat().epreuves.at(0).series.at(0).SerieTerminee);
        // A mark written straight into the state, so the second reset has something to clear back
        // to 0.
        etat().epreuves[0].series[0].evaluations[0].Critere4 = 3;
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        bouton("mainTabEpreuve1ResetEpreuveToolButton")->click();
        QVERIFY(!etat().epreuves.at(0).series.at(0).SerieTerminee);
        QCOMPARE(etat().epreuves.at(0).series.at(0).evaluations.at(0).Critere4, 0);
    }

    void jugesSimules()
    {
        // With simulation on, clicking a judge button fills its series with drawn marks and opens
        // that series in the tree.
        enfant<QCheckBox>(*feuille, "mainTabOptionsSimulationCheckBox")->setChecked(true);
        ouvrir(itemSerie(0, 0));
        bouton("mainTabEpreuve1Juge2ToolButton")->click();  // "Juge 3" marks series 3
        QCOMPARE(etat().serieCourante, 2);
        QCOMPARE(arbre()->currentIndex(), itemSerie(0, 2));
        for (const Evaluation &ev : etat().epreuves.at(0).series.at(2).evaluations) {
            // Drawn marks stay inside each criterion's range, e.g. Critere1 from 0 to 1 and
            // Critere10 from 0 to 4, Critere11 is only 0 or 5, and each total is the plain sum of
            // the eleven criteria.
            QVERIFY(ev.Critere1 >= 0 && ev.Critere1 <= 1 && ev.Critere10 >= 0 && ev.Critere10 <= 4);
            QVERIFY(ev.Critere11 == 0 || ev.Critere11 == 5);
            QCOMPARE(ev.TotalPts, ev.Critere1 + ev.Critere2 + ev.Critere3 + ev.Critere4 + ev.Critere5
                                      + ev.Critere6 + ev.Critere7 + ev.Critere8 + ev.Critere9
                                      + ev.Critere10 + ev.Critere11);
        }
        // A second click on the same judge clears the series: every total returns to 0.
        bouton("mainTabEpreuve1Juge2ToolButton")->click();
        for (const Evaluation &ev : etat().epreuves.at(0).series.at(2).evaluations)
            QCOMPARE(ev.TotalPts, 0);
    }

    void notesDeVolAvecLesCoefficients()
    {
        // With these coefficients row 1 scores 3 baguettes × 10 + 2 touch-and-go × 5 + take-off 20
        // = 60.
        coefficient("Baguette", 10);
        coefficient("TouchAndGo", 5);
        coefficient("Decollage", 20);
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 2));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesTitreLabel")->text(), QStringLiteral("Baguettes"));
        QAbstractItemModel *m = table("mainTabEpreuvesTableView");
        QCOMPARE(m->columnCount(), 8);
        m->setData(m->index(1, 5), QStringLiteral("3"));
        m->setData(m->index(1, 6), QStringLiteral("2"));
        auto *vue = enfant<QTableView>(*feuille, "mainTabEpreuvesTableView");
        // Clicking column 3 toggles the take-off flag of row 1 rather than editing text.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(m->index(1, 3)).center());
        const Evaluation &ev = etat().epreuves.at(1).series.at(2).evaluations.at(1);
        QVERIFY(ev.Decollage);
        QCOMPARE(ev.TotalPts, 60);
        QCOMPARE(m->index(1, 4).data().toInt(), 60);
        // Coefficients are read when a mark changes; stored totals stay.
        coefficient("Baguette", 50);
        QCOMPARE(etat().epreuves.at(1).series.at(2).evaluations.at(1).TotalPts, 60);
        // The second click toggles take-off off and recomputes with the new coefficient: 3 × 50 +
        // 2 × 5 = 160.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(m->index(1, 3)).center());
        QCOMPARE(etat().epreuves.at(1).series.at(2).evaluations.at(1).TotalPts, 3 * 50 + 2 * 5);
        // A negative count is stored as 0.
        m->setData(m->index(1, 6), QStringLiteral("-3"));
        QCOMPARE(etat().epreuves.at(1).series.at(2).evaluations.at(1).TouchAndGo, 0);
        // Column 7 of row 0 is a click cell too; one click leaves EtatDeVol false.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(m->index(0, 7)).center());
        QVERIFY(!etat().epreuves.at(1).series.at(2).evaluations.at(0).EtatDeVol);

        // Tab from the last typed cell of the last competitor goes to the first competitor.
        vue->setFocus();
        // Series index 2 has three competitors, so row 2 is the last one and column 6 its last
        // typed cell.
        vue->setCurrentIndex(m->index(2, 6));
        QTest::keyClick(vue, Qt::Key_Tab);
        QCOMPARE(vue->currentIndex(), m->index(0, 5));
    }

    // A simulated flight judge adds exactly one mark, a touch-and-go or a baguette, to one
    // competitor, then its button unchecks itself.
    void jugeSimuleDeVol()
    {
        enfant<QCheckBox>(*feuille, "mainTabOptionsSimulationCheckBox")->setChecked(true);
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 2));
        QToolButton *juge = bouton("mainTabEpreuvesJuge2ToolButton");
        juge->click();
        QVERIFY(juge->isChecked());
        int marques = 0;
        for (const Evaluation &ev : etat().epreuves.at(1).series.at(2).evaluations)
            marques += ev.TouchAndGo + ev.Baguettes;
        QCOMPARE(marques, 1);
        // The marked competitor now leads the series and the table shows it first.
        const Evaluation &premier = etat().epreuves.at(1).series.at(2).evaluations.at(0);
        QVERIFY(premier.TotalPts > 0);
        QCOMPARE(table("mainTabEpreuvesTableView")->index(0, 1).data().toInt(), premier.Orvik);
        // The judge button unchecks itself without any click; the test waits up to attenteMaxMs
        // for it.
        QTRY_VERIFY_WITH_TIMEOUT(!juge->isChecked(), attenteMaxMs);
        // The chronometer is not running: the chain draws no further judge.
        QTest::qWait(1200);
        marques = 0;
        for (const Evaluation &ev : etat().epreuves.at(1).series.at(2).evaluations)
            marques += ev.TouchAndGo + ev.Baguettes;
        QCOMPARE(marques, 1);
    }

    // A width change rebuilds the tables later, not inside resize, so the checks poll until the
    // model pointer changes.
    void redimensionnerReconstruitLesTables()
    {
        arbre()->expand(itemEpreuve(1));
        ouvrir(itemSerie(1, 1));
        QAbstractItemModel *notes = table("mainTabEpreuvesTableView");
        QAbstractItemModel *series = table("mainTabSeriesTableView");
        feuille->resize(feuille->width() + 40, feuille->height());
        QTRY_VERIFY_WITH_TIMEOUT(table("mainTabEpreuvesTableView") != notes, attenteMaxMs);
        // The series table is rebuilt by the same resize by the time the notes table is.
        QVERIFY(table("mainTabSeriesTableView") != series);

        // On the classification page only the series table is rebuilt.
        ouvrir(itemEpreuve(1));
        QAbstractItemModel *classement = table("mainTabEpreuvesClassementTableView");
        notes = table("mainTabEpreuvesTableView");
        series = table("mainTabSeriesTableView");
        feuille->resize(feuille->width() + 40, feuille->height());
        QTRY_VERIFY_WITH_TIMEOUT(table("mainTabSeriesTableView") != series, attenteMaxMs);
        QCOMPARE(table("mainTabEpreuvesClassementTableView"), classement);
        QCOMPARE(table("mainTabEpreuvesTableView"), notes);
    }

    void pagesDeClassement()
    {
        // Two competitors of event 2 tie on 40 and one of event 1 has 12, giving a tie on the
        // event page and a known leader overall.
        etat().epreuves[1].series[2].evaluations[0].TotalPts = 40;
        etat().epreuves[1].series[2].evaluations[1].TotalPts = 40;
        etat().epreuves[0].series[0].evaluations[0].TotalPts = 12;
        ouvrir(itemEpreuve(1));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesClassementTitre2Label")->text(),
                 QStringLiteral("Classement provisoire de l'épreuve 2"));
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesClassementTitre1Label")->text(), QStringLiteral("Baguettes"));
        QAbstractItemModel *m = table("mainTabEpreuvesClassementTableView");
        QCOMPARE(m->columnCount(), 9);
        // Six competitors plus twelve spare rows: the classification covers the whole event, not
        // one series.
        QCOMPARE(m->rowCount(), 6 + 12);
        // Tied totals share first place; row 1 shows it for the second of the pair.
        QCOMPARE(m->index(1, 0).data().toString(), QStringLiteral("1 ex aequo"));

        bouton("mainTabEpreuvesClassemenGeneralToolButton")->click();
        QCOMPARE(arbre()->currentIndex().data().toString(), QStringLiteral("Epreuves"));
        // The general classification belongs to no event, so the current event is -1.
        QCOMPARE(etat().epreuveCourante, -1);
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesClassementTitre2Label")->text(),
                 QStringLiteral("Classement Général provisoire de la Orvik's Cup"));
        QCOMPARE(etat().classementGeneral.size(), 6);
        // The top entry totals 40, above the 12 set in event 1.
        QCOMPARE(etat().classementGeneral.at(0).TotalPts, 40);
        QCOMPARE(table("mainTabEpreuvesClassementTableView")->columnCount(), 11);
    }

    // The classification page sizes its columns as Qt's own delegate would, refresh after
    // refresh, for the whole cup and for each kind of event table.
    void largeursDuClassementCommeQt_data()
    {
        QTest::addColumn<int>("numero");  // 0: the whole cup
        QTest::addRow("general") << 0;
        QTest::addRow("statique") << 1;
        QTest::addRow("pylones") << 3;
        QTest::addRow("limbo") << 5;
    }
    void largeursDuClassementCommeQt()
    {
        QFETCH(int, numero);
        // Copies event 2's series to every later event so each event classification has
        // competitors to lay out.
        for (int k = 2; k < NombreEpreuves; ++k)
            etat().epreuves[k].series = etat().epreuves.at(1).series;
        for (Epreuve &e : etat().epreuves)
            for (Serie &s : e.series)
                for (Evaluation &ev : s.evaluations) {
                    // Values vary with Orvik so columns differ in content: Orvik 3 gives a total
                    // of 111 % 11 = 1, Pylones 15, EtatDeVol 1 and a name "NOM-" followed by nine
                    // W.
                    ev.TotalPts = ev.Orvik * 37 % 11;
                    ev.Pylones = ev.Orvik * 5;
                    ev.EtatDeVol = ev.Orvik % 2;
                    ev.Nom = QStringLiteral("NOM-") + QString(ev.Orvik * 3, QLatin1Char('W'));
                }
        // One refresh slot per page, indexed by numero: 0 is the whole cup and n the
        // classification of event n.
        void (Feuille::*const afficher[])() = {
            &Feuille::mainTabEpreuvesClassementGeneralAfficherTableViewSlot,
            &Feuille::mainTabEpreuve1ClassementFinalAfficherTableViewSlot,
            &Feuille::mainTabEpreuve2ClassementFinalAfficherTableViewSlot,
            &Feuille::mainTabEpreuve3ClassementFinalAfficherTableViewSlot,
            &Feuille::mainTabEpreuve4ClassementFinalAfficherTableViewSlot,
            &Feuille::mainTabEpreuve5ClassementFinalAfficherTableViewSlot};
        QTableView *vue = enfant<QTableView>(*feuille, "mainTabEpreuvesClassementTableView");
        // Refreshes the page through the chosen slot, then reads back every column width.
        const auto largeurs = [&] {
            (feuille.get()->*afficher[numero])();
            QVector<int> l;
            for (int colonne = 0; colonne < vue->model()->columnCount(); ++colonne)
                l << vue->columnWidth(colonne);
            return l;
        };
        largeurs();  // the first showing also sets the table's style sheet
        // Widths from the page's own delegate, measured once the style sheet is in place.
        const QVector<int> page = largeurs();
        QAbstractItemDelegate *delegue = vue->itemDelegate();
        // A plain Qt delegate swapped in for one refresh gives the widths Qt would choose; the
        // page's delegate is put back at once because qt is destroyed when this function returns.
        QStyledItemDelegate qt;
        vue->setItemDelegate(&qt);
        const QVector<int> attendues = largeurs();
        vue->setItemDelegate(delegue);
        QCOMPARE(page, attendues);
        // A further refresh with the page's delegate must still match, so widths do not drift from
        // refresh to refresh.
        QCOMPARE(largeurs(), attendues);
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleNotes)
#include "test_feuille_notes.moc"
