// The Series tab, the event tree and the preparation page driven through the main window.
#include "commun/attente_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/horloge_manuelle.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "competition/arbre_epreuves.h"
#include "competition/grille_series.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QLabel>
#include <QMimeData>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
// Everyone here has the same first name: the names alone tell the competitors apart.
Participant participant(int orvik, const QString &nom, int serie)
{
    // The leading :: makes this reach the four-argument builder in the global namespace; without
    // it the call would resolve to this same overload and recurse forever.
    return ::participant(orvik, nom, serie, QStringLiteral("P"));
}

// Every series of the event finished.
void terminer(Epreuve &e)
{
    // Only the SerieTerminee flags change and the marks stay as they were, so a test can still
    // alter single evaluations afterwards, as preparationPuisGeneration does with EtatDeVol.
    for (Serie &s : e.series)
        s.SerieTerminee = true;
}
}  // namespace

// QtTest runs init before each private slot and cleanup after it, so every case starts from new
// documents and a new Feuille shown at 1300 by 900.
class TestFeuilleEpreuves : public BancFeuille {
    Q_OBJECT

    QAbstractItemModel *modeleArbre() { return arbre()->model(); }
    void cliquer(const char *nom) { QTest::mouseClick(bouton(nom), Qt::LeftButton); }

    // Adds one competitor per entry, with Orvik numbers counting from 1 and the series taken from
    // the vector. For {1, 2, 2, 0} this gives N01 in series 1, N02 and N03 in series 2, and N04 in
    // series 0. The two-digit zero padding keeps text order the same as numeric order up to 99.
    void demarrerCoupe(const QVector<int> &series)
    {
        for (int i = 0; i < series.size(); ++i)
            etat().participants << participant(i + 1, QStringLiteral("N%1").arg(i + 1, 2, 10, QLatin1Char('0')), series.at(i));
        // The answer is queued before the click because the Start handler asks its question while
        // the click is being processed.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabSeriesStartToolButton");
    }

private slots:
    void init()
    {
        nouveauxDocuments();
        feuille = std::make_unique<Feuille>();
        montrerFeuille({1300, 900});
    }
    // Destroying the window here lets the next init build its own instead of inheriting this one's
    // state.
    void cleanup() { feuille.reset(); }

    void coupeNeuveOuvreLeClassementGeneral()
    {
        // A cup that has no file shows the default title at the root, and the "Epreuves" node is
        // current. With no event selected (-1), the general ranking page is the one displayed.
        QCOMPARE(modeleArbre()->index(0, 0).data().toString(), QStringLiteral("Orvik's Cup"));
        QCOMPARE(arbre()->currentIndex().data().toString(), QStringLiteral("Epreuves"));
        QCOMPARE(etat().epreuveCourante, -1);
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
        QVERIFY(arbre()->isExpanded(modeleArbre()->index(0, 0)));
        QVERIFY(arbre()->isExpanded(modeleArbre()->index(1, 0)));
    }

    // Index 1 under the root holds the date. At 23:59:59 on 2 January, advancing the manual clock
    // by 1000 crosses midnight, so the redrawn tree must show 03/01/2023.
    void coupeSansFichierDateeDuJour()
    {
        HorlogeManuelleInstallee horloge;
        horloge.reglerDateHeure(QDateTime(QDate(2023, 1, 2), QTime(23, 59, 59)));
        const auto date = [this] { return modeleArbre()->index(1, 0, modeleArbre()->index(0, 0)).data().toString(); };
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        QCOMPARE(date(), QStringLiteral("02/01/2023"));
        horloge.avancer(1000);
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        QCOMPARE(date(), QStringLiteral("03/01/2023"));
    }

