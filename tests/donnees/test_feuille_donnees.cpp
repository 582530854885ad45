// The Files and Participants tabs driven through the main window, on real files.
#include "commun/attente_test.h"
#include "commun/environnement_test_gui.h"
#include "commun/banc_feuille.h"
#include "commun/horloge_manuelle.h"
#include "commun/outils_test.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "competition/grille_participants.h"
#include "data/csv_participants.h"
#include "data/etat.h"
#include "data/liste_fichiers.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <memory>

namespace {
// Sets only the number, surname, a fixed first name and the series; every other field keeps
// Participant's defaults.
Participant participant(int orvik, const QString &nom, int serie = 0)
{
    Participant p;
    p.Orvik = orvik;
    p.Nom = nom;
    p.Prenom = QStringLiteral("Prénom");
    p.Serie = serie;
    return p;
}

// Yields the file's bytes, or an empty array if it can't be opened, so a missing file compares
// equal to an empty one.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Little-endian UTF-16, as spreadsheets save "Unicode text", with or without its mark.
QByteArray utf16(const QString &texte, bool marque)
{
    // FF FE is the little-endian byte-order mark; each UTF-16 unit is then written low byte first,
    // high byte second.
    QByteArray octets = marque ? QByteArray("\xFF\xFE") : QByteArray();
    for (QChar c : texte) {
        octets += char(c.unicode() & 0xFF);
        octets += char(c.unicode() >> 8);
    }
    return octets;
}

// Icons are rendered to 32 by 32 images so that two icons can be compared pixel by pixel.
QImage image(const QIcon &icone) { return icone.pixmap(32, 32).toImage(); }

int ligneDe(QTableView *vue, const QString &chemin)
{
    // Searches the ColChemin column row by row; returns -1 when no row holds the path.
    for (int ligne = 0; ligne < vue->model()->rowCount(); ++ligne)
        if (vue->model()->index(ligne, ColChemin).data().toString() == chemin)
            return ligne;
    return -1;
}

}  // namespace

// Records the folders the program asks the desktop to show.
class ExplorateurEnregistreur : public QObject {
    Q_OBJECT
public:
    // Local paths of each URL handed to ouvrir, in call order.
    QStringList dossiers;
public slots:
    // Installed by name through QDesktopServices::setUrlHandler, so it must stay a slot taking a
    // QUrl.
    void ouvrir(const QUrl &url) { dossiers << url.toLocalFile(); }
};

class TestFeuilleDonnees : public BancFeuille {
    Q_OBJECT

    QString dossier() const { return etat().dossierCoupe; }
    // The widget is looked up by object name on each call, because init builds a new Feuille for
    // every test.
    QTableView *listeFichiers() { return enfant<QTableView>(*feuille, "mainTabFichiersTableView"); }
    QTableView *grille() { return enfant<QTableView>(*feuille, "mainTabParticipantsTableView"); }
    QString information() { return enfant<QLabel>(*feuille, "mainTabEpreuvesInfoLabel")->text(); }
    void cliquer(const char *bouton) { QTest::mouseClick(enfant<QToolButton>(*feuille, bouton), Qt::LeftButton); }
    QString ongletCourant() { return enfant<QTabWidget>(*feuille, "mainTabWidget")->currentWidget()->objectName(); }

    // A small cup saved under `nom` in the data folder, then the state emptied.
    QString coupeSurDisque(const QString &nom, const QString &lieu, int participants, int seriesEpreuve1)
    {
        // Fills the state, saves it through the window, then empties participants and trials, so
        // the test starts with a blank register and the cup only on disk. Example: 3 participants
        // and 2 series give numbers 10, 11 and 12 in series 1, and two series in trial 1
        // evaluating 10 and 11.
        EtatCoupe &e = etat();
        e.participants.clear();
        for (int i = 0; i < participants; ++i)
            e.participants << participant(10 + i, QStringLiteral("NOM%1").arg(i), 1);
        e.epreuves = epreuvesVides();
        for (int s = 0; s < seriesEpreuve1; ++s) {
            Serie serie;
            Evaluation ev;
            ev.Orvik = 10 + s;
            // A criterion is set so that each series carries a scored evaluation.
            ev.Critere3 = 4;
            serie.evaluations << ev;
            e.epreuves[0].series << serie;
        }
        // The save reads the venue from this options field, so it must be filled before saving.
        enfant<QLineEdit>(*feuille, "mainTabOptionsEpreuvesLieuCourseLineEdit")->setText(lieu);
        // qFatal stops the whole run, since nothing after this can work without the file.
        if (!feuille->enregistrerXmlCoupeDesOrvik(nom, false))
            qFatal("coupe non enregistrée");
        e.participants.clear();
        e.epreuves = epreuvesVides();
        return cheminFichierCoupe(dossier(), nom);
    }

