/*
 * Checks the main window against its form and its settings file, each test starting from a fresh
 * temporary documents folder and a reset shared state. The helpers at the top compare icons by
 * their rendered pixels and files by their raw bytes, and ecrireIni plants a settings file before
 * a window is built, so the window's constructor reads it. Most tests build a Feuille, drive its
 * widgets or buttons, then read back widget values, etat() and the file on disk. The round-trip
 * test writes through the save button, resets etat(), and builds a second window, so only what the
 * file holds can come back.
 */
#include "commun/attente_test.h"
#include "commun/explorateur_espion.h"
#include "commun/environnement_test_gui.h"
#include "commun/horloge_manuelle.h"
#include "app/application.h"
#include "app/boite_question.h"
#include "data/chemins.h"
#include "app/feuille.h"
#include "data/etat.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <memory>

namespace {
// Icons are compared through their 32 x 32 rendering as images, so two icons match when they draw
// the same pixels.
QImage image(const QIcon &icone) { return icone.pixmap(32, 32).toImage(); }

// Raw bytes of a file or Qt resource, or an empty array when it cannot be opened; that is why the
// shipped logo is first checked to be non-empty.
QByteArray octetsDe(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Order matters: the default list {10, 3, 10, 5, 30, 15, 30} and the saved list 21 to 27 are both
// read in this order.
const char *const nomsCoefficients[] = {
    "mainTabOptionsCoefficientsDecollageSpinBox", "mainTabOptionsCoefficientsTouchAndGoSpinBox",
    "mainTabOptionsCoefficientsBaguetteSpinBox", "mainTabOptionsCoefficientsPyloneSpinBox",
    "mainTabOptionsCoefficientsCoupeSpinBox", "mainTabOptionsCoefficientsLimboEnVolSpinBox",
    "mainTabOptionsCoefficientsLimboEnLoopingSpinBox"};
}  // namespace

// QtTest calls init before each slot, so every test gets its own temporary folder and none sees a
// settings file or a queued answer left by another.
class TestFeuille : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> documents;

    // Every path the tests use derives from the cup folder that init places inside the temporary
    // directory.
    QString dossier() const { return etat().dossierCoupe; }
    QString ini() const { return fichierParametres(dossier()); }
    // Meant to run before a Feuille is built, since the window reads the settings as it is
    // constructed; chargerRelitLeFichier writes afterwards on purpose to test the Open button. The
    // app folder is created first because the file lives inside it, and Truncate drops any earlier
    // content.
    void ecrireIni(const QByteArray &texte)
    {
        QDir().mkpath(dossierAppli(dossier()));
        QFile f(ini());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texte);
    }