    void startPuisClicsDansLArbre()
    {
        // The four competitors use three distinct series numbers, which is why event 1 gets three
        // series rows. Start selects the first series of that event and expands it.
        demarrerCoupe({1, 2, 2, 0});
        QCOMPARE(onglet(), QStringLiteral("mainTabEpreuves"));
        QCOMPARE(arbre()->currentIndex(), itemSerie(0, 0));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuve1PageWidget"));
        QCOMPARE(etat().epreuveCourante, 0);
        QCOMPARE(etat().serieCourante, 0);
        QCOMPARE(modeleArbre()->rowCount(itemEpreuve(0)), 3);
        QVERIFY(arbre()->isExpanded(itemEpreuve(0)));

        // A series row can only be clicked after its event is expanded, because the view lays out
        // only visible items.
        arbre()->expand(itemEpreuve(1));
        cliquerArbre(itemSerie(1, 2));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
        QCOMPARE(etat().epreuveCourante, 1);
        QCOMPARE(etat().serieCourante, 2);
        QCOMPARE(etat().modbusInstructions,
                 (QStringList{"00100001000102BC01", "00100001000102BC02"}));

        // A competitor's name selects no series; nothing may use the stale page.
        arbre()->expand(itemSerie(1, 2));
        cliquerArbre(modeleArbre()->index(0, 0, itemSerie(1, 2)));
        QCOMPARE(etat().serieCourante, -1);
        QVERIFY(etat().serieCouranteOuNul() == nullptr);
        // No series is selected at this point, so pressing generate must not create any series in
        // event 3 (index 2).
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(2).series.size(), 0);