    void ouvrir(const QString &chemin, BoiteQuestion::Reponse reponse)
    {
        // Rebuilds the file list so that a file written just before is listed.
        feuille->fichiersAfficherTableViewSlot();
        const int ligne = ligneDe(listeFichiers(), chemin);
        // Row 0 is refused: double-clicking it climbs to the parent folder, as
        // dossierParentEtSousDossier shows.
        QVERIFY2(ligne > 0, qPrintable(chemin));
        // The answer is queued before the double-click, so the confirmation box returns it instead
        // of waiting for a user.
        BoiteQuestion::repondreDavance(reponse);
        feuille->mainTabFichiersTableViewDoubleClickedSlot(listeFichiers()->model()->index(ligne, 0));
    }

private slots:
    void init()
    {
        // A fresh documents folder and a fresh main window for every test.
        nouveauxDocuments();
        feuille = std::make_unique<Feuille>();
    }
    void cleanup()
    {
        // Destroys the window, then clears queued answers and question history so neither carries
        // over into the next test.
        feuille.reset();
        BoiteQuestion::reinitialiser();
    }

    void ouvrirUneCoupeChoisitLOnglet_data()
    {
        QTest::addColumn<int>("participants");
        QTest::addColumn<int>("series");
        QTest::addColumn<QString>("onglet");
        // The tab shown after opening follows the cup's progress: no participants gives
        // Participants, participants without series gives Series, series already run gives
        // Epreuves.
        QTest::addRow("sans participants") << 0 << 0 << "mainTabParticipants";
        QTest::addRow("sans series") << 3 << 0 << "mainTabSeries";
        QTest::addRow("en cours") << 3 << 2 << "mainTabEpreuves";
    }
    void ouvrirUneCoupeChoisitLOnglet()
    {
        QFETCH(int, participants);
        QFETCH(int, series);
        QFETCH(QString, onglet);
        const QString chemin = coupeSurDisque("Coupe", "Terrain", participants, series);
        // Set beforehand to show that opening a cup clears the acknowledged series.
        etat().seriesAcquittees = {1, 2};
        ouvrir(chemin, BoiteQuestion::Reponse::Oui);
        // Exactly one question is asked: whether to overwrite the current cup.
        QCOMPARE(BoiteQuestion::historique(),
                 QStringList{"Attention : les données de la coupe actuelle seront écrasées ; voulez-vous continuer ?"});
        QCOMPARE(etat().fichierCoupe, chemin);
        QCOMPARE(etat().participants.size(), participants);
        QCOMPARE(etat().epreuves.at(0).series.size(), series);
        QVERIFY(etat().seriesAcquittees.isEmpty());
        QCOMPARE(enfant<QLineEdit>(*feuille, "mainTabOptionsEpreuvesLieuCourseLineEdit")->text(), QStringLiteral("Terrain"));
        QCOMPARE(ongletCourant(), onglet);
    }

    void ouvrirRefuseNeChangeRien()
    {
        const QString chemin = coupeSurDisque("Coupe", "Terrain", 2, 1);
        etat().participants << participant(99, "ACTUEL");
        ouvrir(chemin, BoiteQuestion::Reponse::Non);
        // Answering no keeps the one current participant and leaves no cup file set.
        QCOMPARE(etat().participants.size(), 1);
        QVERIFY(etat().fichierCoupe.isEmpty());
    }

    void coupeSansLieuRouvrable()
    {
        // An empty venue must not stop the cup from being reopened.
        const QString chemin = coupeSurDisque("SansLieu", "", 2, 0);
        ouvrir(chemin, BoiteQuestion::Reponse::Oui);
        QCOMPARE(etat().participants.size(), 2);
        QCOMPARE(etat().fichierCoupe, chemin);
    }

    // The header is found whatever the venue holds, so the cup opens from the list.
    void lieuxParticuliersRouvrables_data()
    {
        QTest::addColumn<QString>("lieu");
        // Each venue imitates the header's own text: a "Participants=" word, a whole quoted
        // attribute, a character outside Latin-1 with quotes.
        QTest::newRow("Participants= dans le lieu") << QStringLiteral("Salle Participants=12");
        QTest::newRow("attribut entier dans le lieu") << QStringLiteral("x\" Participants=\"9\"/>");
        QTest::newRow("hors Latin-1 et guillemets") << QStringLiteral("\u0152uvre \"Nord\"");
    }
    void lieuxParticuliersRouvrables()
    {
        QFETCH(QString, lieu);
        const QString chemin = coupeSurDisque("Lieu", lieu, 3, 1);
        feuille->fichiersAfficherTableViewSlot();
        const int ligne = ligneDe(listeFichiers(), chemin);
        // The list reads the venue exactly as typed and the participant count from the header,
        // despite those lookalikes.
        QCOMPARE(listeFichiers()->model()->index(ligne, ColLieu).data().toString(), lieu);
        QCOMPARE(listeFichiers()->model()->index(ligne, ColParticipants).data().toString(),
                 QStringLiteral("3"));
        // Cleared so that the check below proves the venue came back from the file.
        enfant<QLineEdit>(*feuille, "mainTabOptionsEpreuvesLieuCourseLineEdit")->clear();
        ouvrir(chemin, BoiteQuestion::Reponse::Oui);
        QCOMPARE(etat().fichierCoupe, chemin);
        QCOMPARE(etat().participants.size(), 3);
        QCOMPARE(enfant<QLineEdit>(*feuille, "mainTabOptionsEpreuvesLieuCourseLineEdit")->text(),
                 lieu);
    }