private slots:
    void init()
    {
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
        // whatever the last test wrote there.
        documents = std::make_unique<QTemporaryDir>();
        etat().reinitialiser();
        // allerRetourParLaFenetre later rebuilds this path without the trailing slash and still
        // finds the same settings, so both forms must lead to the same folder.
        etat().dossierCoupe = dossierCoupePour(documents->path() + QStringLiteral("/"));
        etat().dossierFichiers = etat().dossierCoupe;
        BoiteQuestion::reinitialiser();
    }

    // A window built with no settings file, checked for its size floor, palette, tabs in order,
    // header placement, fonts, pictures and the state its constructor leaves behind.
    void cadreDeLaFenetre()
    {
        Feuille f;
        // 1280 x 720 is also the smallest of the three screen sizes the size tests run at.
        QVERIFY(f.minimumSize() == QSize(1280, 720));
        QCOMPARE(f.palette().color(QPalette::Window), QColor(124, 164, 225));
        QCOMPARE(f.palette().color(QPalette::Base), QColor(Qt::white));

        auto *onglets = enfant<QTabWidget>(f, "mainTabWidget");
        const QStringList pages = {"mainTabFichiers", "mainTabParticipants", "mainTabSeries",
                                   "mainTabEpreuves", "mainTabAudio", "mainTabOptions",
                                   "mainTabModbus", "mainTabHelp"};
        const QStringList textes = {"Fichiers", "Participants", "Séries", "Epreuves",
                                    "Audio", "Options", "Modbus", "Help"};
        QCOMPARE(onglets->count(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(onglets->widget(i)->objectName(), pages.at(i));
            QCOMPARE(onglets->tabText(i), textes.at(i));
        }
        QCOMPARE(onglets->currentIndex(), 0);

        // Header grid: logo, title, lamps, clock on row 1, tabs below across 7 columns.
        auto *grille = qobject_cast<QGridLayout *>(f.centralWidget()->layout());
        QVERIFY(grille);
        const QList<QPair<QString, QPoint>> places = {
            {"label", {1, 0}}, {"mainTitreLabel", {1, 1}},
            {"mainErreurAbsenceReponseLedToolButton", {1, 3}}, {"mainErreurCrcToolButton", {1, 4}},
            {"mainHorlogeLabel", {1, 6}}, {"mainTabWidget", {2, 0}}};
        for (const auto &place : places) {
            QWidget *w = f.findChild<QWidget *>(place.first);
            QVERIFY2(w, qPrintable(place.first));
            // getItemPosition gives row, column, row span and column span; only the tab widget's
            // column span is checked, against 7.
            int ligne, colonne, hauteur, largeur;
            grille->getItemPosition(grille->indexOf(w), &ligne, &colonne, &hauteur, &largeur);
            QCOMPARE(QPoint(ligne, colonne), place.second);
            if (place.first == QLatin1String("mainTabWidget"))
                QCOMPARE(largeur, 7);
        }

        auto *titre = enfant<QLabel>(f, "mainTitreLabel");
        QCOMPARE(titre->text(), QStringLiteral("ORVIK'S CUP"));
        QCOMPARE(titre->font().family(), QStringLiteral("Algerian"));
        QCOMPARE(titre->font().pointSize(), 50);
        QVERIFY(titre->font().bold());
        // Where the title face is missing it resolves to the chosen bold display serif.
        const QFontInfo faceTitre(titre->font());
        QVERIFY(faceTitre.bold());
        // The fallback family is checked only where the named face is absent, since a machine that
        // has it reports the face itself.
        if (!QFontDatabase().families().contains(QStringLiteral("Algerian")))
            QCOMPARE(faceTitre.family(), QStringLiteral("DejaVu Serif"));
        if (!QFontDatabase().families().contains(QStringLiteral("Arial")))
            QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"))).family(), QStringLiteral("Liberation Sans"));

        auto *horloge = enfant<QLabel>(f, "mainHorlogeLabel");
        QCOMPARE(horloge->font().family(), QStringLiteral("Courier New"));
        QVERIFY(QFontInfo(horloge->font()).fixedPitch());
        if (!QFontDatabase().families().contains(QStringLiteral("Courier New")))
            QCOMPARE(QFontInfo(horloge->font()).family(), QStringLiteral("Liberation Mono"));
        // With a fixed-pitch face every HH:MM:SS string is the same width, so a fixed 220 px holds
        // any time.
        QCOMPARE(horloge->width(), 220);

        auto *logo = enfant<QLabel>(f, "label");
        QCOMPARE(logo->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/icones/vol_libre.png").toImage());
        QVERIFY(logo->maximumSize() == QSize(100, 100));

        auto *absence = enfant<QToolButton>(f, "mainErreurAbsenceReponseLedToolButton");
        auto *crc = enfant<QToolButton>(f, "mainErreurCrcToolButton");
        QCOMPARE(absence->toolTip(), QStringLiteral("Absence de réponse dans le délai maxi autorisé"));
        QCOMPARE(crc->toolTip(), QStringLiteral("Erreur CRC"));
        QCOMPARE(image(absence->icon()), image(QIcon(":/icones/ledrouge.png")));
        QCOMPARE(image(crc->icon()), image(QIcon(":/icones/ledvert.png")));

        auto *aide = enfant<QLabel>(f, "mainTabHelpLabel");
        QCOMPARE(aide->pixmap(Qt::ReturnByValue).toImage(), QPixmap(":/icones/help1.png").toImage());
        QCOMPARE(enfant<QLabel>(f, "mainTabOptionsUdpLedVerteLabel")->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(":/icones/ledvert.png").toImage());
        QVERIFY(aide->maximumSize() == QSize(212, 212));

        // The constructor fills etat(): five events, ten series colours, and a running chrono
        // whose pause timer stays unset.
        QCOMPARE(etat().epreuves.size(), 5);
        QCOMPARE(etat().couleursSeries.size(), 10);
        QVERIFY(etat().chronoTimer.isValid());
        QVERIFY(!etat().chronoTimerPause.isValid());
    }

    void horlogeChaqueSeconde()
    {
        // The manual clock replaces the time base for this test, so the label shows the times set
        // here instead of the machine's.
        HorlogeManuelleInstallee temps;
        temps.reglerDateHeure(QDateTime(QDate(2022, 6, 12), QTime(9, 5, 7)));
        Feuille f;
        auto *horloge = enfant<QLabel>(f, "mainHorlogeLabel");
        // Right after construction the label shows zeros; the first tick of the timer replaces
        // them.
        QCOMPARE(horloge->text(), QStringLiteral("00:00:00"));
        // Each second the label reads the time base's wall clock again.
        QTRY_COMPARE_WITH_TIMEOUT(horloge->text(), QStringLiteral("09:05:07"), attenteMaxMs);
        // Advancing 1000 ms moves the display by exactly one second, 09:05:07 to 09:05:08; QTRY
        // waits for the timer to fire instead of assuming it already has.
        temps.avancer(1000);
        QTRY_COMPARE_WITH_TIMEOUT(horloge->text(), QStringLiteral("09:05:08"), attenteMaxMs);
        temps.reglerDateHeure(QDateTime(QDate(2022, 6, 12), QTime(23, 59, 59)));
        QTRY_COMPARE_WITH_TIMEOUT(horloge->text(), QStringLiteral("23:59:59"), attenteMaxMs);
    }

    void titreDeLaFenetre()
    {
        // The expected prefix is 20 characters, the two leading spaces included, so a size above
        // 20 proves that something follows the version.
        const QString titre = titreFenetrePrincipale(QStringLiteral("1.2.4"));
        QVERIFY(titre.startsWith(QStringLiteral("  Orvik's Cup 1.2.4 ")));
        QVERIFY(titre.size() > 20);
    }

    // First start with no settings file opens maximized; once a normal geometry has been saved,
    // the next start restores that rectangle instead.
    void premierLancementPuisGeometrieRestauree()
    {
        QVERIFY(!QFile::exists(ini()));
        {
            Feuille f;
            montrerFenetrePrincipale(f, dossier());
            QVERIFY(f.isMaximized());
        }
        {
            Feuille f;
            f.showNormal();
            f.setGeometry(60, 70, 1400, 900);
            // Waits for the window system to apply the geometry before saving, otherwise the saved
            // rectangle could be the old one.
            QTRY_COMPARE_WITH_TIMEOUT(f.geometry(), QRect(60, 70, 1400, 900), attenteMaxMs);
            f.enregistrerParametres();
        }
        Feuille f;
        montrerFenetrePrincipale(f, dossier());
        QVERIFY(!f.isMaximized());
        QCOMPARE(f.geometry(), QRect(60, 70, 1400, 900));
    }

    void fermetureDemandeConfirmation()
    {
        Feuille f;
        f.show();
        // The answer is queued before close(), so the confirmation returns at once without a
        // dialog waiting for a click.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Non);
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(BoiteQuestion::historique(), QStringList{"Voulez-vous quitter le logiciel ?"});
        // A refused close writes nothing: the settings file appears only when quitting goes
        // through.
        QVERIFY(!QFile::exists(ini()));

        enfant<QSpinBox>(f, "mainTabOptionsCoefficientsPyloneSpinBox")->setValue(44);
        // Accepting saves the current widgets on the way out, so the pylon value 44 set just above
        // is read back from the file.
        BoiteQuestion::repondreDavance(BoiteQuestion::Reponse::Oui);
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
        QVERIFY(QFile::exists(ini()));
        QCOMPARE(lireParametres(ini()).coefficients.pylone, 44);
    }

    void defautsSansFichierDansLesWidgets()
    {
        Feuille f;
        QVector<int> coefficients;
        for (const char *nom : nomsCoefficients)
            coefficients << enfant<QSpinBox>(f, nom)->value();
        QCOMPARE(coefficients, QVector<int>({10, 3, 10, 5, 30, 15, 30}));
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsEpreuvesDureeSpinBox")->value(), 5);
        // The 5 minutes in the duration spin box give 5 × 60000 = 300000 ms, shown as 05:00.
        QCOMPARE(etat().chronoDuree, qint64(300000));
        QCOMPARE(enfant<QLabel>(f, "mainTabEpreuvesChronoRestantLabel")->text(), QStringLiteral("05:00"));
        // The form shows 200 until the settings are read; a missing key gives 100.
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDureePauseSpinBox")->value(), 100);
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDelaiReponseSpinBox")->value(), 2000);
        QCOMPARE(etat().reseauUdpPort, QStringLiteral("7700"));
        QCOMPARE(etat().reseauUdpIp, QStringLiteral("192.168.0.0"));
        QCOMPARE(etat().portCom, QStringLiteral("COM1"));
        QCOMPARE(etat().lieuCourse, QStringLiteral("Saint-Oriel-du-Lac"));
        QVERIFY(!etat().reseauUdpActif);
        QVERIFY(!enfant<QCheckBox>(f, "mainTabOptionsUdpActifCheckBox")->isChecked());
        auto *motDePasse = enfant<QLineEdit>(f, "mainTabOptionsUdpPasswordLineEdit");
        QCOMPARE(motDePasse->echoMode(), QLineEdit::Password);
        QCOMPARE(motDePasse->text(), QStringLiteral("8062"));
        QCOMPARE(enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->value(), 80);
        for (const char *nom : {"mainTabOptionWin1HorizontalSlider", "mainTabOptionWin4HorizontalSlider"})
            QCOMPARE(enfant<QSlider>(f, nom)->value(), 0);
        QVERIFY(enfant<QRadioButton>(f, "mainTabOptionsTriParticipantsOrvikRadioButton")->isChecked());
        // The folders exist after start-up, the settings file does not.
        QVERIFY(QFileInfo(dossierAppli(dossier())).isDir());
        QVERIFY(QFileInfo(dossierAudio(dossier())).isDir());
        QVERIFY(!QFile::exists(ini()));
    }

    // Keys that do not parse as numbers, or fall outside a widget's range, end at the values
    // checked below; for instance Duree=x gives 1 minute, hence 60000 ms and 01:00.
    void nonNombresBornesParLesWidgets()
    {
        ecrireIni("[Coefficient]\nDecollage=abc\nLimboEnLooping=500\n[Epreuves]\nDuree=x\n"
                  "VolumeAudio=-3\n[Modbus]\nDelaiScrutation=?\nDelaiReponse=zz\n"
                  "[FenetreInfo3]\nTailleFonte=99\n");
        Feuille f;
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsCoefficientsDecollageSpinBox")->value(), 1);
        // LimboEnLooping=500 is held to 100.
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsCoefficientsLimboEnLoopingSpinBox")->value(), 100);
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsEpreuvesDureeSpinBox")->value(), 1);
        QCOMPARE(etat().chronoDuree, qint64(60000));
        QCOMPARE(enfant<QLabel>(f, "mainTabEpreuvesChronoRestantLabel")->text(), QStringLiteral("01:00"));
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDureePauseSpinBox")->value(), 20);
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDelaiReponseSpinBox")->value(), 100);
        // VolumeAudio=-3 is brought up to 0.
        QCOMPARE(enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->value(), 0);
        // TailleFonte=99 in the third info window's section puts that window's slider at 10.
        QCOMPARE(enfant<QSlider>(f, "mainTabOptionWin3HorizontalSlider")->value(), 10);
    }

    // Name sort wins whenever TriSurNom is true, even with TriSurNumOrvik also true; in every
    // other row, absent keys included, the number sort is checked.
    void triDesParticipants_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("parNom");
        QTest::addRow("cles absentes") << QByteArray() << false;
        QTest::addRow("deux faux") << QByteArray("TriSurNumOrvik=false\nTriSurNom=false\n") << false;
        QTest::addRow("par numero") << QByteArray("TriSurNumOrvik=true\nTriSurNom=false\n") << false;
        QTest::addRow("par nom") << QByteArray("TriSurNumOrvik=false\nTriSurNom=true\n") << true;
        QTest::addRow("deux vrais") << QByteArray("TriSurNumOrvik=true\nTriSurNom=true\n") << true;
    }
    void triDesParticipants()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, parNom);
        // An empty row writes only the section header, which is how the absent-keys case is made.
        ecrireIni("[BaseParticipants]\n" + contenu);
        Feuille f;
        auto *orvik = enfant<QRadioButton>(f, "mainTabOptionsTriParticipantsOrvikRadioButton");
        auto *nom = enfant<QRadioButton>(f, "mainTabOptionsTriParticipantsNomRadioButton");
        QCOMPARE(nom->isChecked(), parNom);
        QCOMPARE(orvik->isChecked(), !parNom);
    }

    void allerRetourParLaFenetre()
    {
        {
            Feuille f;
            // Pre-increment gives 21 to the first spin box and 27 to the seventh, the list checked
            // after reload.
            int valeur = 20;
            for (const char *nom : nomsCoefficients)
                enfant<QSpinBox>(f, nom)->setValue(++valeur);
            enfant<QLineEdit>(f, "mainTabOptionsEpreuvesLieuCourseLineEdit")->setText("Val-d'Œuf");
            enfant<QSpinBox>(f, "mainTabOptionsEpreuvesDureeSpinBox")->setValue(60);
            enfant<QCheckBox>(f, "mainTabEpreuvesImprimerAutoCheckBox")->setChecked(true);
            enfant<QRadioButton>(f, "mainTabOptionsTriParticipantsNomRadioButton")->setChecked(true);
            enfant<QCheckBox>(f, "mainTabOptionsSimulationCheckBox")->setChecked(true);
            enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->setValue(12);
            enfant<QSlider>(f, "mainTabOptionWin2HorizontalSlider")->setValue(7);
            enfant<QSpinBox>(f, "mainTabOptionsModbusDureePauseSpinBox")->setValue(300);
            enfant<QSpinBox>(f, "mainTabOptionsModbusDelaiReponseSpinBox")->setValue(1500);
            enfant<QCheckBox>(f, "mainTabModbusAfficherTramesCheckBox")->setChecked(true);
            enfant<QCheckBox>(f, "mainTabModbusAfficherTramesErreurCheckBox")->setChecked(true);
            enfant<QLineEdit>(f, "mainTabOptionsUdpPasswordLineEdit")->setText("juges");
            enfant<QCheckBox>(f, "mainTabOptionsUdpDisplayCheckBox")->setChecked(true);
            // Info window settings and the network fields are set straight in etat(), with no
            // widget, to show that saving reads them from there.
            etat().fenetresInfo[1] = FenetreInfo{480, 640, 30, 40, 7};
            etat().portCom = QStringLiteral("/dev/ttyUSB1");
            etat().reseauUdpIp = QStringLiteral("127.0.0.1");
            etat().reseauUdpActif = true;
            etat().adressesIpClients = QStringList{QStringLiteral("127.0.0.5")};
            // The click writes the file; the scope then ends and this window is destroyed before
            // the bytes are read.
            QTest::mouseClick(enfant<QToolButton>(f, "mainTabOptionsSaveToolButton"), Qt::LeftButton);
        }
        const QByteArray octets = [this] { QFile f(ini()); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        // The password does come back below, but the file never holds its plain text.
        QVERIFY(!octets.contains("juges"));
        // Client addresses are written as numbered keys starting at 0.
        QVERIFY(octets.contains("AdresseIP_0=127.0.0.5"));

        // Resetting etat() means every value checked below can only come from the file.
        etat().reinitialiser();
        etat().dossierCoupe = dossierCoupePour(documents->path());
        Feuille f;
        QVector<int> coefficients;
        for (const char *nom : nomsCoefficients)
            coefficients << enfant<QSpinBox>(f, nom)->value();
        QCOMPARE(coefficients, QVector<int>({21, 22, 23, 24, 25, 26, 27}));
        QCOMPARE(etat().lieuCourse, QStringLiteral("Val-d'Œuf"));
        // 60 minutes give 60 × 60000 = 3600000 ms, shown as 60:00, so minutes past 59 stay as
        // minutes.
        QCOMPARE(etat().chronoDuree, qint64(3600000));
        QCOMPARE(enfant<QLabel>(f, "mainTabEpreuvesChronoRestantLabel")->text(), QStringLiteral("60:00"));
        QVERIFY(enfant<QCheckBox>(f, "mainTabEpreuvesImprimerAutoCheckBox")->isChecked());
        QVERIFY(enfant<QRadioButton>(f, "mainTabOptionsTriParticipantsNomRadioButton")->isChecked());
        QVERIFY(enfant<QCheckBox>(f, "mainTabOptionsSimulationCheckBox")->isChecked());
        QCOMPARE(enfant<QSlider>(f, "mainTabAudioVolumeHorizontalSlider")->value(), 12);
        QCOMPARE(enfant<QSlider>(f, "mainTabOptionWin2HorizontalSlider")->value(), 7);
        QVERIFY(etat().fenetresInfo[1] == (FenetreInfo{480, 640, 30, 40, 7}));
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDureePauseSpinBox")->value(), 300);
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsModbusDelaiReponseSpinBox")->value(), 1500);
        QVERIFY(enfant<QCheckBox>(f, "mainTabModbusAfficherTramesCheckBox")->isChecked());
        QVERIFY(enfant<QCheckBox>(f, "mainTabModbusAfficherTramesErreurCheckBox")->isChecked());
        QCOMPARE(enfant<QLineEdit>(f, "mainTabOptionsUdpPasswordLineEdit")->text(), QStringLiteral("juges"));
        QVERIFY(enfant<QCheckBox>(f, "mainTabOptionsUdpDisplayCheckBox")->isChecked());
        QVERIFY(etat().reseauUdpDisplayActif);
        // UDP active was set only in etat(), yet after reload it shows in both the state and its
        // check box.
        QVERIFY(etat().reseauUdpActif);
        QVERIFY(enfant<QCheckBox>(f, "mainTabOptionsUdpActifCheckBox")->isChecked());
        QCOMPARE(etat().portCom, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(etat().reseauUdpIp, QStringLiteral("127.0.0.1"));
        // Reloading leaves the client list empty although the file holds AdresseIP_0; this check
        // holds that behaviour in place.
        QVERIFY(etat().adressesIpClients.isEmpty());
    }

    void enregistrerMontreSaveOkUneSeconde()
    {
        Feuille f;
        auto *bouton = enfant<QToolButton>(f, "mainTabOptionsSaveToolButton");
        const QImage save = image(QIcon(":/icones/save.png"));
        const QImage saveOk = image(QIcon(":/icones/saveok.png"));
        QVERIFY(save != saveOk);
        QCOMPARE(image(bouton->icon()), save);
        QElapsedTimer chrono;
        chrono.start();
        QTest::mouseClick(bouton, Qt::LeftButton);
        // The file is written during the click itself, and the icon switches to the saved look at
        // once.
        QVERIFY(QFile::exists(ini()));
        QCOMPARE(image(bouton->icon()), saveOk);
        QTRY_COMPARE_WITH_TIMEOUT(image(bouton->icon()), save, attenteMaxMs);
        // The icon returns no sooner than 950 ms after the click, a one-second display with room
        // for timer slack.
        QVERIFY2(chrono.elapsed() >= 950, qPrintable(QString::number(chrono.elapsed())));
    }

    void chargerRelitLeFichier()
    {
        // The window is built before the file is written, so the values below can only come from
        // the Open button reading it again.
        Feuille f;
        ecrireIni("[Epreuves]\nLieu=Plateau des Orviks\nDuree=12\n[Coefficient]\nCoupe=77\n");
        QTest::mouseClick(enfant<QToolButton>(f, "mainTabOptionsOpenToolButton"), Qt::LeftButton);
        QCOMPARE(enfant<QLineEdit>(f, "mainTabOptionsEpreuvesLieuCourseLineEdit")->text(),
                 QStringLiteral("Plateau des Orviks"));
        QCOMPARE(etat().lieuCourse, QStringLiteral("Plateau des Orviks"));
        // Duree=12 gives 12 × 60000 = 720000 ms.
        QCOMPARE(etat().chronoDuree, qint64(12 * 60000));
        QCOMPARE(enfant<QSpinBox>(f, "mainTabOptionsCoefficientsCoupeSpinBox")->value(), 77);
    }

    void repertoireOuvreLeDossierAppli()
    {
        Feuille f;
        ExplorateurEspion espion;
        // The spy takes the file scheme's URLs only for the duration of the click; removing it
        // straight after lets later tests reach the desktop's own handler.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &espion, "ouvrir");
        QTest::mouseClick(enfant<QToolButton>(f, "mainTabOptionsDirectoryToolButton"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Exactly one folder was asked for, and it is the app folder, not the cup folder.
        QCOMPARE(espion.dossiers, QStringList{dossierAppli(dossier())});
    }

    void entreeDansLeLieu()
    {
        Feuille f;
        f.show();
        auto *lieu = enfant<QLineEdit>(f, "mainTabOptionsEpreuvesLieuCourseLineEdit");
        lieu->clear();
        // Typed characters leave etat() unchanged; only Return commits the new place name.
        QTest::keyClicks(lieu, QStringLiteral("Pre-Orvik 2"));
        QCOMPARE(etat().lieuCourse, QStringLiteral("Saint-Oriel-du-Lac"));
        QTest::keyClick(lieu, Qt::Key_Return);
        QCOMPARE(etat().lieuCourse, QStringLiteral("Pre-Orvik 2"));
    }

    void logoEcritPuisRelu()
    {
        // With no logo in the app folder yet, the first window copies the shipped one there.
        const QString chemin = fichierLogo(dossier());
        const QByteArray livre = octetsDe(QStringLiteral(":/icones/vol_libre.png"));
        QVERIFY(!livre.isEmpty());
        {
            Feuille f;
            // Exactly the shipped file, not a picture decoded and encoded again.
            QCOMPARE(octetsDe(chemin), livre);
            // The operator replaces it: the copy must not keep the resource's read-only mode.
            QVERIFY(QFile::permissions(chemin) & QFileDevice::WriteOwner);
            const QPixmap affiche = enfant<QLabel>(f, "mainTabOptionsLogoLabel")->pixmap(Qt::ReturnByValue);
            QCOMPARE(affiche.toImage(), QPixmap(chemin).toImage());
        }
        // A 12 x 8 red picture put in place of the copied logo before the next window starts.
        QImage rouge(12, 8, QImage::Format_RGB32);
        rouge.fill(Qt::red);
        QVERIFY(rouge.save(chemin, "PNG"));
        const QByteArray remplace = octetsDe(chemin);
        Feuille f;
        const QPixmap affiche = enfant<QLabel>(f, "mainTabOptionsLogoLabel")->pixmap(Qt::ReturnByValue);
        // Opaque pixels through PNG: lossless, so compared exactly.
        QCOMPARE(affiche.toImage().convertToFormat(QImage::Format_RGB32), rouge);
        // Starting with a logo already present leaves that file as it is, byte for byte, instead
        // of copying the shipped one over it.
        QCOMPARE(octetsDe(chemin), remplace);
    }
};

ORVIK_TEST_MAIN_GUI(TestFeuille)
#include "test_feuille.moc"