        // Events 3 to 5 lead back to the unfinished event before them.
        cliquerArbre(itemEpreuve(3));
        // Event 2 is not finished, so clicking event 4 moves the current item back to event 2 and
        // shows the ranking page.
        QCOMPARE(arbre()->currentIndex(), itemEpreuve(1));
        QCOMPARE(etat().epreuveCourante, 1);
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesClassementPageWidget"));
    }

    void startRefuseOuSansParticipants()
    {
        // With no competitors, Start asks nothing and the question log stays empty.
        cliquer("mainTabSeriesStartToolButton");
        QVERIFY(BoiteQuestion::historique().isEmpty());
        // The competitors are added out of Orvik order. Answering Non must leave them unsorted
        // (Orvik 2 still first) and event 1 without series.
        etat().participants << participant(2, "B", 1) << participant(1, "A", 1);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabSeriesStartToolButton");
        QCOMPARE(etat().participants.at(0).Orvik, 2);
        QVERIFY(etat().epreuves.at(0).series.isEmpty());
    }

    void preparationPuisGeneration()
    {
        demarrerCoupe({1, 1, 2, 2});
        terminer(etat().epreuves[0]);
        terminer(etat().epreuves[1]);
        // One flight state is cleared in event 2. The event states are then recomputed and the
        // tree redrawn before the click, so that event 3 opens its preparation page.
        etat().epreuves[1].series[1].evaluations[0].EtatDeVol = false;
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        cliquerArbre(itemEpreuve(2));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPreparationPageWidget"));
        QCOMPARE(etat().epreuveCourante, 2);
        QCOMPARE(etat().participantsPreparation.size(), 4);
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesPreparationTitre1Label")->text(), QStringLiteral("Pylônes"));
        QCOMPARE(enfant<QToolButton>(*feuille, "mainTabEpreuvesGenererEpreuveToolButton")->text(),
                 QStringLiteral("Générer l'épreuve 3"));
        auto *table = enfant<QTableView>(*feuille, "mainTabEpreuvesPreparationTriSeriesTableView");
        // The sorting table holds five rows for the four competitors being prepared.
        QCOMPARE(table->model()->rowCount(), 5);

        // Series numbers with gaps become series 1, 2, 3.
        QVector<Participant> &prep = etat().participantsPreparation;
        // The numbers 2, 2, 5 and 9 are renumbered by order. The first two competitors form series
        // 1, and the others form series 2 and 3, giving three series with two evaluations in the
        // first.
        const int numeros[] = {2, 2, 5, 9};
        for (int i = 0; i < prep.size(); ++i)
            prep[i].Serie = numeros[i];
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        const Epreuve &pylones = etat().epreuves.at(2);
        QCOMPARE(pylones.series.size(), 3);
        QCOMPARE(pylones.series.at(0).evaluations.size(), 2);
        QCOMPARE(arbre()->currentIndex(), itemSerie(2, 0));
        QCOMPARE(modeleArbre()->rowCount(itemEpreuve(2)), 3);
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPageWidget"));
        // Generating into an event that has no marks yet asks no question, so the only entry is
        // the Start question.
        QVERIFY(BoiteQuestion::historique().size() == 1);  // only the Start question

        // Once marks exist, generating again asks first; "Non" keeps them.
        etat().epreuves[2].series[0].evaluations[0].Pylones = 6;
        etat().epreuveCourante = 2;
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(BoiteQuestion::historique().last(),
                 QStringLiteral("Attention : les notes déjà saisies dans cette épreuve seront effacées ; voulez-vous continuer ?"));
        QCOMPARE(etat().epreuves.at(2).series.at(0).evaluations.at(0).Pylones, 6);
    }

    // The question before regenerating over marks comes first: "Non" leaves the preparation
    // list in the order the operator dragged it into.
    void regenererRefuseGardeLOrdreDeLaPreparation()
    {
        // Two competitors in series 1 and two in series 2, so event 3 is generated with two
        // series.
        demarrerCoupe({1, 1, 2, 2});
        terminer(etat().epreuves[0]);
        terminer(etat().epreuves[1]);
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        cliquerArbre(itemEpreuve(2));
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(2).series.size(), 2);
        etat().epreuves[2].series[0].evaluations[0].Pylones = 6;

        // Back on the preparation page, the last competitor is dragged to the top of the list.
        cliquerArbre(itemEpreuve(2));
        QCOMPARE(page(), QStringLiteral("mainTabEpreuvesPreparationPageWidget"));
        auto *table = enfant<QTableView>(*feuille, "mainTabEpreuvesPreparationTriSeriesTableView");
        // The drag is simulated through the model: all columns of row 3 are encoded, dropped at
        // row 0, and then the source row is removed.
        QAbstractItemModel *m = table->model();
        QModelIndexList cellules;
        for (int c = 0; c < m->columnCount(); ++c)
            cellules << m->index(3, c);
        const std::unique_ptr<QMimeData> mime(m->mimeData(cellules));
        // A persistent index follows its row. After the drop inserts a row above it, glisse.row()
        // is 4, so removeRows deletes the original row and not the copy.
        const QPersistentModelIndex glisse(m->index(3, 0));
        QVERIFY(m->dropMimeData(mime.get(), Qt::MoveAction, 0, 0, QModelIndex()));
        QVERIFY(m->removeRows(glisse.row(), 1));
        const auto resume = [] {
            QStringList lignes;
            for (const Participant &p : etat().participantsPreparation)
                lignes << QStringLiteral("%1.%2 %3").arg(p.Serie).arg(p.Position).arg(p.Nom);
            return lignes;
        };
        // Serie and Position follow the new list order. N04 becomes 1.1, series 1 now holds three
        // competitors, and N03 moves to 2.1.
        const QStringList glissee{"1.1 N04", "1.2 N01", "1.3 N02", "2.1 N03"};
        QCOMPARE(resume(), glissee);

        // The comparison below expects exactly one entry, so this read must empty the log of the
        // earlier Start question.
        BoiteQuestion::historique();
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(BoiteQuestion::historique(),
                 QStringList{"Attention : les notes déjà saisies dans cette épreuve seront effacées ; voulez-vous continuer ?"});
        QCOMPARE(resume(), glissee);
        // Column 3 of the first table row shows the dragged competitor's name, so the view still
        // matches the kept order.
        QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("N04"));
        QCOMPARE(etat().epreuves.at(2).series.at(0).evaluations.at(0).Pylones, 6);
    }

    void plusDeDixDansUneSerieDemande()
    {
        // Eleven competitors all in series 1 go past the limit of ten per series that the warning
        // names.
        QVector<int> series(11, 1);
        demarrerCoupe(series);
        terminer(etat().epreuves[0]);
        terminer(etat().epreuves[1]);
        feuille->actualiserEtatEpreuves();
        feuille->mainTabEpreuvesMainTreeViewAfficherSlot();
        cliquerArbre(itemEpreuve(2));
        QCOMPARE(etat().participantsPreparation.size(), 11);
        BoiteQuestion::historique();
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(BoiteQuestion::historique(),
                 QStringList{"Attention : présence de plus de 10 participants dans une série ; voulez vous générer l'épreuve ?"});
        // Non stops the generation completely, and Oui on the second press builds one series
        // holding all eleven.
        QVERIFY(etat().epreuves.at(2).series.isEmpty());
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabEpreuvesGenererEpreuveToolButton");
        QCOMPARE(etat().epreuves.at(2).series.size(), 1);
        QCOMPARE(etat().epreuves.at(2).series.at(0).evaluations.size(), 11);
    }

    void enregistrementDesEpreuves_data()
    {
        QTest::addColumn<QString>("saisi");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("titre");
        // A name typed without a suffix gets .xml added, and a mixed-case suffix is written in
        // lower case. The tree title is the base name in capitals.
        QTest::addRow("sans suffixe") << "coupe" << "coupe.xml" << "COUPE";
        QTest::addRow("suffixe en casse mixte") << "finale.XmL" << "finale.xml" << "FINALE";
    }
    void enregistrementDesEpreuves()
    {
        QFETCH(QString, saisi);
        QFETCH(QString, fichier);
        QFETCH(QString, titre);
        demarrerCoupe({1, 1, 2});
        BoiteQuestion::repondreFichierDavance(etat().dossierCoupe + "/" + saisi);
        cliquer("mainTabEpreuvesSaveToolButton");
        QVERIFY(QFile::exists(etat().dossierCoupe + "/" + fichier));
        QCOMPARE(enfant<QLabel>(*feuille, "mainTabEpreuvesInfoLabel")->text(), QStringLiteral("> Fichier enregistré ..."));
        // Each save also leaves exactly one copy in the Backup folder.
        QCOMPARE(QDir(etat().dossierCoupe + "/Backup").entryList(QDir::Files).size(), 1);
        // A second later the tree shows the file's title and the work in progress again.
        etat().epreuves[0].series[0].SerieTerminee = true;
        QTRY_COMPARE_WITH_TIMEOUT(modeleArbre()->index(0, 0).data().toString(), titre, attenteMaxMs);
        QCOMPARE(etat().titreCoupe, titre);
        QCOMPARE(arbre()->currentIndex(), itemSerie(0, 1));
    }

    void coupeOuverteVaAuTravailEnCours()
    {
        demarrerCoupe({1, 2});
        terminer(etat().epreuves[0]);
        etat().epreuves[1].series[0].SerieTerminee = true;
        QVERIFY(feuille->enregistrerXmlCoupeDesOrvik(QStringLiteral("EnCours"), false));
        const QString chemin = etat().dossierCoupe + "/EnCours.xml";
        feuille->fichiersAfficherTableViewSlot();
        QTableView *liste = enfant<QTableView>(*feuille, "mainTabFichiersTableView");
        // The file list is searched for the row whose column 5 holds the full path of the saved
        // cup.
        int ligne = -1;
        for (int i = 0; i < liste->model()->rowCount(); ++i)
            if (liste->model()->index(i, 5).data().toString() == chemin)
                ligne = i;
        QVERIFY(ligne > 0);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        // Opening the file goes to the first unfinished series, which is series 2 of event 2. The
        // title is shown in capitals, and only that event is expanded.
        feuille->mainTabFichiersTableViewDoubleClickedSlot(liste->model()->index(ligne, 0));
        QCOMPARE(onglet(), QStringLiteral("mainTabEpreuves"));
        QCOMPARE(arbre()->currentIndex(), itemSerie(1, 1));
        QCOMPARE(etat().epreuveCourante, 1);
        QCOMPARE(etat().serieCourante, 1);
        QCOMPARE(modeleArbre()->index(0, 0).data().toString(), QStringLiteral("ENCOURS"));
        QVERIFY(arbre()->isExpanded(itemEpreuve(1)));
        QVERIFY(!arbre()->isExpanded(itemEpreuve(0)));
    }

    void ongletSeries()
    {
        etat().participants << participant(1, "A", 3) << participant(2, "B", 3);
        // Both competitors use the same active 35.100 frequency, and the grid paints that cell red
        // in row 0.
        etat().participants[0].Freq24GHz = false;
        etat().participants[0].Frequence1 = QStringLiteral("35.100");
        etat().participants[0].Frequence1Active = true;
        etat().participants[1].Freq24GHz = false;
        etat().participants[1].Frequence1 = QStringLiteral("35.100");
        etat().participants[1].Frequence1Active = true;
        enfant<QTabWidget>(*feuille, "mainTabWidget")->setCurrentWidget(feuille->findChild<QWidget *>("mainTabSeries"));
        auto *vue = enfant<QTableView>(*feuille, "mainTabSeriesTableView");
        QAbstractItemModel *m = vue->model();
        // Two rows for the competitors plus 24 further rows.
        QCOMPARE(m->rowCount(), 2 + 24);
        QCOMPARE(m->index(0, GrilleSeries::ColFrequence1).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));

        // Tab walks down the series column, typing numbers as it goes.
        vue->setFocus();
        vue->setCurrentIndex(m->index(0, GrilleSeries::ColSerie));
        // Tab moves down the series column instead of to the next column, so numbers can be typed
        // one competitor after another.
        QTest::keyClick(vue, Qt::Key_Tab);
        QCOMPARE(vue->currentIndex(), m->index(1, GrilleSeries::ColSerie));
        // The text "7" is stored in the competitor as the integer 7.
        m->setData(m->index(1, GrilleSeries::ColSerie), QStringLiteral("7"));
        QCOMPARE(etat().participants.at(1).Serie, 7);

        // Sorting keeps series 3 before series 7, and series 7 is coloured #FDE550 until the
        // colour check box turns the background off.
        cliquer("mainTabSeriesTriToolButton");
        QCOMPARE(etat().participants.at(0).Serie, 3);
        QCOMPARE(etat().participants.at(1).Serie, 7);
        QCOMPARE(vue->model()->index(1, GrilleSeries::ColSerie).data(Qt::BackgroundRole).value<QBrush>().color(),
                 QColor("#FDE550"));
        enfant<QCheckBox>(*feuille, "mainTabSeriesCouleurCheckBox")->click();
        QVERIFY(!vue->model()->index(1, GrilleSeries::ColSerie).data(Qt::BackgroundRole).isValid());

        // A double click on a name jumps to the competitor in the Participants tab.
        const QModelIndex nom = vue->model()->index(1, GrilleSeries::ColNom);
        // A view only takes a double click that follows a press on the same cell.
        QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(nom).center());
        // A double click on row 1's name opens the Participants tab with that same row current.
        QTest::mouseDClick(vue->viewport(), Qt::LeftButton, {}, vue->visualRect(nom).center());
        QCOMPARE(onglet(), QStringLiteral("mainTabParticipants"));
        auto *grille = enfant<QTableView>(*feuille, "mainTabParticipantsTableView");
        QCOMPARE(grille->currentIndex().row(), 1);
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleEpreuves)
#include "test_feuille_epreuves.moc"