    void fichierSansEnteteNeDemandeRien()
    {
        QDir().mkpath(dossier());
        const QString chemin = dossier() + "/autre.xml";
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<racine/>");
        f.close();
        feuille->fichiersAfficherTableViewSlot();
        const int ligne = ligneDe(listeFichiers(), chemin);
        // A file that is not a cup still gets a row in the list.
        QVERIFY(ligne > 0);
        feuille->mainTabFichiersTableViewDoubleClickedSlot(listeFichiers()->model()->index(ligne, 0));
        // Without a cup header the double-click asks no question and loads nothing.
        QVERIFY(BoiteQuestion::historique().isEmpty());
        QVERIFY(etat().fichierCoupe.isEmpty());
    }

    void fichierEndommageRefuse()
    {
        const QString chemin = coupeSurDisque("Abimee", "Terrain", 5, 2);
        const QByteArray complet = contenu(chemin);
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the first half of the saved bytes is kept.
        f.write(complet.left(complet.size() / 2));  // cut short, as on a damaged stick
        f.close();
        etat().participants << participant(77, "ACTUEL");
        etat().fichierCoupe = QStringLiteral("courante");
        // What a refused file must leave as it was: judges' acknowledgements and buttons, the
        // tree's current item, the tab the operator is on.
        etat().seriesAcquittees = {1, 2};
        auto *juge = enfant<QToolButton>(*feuille, "mainTabEpreuve1Juge1ToolButton");
        juge->setChecked(true);
        const QString styleJuge = QStringLiteral("QToolButton { background: #FFC000; }");
        juge->setStyleSheet(styleJuge);
        auto *arbre = enfant<QTreeView>(*feuille, "mainTabEpreuvesTreeView");
        // First child of the tree's first top-level item.
        const QModelIndex lieu = arbre->model()->index(0, 0, arbre->model()->index(0, 0));
        arbre->setCurrentIndex(lieu);
        auto *onglets = enfant<QTabWidget>(*feuille, "mainTabWidget");
        onglets->setCurrentWidget(enfant<QWidget>(*feuille, "mainTabFichiers"));

        // The user accepts, yet the file is refused; everything set above must come through
        // unchanged.
        ouvrir(chemin, BoiteQuestion::Reponse::Oui);
        QCOMPARE(etat().participants.size(), 1);
        QCOMPARE(etat().participants.at(0).Orvik, 77);
        QCOMPARE(etat().fichierCoupe, QStringLiteral("courante"));
        // The information label reports the file as damaged.
        QVERIFY2(information().contains(QStringLiteral("endommagé")), qPrintable(information()));
        QCOMPARE(etat().seriesAcquittees, (QList<int>{1, 2}));
        QVERIFY(juge->isChecked());
        QCOMPARE(juge->styleSheet(), styleJuge);
        QCOMPARE(arbre->currentIndex(), lieu);
        QCOMPARE(ongletCourant(), QStringLiteral("mainTabFichiers"));
    }

    void fichierDisparuLaisseLaCoupe()
    {
        etat().participants << participant(31, "RESTE");
        // A series is added so the check covers the trials as well as the participants.
        etat().epreuves[0].series << Serie{};
        QString absent = dossier() + "/disparu.xml";
        // Loading a missing file returns false and touches neither participants nor trials.
        QVERIFY(!feuille->chargerXmlCoupeDesOrvik(absent));
        QCOMPARE(etat().participants.size(), 1);
        QCOMPARE(etat().epreuves.at(0).series.size(), 1);
    }

    void dossierParentEtSousDossier()
    {
        QDir().mkpath(dossier() + "/Archives");
        feuille->fichiersAfficherTableViewSlot();
        // Row 0 climbs to the parent: the list then shows the documents folder, where the cup
        // folder appears as its own row.
        feuille->mainTabFichiersTableViewDoubleClickedSlot(listeFichiers()->model()->index(0, 0));
        QCOMPARE(etat().dossierFichiers, documents->path());
        QVERIFY(ligneDe(listeFichiers(), dossier()) > 0);
        feuille->mainTabFichiersTableViewDoubleClickedSlot(
            listeFichiers()->model()->index(ligneDe(listeFichiers(), dossier()), 0));
        QCOMPARE(etat().dossierFichiers, dossier());
        QVERIFY(ligneDe(listeFichiers(), dossier() + "/Archives") > 0);
        // The path column stays hidden; ligneDe still reads it through the model.
        QVERIFY(listeFichiers()->isColumnHidden(ColChemin));
    }

    void supprimerUneSelectionMixte()
    {
        const QString a = coupeSurDisque("A", "x", 1, 0);
        const QString b = coupeSurDisque("B", "x", 1, 0);
        const QString c = coupeSurDisque("C", "x", 1, 0);
        QDir().mkpath(dossier() + "/Garder");
        feuille->fichiersAfficherTableViewSlot();
        QItemSelectionModel *selection = listeFichiers()->selectionModel();
        // The selection mixes two cup files, a sub-folder and row 0, the parent-folder entry; only
        // the files may be deleted.
        for (const QString &chemin : {a, c, dossier() + "/Garder"})
            selection->select(listeFichiers()->model()->index(ligneDe(listeFichiers(), chemin), 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        selection->select(listeFichiers()->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

        // First a refusal: nothing is deleted, and with several rows selected the question is in
        // the plural.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabFichiersDeleteToolButton");
        QVERIFY(QFile::exists(a) && QFile::exists(c));
        QCOMPARE(BoiteQuestion::historique(), QStringList{"Voulez-vous supprimer ces fichiers ?"});

        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabFichiersDeleteToolButton");
        QVERIFY(!QFile::exists(a));
        QVERIFY(!QFile::exists(c));
        // B was not selected, and neither folder is removed.
        QVERIFY(QFile::exists(b));
        QVERIFY(QFileInfo(dossier() + "/Garder").isDir());
        QVERIFY(QFileInfo(documents->path()).isDir());
        // Deleted files leave the list.
        QCOMPARE(ligneDe(listeFichiers(), a), -1);

        listeFichiers()->selectionModel()->select(listeFichiers()->model()->index(ligneDe(listeFichiers(), b), 0),
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabFichiersDeleteToolButton");
        // With a single file selected, the question is in the singular.
        QCOMPARE(BoiteQuestion::historique().last(), QStringLiteral("Voulez-vous supprimer ce fichier ?"));
        QVERIFY(!QFile::exists(b));
    }

    void nouvelleCoupe()
    {
        etat().participants << participant(1, "A");
        etat().participantsPreparation << participant(1, "A");
        etat().epreuves[1].series << Serie{};
        etat().fichierCoupe = QStringLiteral("x.xml");
        etat().seriesAcquittees << 3;
        // Answering no keeps the whole cup.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        cliquer("mainTabFichiersNouveauToolButton");
        QCOMPARE(etat().participants.size(), 1);
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        cliquer("mainTabFichiersNouveauToolButton");
        // Answering yes clears both participant lists, the file name and the acknowledgements,
        // restores five empty trials and shows the Participants tab.
        QVERIFY(etat().participants.isEmpty() && etat().participantsPreparation.isEmpty());
        QVERIFY(etat().fichierCoupe.isEmpty() && etat().seriesAcquittees.isEmpty());
        QCOMPARE(etat().epreuves.size(), 5);
        QVERIFY(etat().epreuves.at(1).series.isEmpty());
        QCOMPARE(ongletCourant(), QStringLiteral("mainTabParticipants"));
    }

    void enregistrerSousEcritDansLeDossierDeLaCoupe()
    {
        etat().participants << participant(4, "B") << participant(2, "A");
        // An empty answer stands for a cancelled file dialog: nothing is saved and no cup name is
        // set.
        BoiteQuestion::repondreFichierDavance(QString());
        cliquer("mainTabFichiersSaveToolButton");
        QVERIFY(!QFileInfo(dossier() + "/Coupe.xml").exists());
        QVERIFY(etat().fichierCoupe.isEmpty());

        auto *bouton = enfant<QToolButton>(*feuille, "mainTabFichiersSaveToolButton");
        // The folder of the answer is not used and only the text before its first dot names the
        // cup: .../ailleurs/Coupe.2022.xml is written as Coupe.xml in the cup folder.
        BoiteQuestion::repondreFichierDavance(documents->path() + "/ailleurs/Coupe.2022.xml");
        cliquer("mainTabFichiersSaveToolButton");
        QVERIFY(QFile::exists(dossier() + "/Coupe.xml"));
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
        // Exactly one backup named "Coupe ...", with the same bytes as the cup file.
        const QStringList sauvegardes = QDir(dossier() + "/Backup").entryList({"Coupe *.xml"}, QDir::Files);
        QCOMPARE(sauvegardes.size(), 1);
        QCOMPARE(contenu(dossier() + "/Backup/" + sauvegardes.at(0)), contenu(dossier() + "/Coupe.xml"));
        // Written sorted by number; the list in memory keeps its order (a grid may be linked to it).
        const QByteArray ecrit = contenu(dossier() + "/Coupe.xml");
        QVERIFY(ecrit.indexOf("Orvik=\"2\"") >= 0);
        QVERIFY(ecrit.indexOf("Orvik=\"2\"") < ecrit.indexOf("Orvik=\"4\""));
        QCOMPARE(etat().participants.at(0).Orvik, 4);
        // The save button shows the success icon at once, then goes back to the plain icon after a
        // delay, waited for up to attenteMaxMs.
        QCOMPARE(image(bouton->icon()), image(QIcon(":/icones/saveok.png")));
        QTRY_COMPARE_WITH_TIMEOUT(image(bouton->icon()), image(QIcon(":/icones/save.png")), attenteMaxMs);
        QVERIFY(ligneDe(listeFichiers(), dossier() + "/Coupe.xml") > 0);
    }

    void echecDEcritureLaisseLAncienFichierIntact()
    {
        QVector<Participant> &liste = etat().participants;
        for (int i = 0; i < 20; ++i)
            liste << participant(i + 1, QStringLiteral("ANCIEN%1").arg(i));
        // A first save of 20 participants gives a reference file of over 2000 bytes.
        QVERIFY(feuille->enregistrerXmlCoupeDesOrvik("Coupe", false));
        const QString chemin = dossier() + "/Coupe.xml";
        const QByteArray avant = contenu(chemin);
        QVERIFY(avant.size() > 2000);
        for (int i = 0; i < 400; ++i)
            liste << participant(100 + i, QStringLiteral("NOUVEAU%1").arg(i));
        {
            // Within this scope LimiteTailleFichier(4096) makes writing the much larger cup of 420
            // participants fail.
            LimiteTailleFichier limite(4096);
            BoiteQuestion::repondreFichierDavance(chemin);
            cliquer("mainTabFichiersSaveToolButton");
        }
        QCOMPARE(information(), QStringLiteral("> Erreur d'enregistrement du fichier !"));
        // The earlier file is unchanged byte for byte.
        QCOMPARE(contenu(chemin), avant);
        const QStringList restes = QDir(dossier()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(restes, QStringList{"Coupe.xml"});  // no temporary file left behind
    }

    void coupeSansNomRecoitUnNom()
    {
        HorlogeManuelleInstallee horloge;
        // The manual clock makes the automatic name and the backup stamp predictable.
        horloge.reglerDateHeure(QDateTime(QDate(2023, 1, 2), QTime(9, 5, 7)));
        etat().participants << participant(1, "A");
        const QString nomDuJour = QStringLiteral("Coupe 2023_01_02");  // the time base's day
        QDir().mkpath(dossier());
        // A file already carries the day's name, so the automatic name must take the suffix "
        // (2)".
        QFile dejaLa(dossier() + "/" + nomDuJour + ".xml");
        QVERIFY(dejaLa.open(QIODevice::WriteOnly));
        dejaLa.write("occupé");
        dejaLa.close();

        // fichierCoupe is empty at this point, so the save has to pick a name itself.
        QVERIFY(feuille->enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false));
        const QString attendu = dossier() + "/" + nomDuJour + " (2).xml";
        QCOMPARE(etat().fichierCoupe, attendu);
        QVERIFY(QFile::exists(attendu));
        // The file that held the day's name is not overwritten.
        QCOMPARE(contenu(dejaLa.fileName()), QByteArray("occupé"));
        // An empty name never turns into a file called ".xml".
        QVERIFY(!QFile::exists(dossier() + "/.xml"));
        QVERIFY2(information().contains(nomDuJour + " (2)"), qPrintable(information()));
        // The next automatic save goes to the same file.
        QVERIFY(feuille->enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, true));
        QCOMPARE(etat().fichierCoupe, attendu);
        // The backup name is the cup name, then the clock's date and time: 2023-01-02 09:05:07
        // gives "2023_01_02 09_05_07".
        QVERIFY(QFile::exists(dossier() + "/Backup/" + nomDuJour + " (2) 2023_01_02 09_05_07.xml"));
    }

    // ".xml" has no base name: the cup is named automatically, once, and the cup file, its
    // backup and the later saves all go by that one name.
    void enregistrerSousSansNomDeBase()
    {
        etat().participants << participant(1, "A");
        // ".xml" has an empty base name.
        BoiteQuestion::repondreFichierDavance(dossier() + "/.xml");
        cliquer("mainTabFichiersSaveToolButton");
        const QString fichier = etat().fichierCoupe;
        QVERIFY2(QFile::exists(fichier), qPrintable(fichier));
        const QString nom = QFileInfo(fichier).completeBaseName();
        QVERIFY(nom.startsWith(QStringLiteral("Coupe ")));
        // The cup folder holds only the named cup, with no ".xml" file beside it.
        QCOMPARE(QDir(dossier()).entryList({"*.xml"}, QDir::Files | QDir::Hidden), QStringList{nom + ".xml"});
        const QStringList sauvegardes = QDir(dossier() + "/Backup").entryList(QDir::Files);
        QCOMPARE(sauvegardes.size(), 1);
        QVERIFY(sauvegardes.at(0).startsWith(nom + " "));
        QVERIFY2(information().contains(nom), qPrintable(information()));

        etat().participants << participant(2, "B");
        // The participants' save button writes to the same cup file, adding B.
        cliquer("mainTabParticipantsSaveToolButton");
        QCOMPARE(etat().fichierCoupe, fichier);
        QCOMPARE(QDir(dossier()).entryList({"*.xml"}, QDir::Files | QDir::Hidden), QStringList{nom + ".xml"});
        QVERIFY(contenu(fichier).contains("Nom=\"B\""));
    }

    // A save may come at any moment (end of a series, tablets): the grid row the operator
    // edits next must still be the same competitor's.
    void enregistrementEntreDeuxModifications_data()
    {
        QTest::addColumn<QString>("onglet");
        QTest::addColumn<QString>("enregistrement");
        for (const char *onglet : {"mainTabParticipants", "mainTabSeries"}) {
            QTest::addRow("%s, écriture de la coupe", onglet) << onglet << "ecriture";
            QTest::addRow("%s, fin de série par le temps", onglet) << onglet << "temps";
        }
        QTest::addRow("bouton des participants") << "mainTabParticipants" << "mainTabParticipantsSaveToolButton";
        QTest::addRow("bouton des séries") << "mainTabSeries" << "mainTabSeriesSaveToolButton";
    }
    void enregistrementEntreDeuxModifications()
    {
        QFETCH(QString, onglet);
        QFETCH(QString, enregistrement);
        feuille->show();
        // "Start" orders them by series; a save orders them by number or by name.
        etat().participants << participant(30, "TRENTE", 1) << participant(5, "CINQ", 2);
        etat().fichierCoupe = dossier() + "/Coupe.xml";
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        // Start, answered yes, puts the participants in series order.
        cliquer("mainTabSeriesStartToolButton");
        auto *arbre = enfant<QTreeView>(*feuille, "mainTabEpreuvesTreeView");
        // First child of the second top-level item, expanded, then its first row is made current
        // and handed to the row-click slot so that a series becomes current.
        const QModelIndex epreuve2 = arbre->model()->index(1, 0, arbre->model()->index(1, 0));
        arbre->expand(epreuve2);
        arbre->setCurrentIndex(arbre->model()->index(0, 0, epreuve2));
        feuille->mainTabEpreuvesTreeViewRowClickedSlot(arbre->currentIndex());
        QVERIFY(etat().serieCouranteOuNul() != nullptr);

        enfant<QTabWidget>(*feuille, "mainTabWidget")->setCurrentWidget(enfant<QWidget>(*feuille, qPrintable(onglet)));
        const bool participants = onglet == "mainTabParticipants";
        QTableView *vue = enfant<QTableView>(*feuille, participants ? "mainTabParticipantsTableView" : "mainTabSeriesTableView");
        // Both grids show the competitor's number in column 1.
        const auto ligneDeTrente = [vue] {
            for (int ligne = 0; ligne < vue->model()->rowCount(); ++ligne)
                if (vue->model()->index(ligne, 1).data().toString() == QLatin1String("30"))
                    return ligne;
            return -1;
        };
        // The participants grid edits the club; on the series grid column 2 holds the series, as
        // the expected register shows.
        const int colonne = participants ? int(GrilleParticipants::ColClub) : 2;
        QAbstractItemModel *m = vue->model();
        // First edit, made before the save.
        QVERIFY(m->setData(m->index(ligneDeTrente(), colonne), QStringLiteral("2")));

        if (enregistrement == "ecriture")
            QVERIFY(feuille->enregistrerXmlCoupeDesOrvik(etat().fichierCoupe, false));
        else if (enregistrement == "temps")
            feuille->terminerSerieParLeTemps();
        else
            cliquer(qPrintable(enregistrement));
        QVERIFY(QFile::exists(etat().dossierCoupe + "/Coupe.xml"));

        // The model is read again and number 30 searched for again after the save, so the second
        // edit goes to whichever row now shows that competitor.
        m = vue->model();
        const int ligne = ligneDeTrente();
        QVERIFY(ligne >= 0);
        QVERIFY(m->setData(m->index(ligne, colonne), QStringLiteral("3")));
        QStringList registre;
        for (const Participant &p : etat().participants)
            registre << QStringLiteral("%1 %2 %3 %4").arg(p.Orvik).arg(p.Nom).arg(p.Serie).arg(p.Club);
        registre.sort();
        // Only number 30 changes; number 5 keeps series 2 and an empty club, hence the trailing
        // space.
        const QStringList attendu = participants ? QStringList{"30 TRENTE 1 3", "5 CINQ 2 "}
                                                 : QStringList{"30 TRENTE 3 ", "5 CINQ 2 "};
        QCOMPARE(registre, attendu);
    }

    void ongletFichiersSelectionneLaCoupeCourante()
    {
        const QString chemin = coupeSurDisque("Courante", "x", 1, 0);
        coupeSurDisque("Autre", "x", 1, 0);
        etat().fichierCoupe = chemin;
        auto *onglets = enfant<QTabWidget>(*feuille, "mainTabWidget");
        // Going to another tab and back to tab 0 makes the Files tab select the current cup's row.
        onglets->setCurrentIndex(5);
        onglets->setCurrentIndex(0);
        const QModelIndexList choisies = listeFichiers()->selectionModel()->selectedRows(ColFichier);
        QCOMPARE(choisies.size(), 1);
        QCOMPARE(choisies.at(0).row(), ligneDe(listeFichiers(), chemin));
    }

    void grilleDesParticipantsEcritEnDirect()
    {
        etat().participants << participant(1, "A") << participant(2, "B") << participant(3, "C")
                            << participant(4, "D") << participant(5, "E");
        enfant<QTabWidget>(*feuille, "mainTabWidget")->setCurrentIndex(1);
        QAbstractItemModel *m = grille()->model();
        // The grid shows the 5 participants plus 24 spare empty rows.
        QCOMPARE(m->rowCount(), 5 + 24);
        QVERIFY(grille()->isColumnHidden(0));

        m->setData(m->index(1, GrilleParticipants::ColNom), QStringLiteral("bernard"));
        // Names are stored in upper case.
        QCOMPARE(etat().participants.at(1).Nom, QStringLiteral("BERNARD"));
        // Typing a number in the first spare row, index 5, appends a sixth participant.
        m->setData(m->index(5, GrilleParticipants::ColOrvik), QStringLiteral("12"));
        QCOMPARE(etat().participants.size(), 6);
        QCOMPARE(etat().participants.at(5).Orvik, 12);

        // Clicking an icon cell toggles it.
        const QRect cellule = grille()->visualRect(m->index(0, GrilleParticipants::ColRepasPaye));
        QTest::mouseClick(grille()->viewport(), Qt::LeftButton, {}, cellule.center());
        QVERIFY(etat().participants.at(0).RepasPaye);
        // After the toggle the save button has focus, unless the window is not active, as can
        // happen offscreen.
        QVERIFY(enfant<QToolButton>(*feuille, "mainTabParticipantsSaveToolButton")->hasFocus()
                || !feuille->isActiveWindow());

        // Deleting the third of six: the fourth takes index 2, the cursor stays on row 2.
        grille()->setCurrentIndex(m->index(2, GrilleParticipants::ColNom));
        cliquer("mainTabParticipantsDeleteToolButton");
        QCOMPARE(etat().participants.size(), 5);
        QCOMPARE(etat().participants.at(2).Orvik, 4);
        QCOMPARE(grille()->currentIndex().row(), 2);
        // Hidden column 0 of row 2 reads "2", the row's position in the list.
        QCOMPARE(grille()->model()->index(2, 0).data().toString(), QStringLiteral("2"));
        // On a spare row nothing is deleted.
        grille()->setCurrentIndex(grille()->model()->index(20, 1));
        // Row 20 is a spare row past the five participants.
        cliquer("mainTabParticipantsDeleteToolButton");
        QCOMPARE(etat().participants.size(), 5);
    }

    void enregistrerLesParticipants()
    {
        etat().participants << participant(9, "Z") << participant(3, "Y");
        feuille->participantsAfficherTableViewSlot();
        auto *bouton = enfant<QToolButton>(*feuille, "mainTabParticipantsSaveToolButton");
        BoiteQuestion::repondreFichierDavance(QString());
        cliquer("mainTabParticipantsSaveToolButton");
        // A cancelled dialog writes nothing and leaves the icon plain.
        QVERIFY(QDir(dossier()).entryList({"*.xml"}).isEmpty());
        QCOMPARE(image(bouton->icon()), image(QIcon(":/icones/save.png")));

        BoiteQuestion::repondreFichierDavance(dossier() + "/Club.xml");
        cliquer("mainTabParticipantsSaveToolButton");
        QVERIFY(QFile::exists(dossier() + "/Club.xml"));
        QCOMPARE(image(bouton->icon()), image(QIcon(":/icones/saveok.png")));
        // After saving, the grid's first row shows number 3, the lower of the two.
        QCOMPARE(grille()->model()->index(0, GrilleParticipants::ColOrvik).data().toString(), QStringLiteral("3"));
        // Named now: the next save asks nothing.
        BoiteQuestion::historique();
        cliquer("mainTabParticipantsSaveToolButton");
        QVERIFY(BoiteQuestion::historique().isEmpty());
    }

    void listesCsvParLesBoutons()
    {
        etat().participants << participant(5, "AVANT");
        BoiteQuestion::repondreFichierDavance(QString());
        cliquer("mainTabParticipantsExcelOpenToolButton");
        // A cancelled import records no folder.
        QVERIFY(etat().dossierCsv.isEmpty());
        QCOMPARE(etat().participants.size(), 1);

        BoiteQuestion::repondreFichierDavance(documents->path() + "/absent/liste.csv");
        cliquer("mainTabParticipantsExcelOpenToolButton");
        QCOMPARE(etat().participants.size(), 1);  // unreadable file: register untouched
        // Even a failed open remembers the chosen folder.
        QCOMPARE(etat().dossierCsv, documents->path() + "/absent");

        BoiteQuestion::repondreFichierDavance(documents->path() + "/export.txt");
        cliquer("mainTabParticipantsExcelSaveToolButton");
        // The chosen ".txt" name is written with a ".csv" extension.
        QVERIFY(QFile::exists(documents->path() + "/export.csv"));
        etat().participants.clear();
        BoiteQuestion::repondreFichierDavance(documents->path() + "/export.csv");
        // Reading back the exported list restores the one participant.
        cliquer("mainTabParticipantsExcelOpenToolButton");
        QCOMPARE(etat().participants.size(), 1);
        QCOMPARE(etat().participants.at(0).Nom, QStringLiteral("AVANT"));
        QCOMPARE(grille()->model()->index(0, GrilleParticipants::ColNom).data().toString(), QStringLiteral("AVANT"));
    }

    // A file that is not a participant list leaves the register as it was and says so.
    void importSansParticipantLaisseLaListe_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        // Three inputs without a usable list: an empty file, UTF-16 text with no byte-order mark,
        // and a saved cup whose venue holds a semicolon.
        QTest::newRow("fichier vide") << "vide.csv" << QByteArray("");
        QTest::newRow("texte UTF-16 sans marque")
            << "liste.txt"
            << utf16(enteteCsvParticipants() + "\r\n7;2;Martin;Paul;;;;;;;0;;;;;0;0;\r\n", false);
        QTest::newRow("fichier de coupe") << "" << QByteArray();
    }
    void importSansParticipantLaisseLaListe()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QString chemin;
        if (nom.isEmpty()) {
            chemin = coupeSurDisque("Coupe", "Terrain; Nord", 3, 1);
        } else {
            chemin = documents->path() + '/' + nom;
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        etat().participants = {participant(5, "AVANT"), participant(6, "AUSSI")};
        feuille->participantsAfficherTableViewSlot();
        BoiteQuestion::repondreFichierDavance(chemin);
        cliquer("mainTabParticipantsExcelOpenToolButton");
        QCOMPARE(etat().participants.size(), 2);
        QCOMPARE(etat().participants.at(0).Nom, QStringLiteral("AVANT"));
        QCOMPARE(grille()->model()->index(1, GrilleParticipants::ColNom).data().toString(),
                 QStringLiteral("AUSSI"));
        // The message names the rejected file.
        QCOMPARE(information(), QStringLiteral("> Aucun participant trouvé dans « %1 » : la liste "
                                               "actuelle est conservée")
                                    .arg(QFileInfo(chemin).fileName()));
    }

    void importUtf16AvecMarque()
    {
        etat().participants = {participant(5, "AVANT")};
        const QString chemin = documents->path() + "/unicode.txt";
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // With the mark the UTF-16 text is decoded: the surname keeps its Œ, and the first name
        // "léa" is stored as "Léa".
        f.write(utf16(enteteCsvParticipants()
                          + QStringLiteral("\r\n7;2;\u0152uvre;l\u00e9a;;;;;;;0;;;;;0;0;\r\n"),
                      true));
        f.close();
        BoiteQuestion::repondreFichierDavance(chemin);
        cliquer("mainTabParticipantsExcelOpenToolButton");
        QCOMPARE(etat().participants.size(), 1);
        QCOMPARE(etat().participants.at(0).Orvik, 7);
        QCOMPARE(etat().participants.at(0).Nom, QStringLiteral("\u0152uvre"));
        QCOMPARE(etat().participants.at(0).Prenom, QStringLiteral("L\u00e9a"));
    }

    void repertoireOuvreLeDossierDeLaCoupe()
    {
        etat().dossierFichiers = documents->path();
        ExplorateurEnregistreur espion;
        // File URLs go to espion.ouvrir instead of the desktop until the handler is removed just
        // after the click.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &espion, "ouvrir");
        cliquer("mainTabFichiersDirectoryToolButton");
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The cup folder is opened even though dossierFichiers points to the documents folder.
        QCOMPARE(espion.dossiers, QStringList{dossier()});
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuilleDonnees)
#include "test_feuille_donnees.moc"
