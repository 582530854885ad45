/*
 * Tests the settings file and the helpers around the cup's folder. Each case writes `Parametres`
 * to an INI file with `ecrireParametres` and reads it back with `lireParametres`, or writes
 * hand-made INI text and checks what is read from it. The password goes through
 * `masquerSecret`/`demasquerSecret` and must never appear as plain text in the file. A size limit
 * shows that a save cut short keeps the old file. Smaller cases cover the minutes:seconds text,
 * the cup folder's path and the folders created under it.
 */
#include "commun/environnement_test.h"
#include "data/chemins.h"
#include "settings/parametres.h"
#include "settings/secret.h"

#include <QSettings>
#include <QStandardPaths>
#include "commun/outils_test.h"

namespace {
// Every field gets a value unlike its default, so a key that is lost or swapped on a round trip
// shows up as a difference.
Parametres parametresTousDifferents()
{
    Parametres p;
    p.geometrie = QByteArray("\x01\xd9\xd0\xcb\x00\x03geo", 11);
    for (int i = 0; i < 4; ++i)
        p.fenetresInfo[size_t(i)] = FenetreInfo{700 + i, 900 + i, 10 * i + 1, 20 * i + 2, i + 3};
    // Each coefficient is one above its default (10, 3, 10, 5, 30, 15, 30), so a value that was
    // never written cannot pass as read.
    p.coefficients = Coefficients{11, 4, 12, 6, 31, 16, 32};
    // Accents, an apostrophe and guillemets check that non-ASCII text survives the INI encoding.
    p.lieu = QStringLiteral("Église-Neuve d'Œuf, « terrain »");
    p.dureeMinutes = 7;
    p.impressionAuto = true;
    p.triSurNumOrvik = false;
    p.triSurNom = true;
    p.simulationActive = true;
    p.volumeAudio = 35;
    p.portCom = QStringLiteral("/dev/ttyUSB0");
    p.delaiScrutation = 250;
    p.delaiReponse = 900;
    p.afficherTrames = true;
    p.afficherErreurs = true;
    p.reseauUdpIp = QStringLiteral("127.0.0.1");
    p.reseauUdpPort = QStringLiteral("7710");
    // Holds a non-ASCII letter and the INI characters '=', ';' and '#', which the masking must
    // carry through.
    p.motDePasse = QStringLiteral("pïste=42;#");
    p.reseauUdpActif = true;
    p.reseauUdpDisplayActif = true;
    p.adressesIpClients = QStringList{QStringLiteral("127.0.0.2"), QStringLiteral("127.0.0.3")};
    return p;
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folder first, so a case can write into Appli before anything else exists. A
// failed open returns from this helper and is recorded as a failure.
void ecrireTexte(const QString &chemin, const QByteArray &texte)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texte);
}
}  // namespace

// The temporary folder lives as long as the test object and is shared by every case. `init`
// removes the settings file, so each case starts with no file.
class TestParametres : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    QString fichier() const { return dossier.path() + QStringLiteral("/Appli/Parametres.ini"); }

private slots:
    void init() { QFile::remove(fichier()); }

    // With no file, every field takes its default and reading must not create the file (checked
    // last).
    void defautsSansFichier()
    {
        const Parametres p = lireParametres(fichier());
        QVERIFY(p.geometrie.isEmpty());
        const Coefficients &c = p.coefficients;
        QCOMPARE(QVector<int>({c.decollage, c.touchAndGo, c.baguette, c.pylone, c.coupe,
                               c.limboEnVol, c.limboEnLooping}),
                 QVector<int>({10, 3, 10, 5, 30, 15, 30}));
        for (const FenetreInfo &f : p.fenetresInfo)
            QVERIFY(f == (FenetreInfo{600, 800, 0, 0, 0}));
        QCOMPARE(p.lieu, QStringLiteral("Saint-Oriel-du-Lac"));
        QCOMPARE(p.dureeMinutes, 5);
        QCOMPARE(p.delaiScrutation, 100);
        QCOMPARE(p.delaiReponse, 2000);
        QCOMPARE(p.volumeAudio, 80);
        QCOMPARE(p.portCom, QStringLiteral("COM1"));
        QCOMPARE(p.reseauUdpPort, QStringLiteral("7700"));
        QCOMPARE(p.reseauUdpIp, QStringLiteral("192.168.0.0"));
        QCOMPARE(p.motDePasse, QStringLiteral("8062"));
        QVERIFY(!p.reseauUdpActif && !p.reseauUdpDisplayActif);
        QVERIFY(!p.impressionAuto && !p.triSurNumOrvik && !p.triSurNom && !p.simulationActive);
        QVERIFY(!p.afficherTrames && !p.afficherErreurs);
        QVERIFY(!QFile::exists(fichier()));
    }

    void allerRetourDeChaqueCle()
    {
        const Parametres ecrits = parametresTousDifferents();
        QVERIFY(ecrireParametres(fichier(), ecrits));
        Parametres lus = lireParametres(fichier());
        // Client addresses are written but never read back, so the list is copied over before the
        // whole structure is compared.
        QVERIFY(lus.adressesIpClients.isEmpty());  // tablets are learnt anew at each start
        lus.adressesIpClients = ecrits.adressesIpClients;
        QVERIFY(lus == ecrits);

        // Reads the file as plain INI, without the program's reader, to check the exact key names
        // and their text.
        const QSettings brut(fichier(), QSettings::IniFormat);
        const QStringList attendues = {
            "BaseParticipants/TriSurNom", "BaseParticipants/TriSurNumOrvik", "Coefficient/Baguette",
            "Coefficient/Coupe", "Coefficient/Decollage", "Coefficient/LimboEnLooping",
            "Coefficient/LimboEnVol", "Coefficient/Pylone", "Coefficient/TouchAndGo",
            "Connexion/AdresseIP_0", "Connexion/AdresseIP_1", "Connexion/ReseauUdpActif",
            "Connexion/ReseauUdpDisplayActif", "Connexion/ReseauUdpIp", "Connexion/ReseauUdpMdP",
            "Connexion/ReseauUdpPort", "ConnexionModbus/PortCOM", "Epreuves/Duree",
            "Epreuves/ImpressionAuto", "Epreuves/Lieu", "Epreuves/VolumeAudio", "Fenetre/Geometry",
            "FenetreInfo1/H", "FenetreInfo1/L", "FenetreInfo1/TailleFonte", "FenetreInfo1/X",
            "FenetreInfo1/Y", "FenetreInfo2/H", "FenetreInfo2/L", "FenetreInfo2/TailleFonte",
            "FenetreInfo2/X", "FenetreInfo2/Y", "FenetreInfo3/H", "FenetreInfo3/L",
            "FenetreInfo3/TailleFonte", "FenetreInfo3/X", "FenetreInfo3/Y", "FenetreInfo4/H",
            "FenetreInfo4/L", "FenetreInfo4/TailleFonte", "FenetreInfo4/X", "FenetreInfo4/Y",
            "Modbus/AfficherErreurs", "Modbus/AfficherTrames", "Modbus/DelaiReponse",
            "Modbus/DelaiScrutation", "Simulation/Active"};
        // `allKeys` order is not fixed, so the keys are sorted before they are compared with this
        // alphabetical list of all 47 keys.
        QStringList cles = brut.allKeys();
        cles.sort();
        QCOMPARE(cles, attendues);
        QCOMPARE(brut.value("FenetreInfo3/TailleFonte").toInt(), 5);
        QCOMPARE(brut.value("Connexion/AdresseIP_1").toString(), QStringLiteral("127.0.0.3"));
        QCOMPARE(brut.value("Epreuves/ImpressionAuto").toString(), QStringLiteral("true"));
    }

    // Text that is not a number reads as 0, and a key missing from the file keeps its default.
    // "2,5" also reads as 0, since the comma is not accepted. The [FenetreInfo2] section fills
    // index 1.
    void nonNombresLusCommeZero()
    {
        ecrireTexte(fichier(), "[Coefficient]\nBaguette=abc\nPylone=12\n"
                               "[Epreuves]\nDuree=cinq\nVolumeAudio=fort\n"
                               "[Modbus]\nDelaiScrutation=vite\nDelaiReponse=2,5\n"
                               "[FenetreInfo2]\nL=large\nX=40\n");
        const Parametres p = lireParametres(fichier());
        QCOMPARE(p.coefficients.baguette, 0);
        QCOMPARE(p.coefficients.pylone, 12);
        QCOMPARE(p.coefficients.decollage, 10);  // missing key keeps its default
        QCOMPARE(p.dureeMinutes, 0);
        QCOMPARE(p.volumeAudio, 0);
        QCOMPARE(p.delaiScrutation, 0);
        QCOMPARE(p.delaiReponse, 0);
        QCOMPARE(p.fenetresInfo[1].L, 0);
        QCOMPARE(p.fenetresInfo[1].X, 40);
        QCOMPARE(p.fenetresInfo[1].H, 600);
    }

    // Addresses already in a file are ignored on read. A save writes only the current list,
    // numbered from 0, and rewrites the whole file, so an unknown key is dropped.
    void adressesDesTablettesNonReportees()
    {
        ecrireTexte(fichier(), "[Connexion]\nAdresseIP_0=127.0.0.20\nAdresseIP_1=127.0.0.21\n"
                               "AdresseIP_2=127.0.0.22\nAdresseIP_3=127.0.0.23\n"
                               "[Divers]\nCleInconnue=1\n");
        Parametres p = lireParametres(fichier());
        QVERIFY(p.adressesIpClients.isEmpty());
        p.adressesIpClients = QStringList{QStringLiteral("127.0.0.9")};
        QVERIFY(ecrireParametres(fichier(), p));
        const QSettings brut(fichier(), QSettings::IniFormat);
        QStringList adresses;
        for (const QString &cle : brut.allKeys())
            if (cle.startsWith(QLatin1String("Connexion/AdresseIP_")))
                adresses << cle + QLatin1Char('=') + brut.value(cle).toString();
        QCOMPARE(adresses, QStringList{QStringLiteral("Connexion/AdresseIP_0=127.0.0.9")});
        QVERIFY(!brut.contains(QStringLiteral("Divers/CleInconnue")));
    }

    // Data cases for the password masking, including the empty password and one holding a zero
    // character.
    void motDePasseJamaisEnClair_data()
    {
        QTest::addColumn<QString>("motDePasse");
        QTest::addRow("chiffres") << "4711";
        QTest::addRow("accents et signes") << "pïste=42;#[x]";
        QTest::addRow("vide") << "";
        QTest::addRow("ressemble au marqueur") << "masque:abc";
        // Kept whole after the character: a damaged or hand-edited file may hold one.
        QTest::addRow("caractère nul") << QStringLiteral("80") + QChar(0) + QStringLiteral("62");
    }
    void motDePasseJamaisEnClair()
    {
        QFETCH(QString, motDePasse);
        Parametres p;
        p.motDePasse = motDePasse;
        QVERIFY(ecrireParametres(fichier(), p));
        const QByteArray octets = contenu(fichier());
        // The plain-text search is skipped for passwords shorter than four characters, which could
        // appear in the masked bytes by chance. The round trip is checked for every case, even one
        // that looks like a masked value.
        if (motDePasse.size() >= 4)
            QVERIFY2(!octets.contains(motDePasse.toUtf8()), octets.constData());
        QCOMPARE(lireParametres(fichier()).motDePasse, motDePasse);
    }

    // An older file holding the password in plain text is still read as is. Unmasking a value that
    // is not masked returns it unchanged, while masking always changes it.
    void motDePasseEnClairDUnAncienFichier()
    {
        ecrireTexte(fichier(), "[Connexion]\nReseauUdpMdP=1234\n");
        QCOMPARE(lireParametres(fichier()).motDePasse, QStringLiteral("1234"));
        QCOMPARE(demasquerSecret(QStringLiteral("8062")), QStringLiteral("8062"));
        QVERIFY(masquerSecret(QStringLiteral("8062")) != QStringLiteral("8062"));
    }

    // What is read is what the next save writes: a hand-edited file's escape may give a
    // character UTF-8 cannot carry.
    void motDePasseEnClairRelu_data()
    {
        QTest::addColumn<QByteArray>("ligne");
        // `\x` escapes in an INI value give UTF-16 code units, here lone surrogates. The third
        // case puts raw bytes into the file.
        QTest::addRow("surrogat seul") << QByteArray("ReseauUdpMdP=80\\xd800 62");
        QTest::addRow("surrogat bas seul") << QByteArray("ReseauUdpMdP=\\xdc01");
        QTest::addRow("octets non UTF-8") << QByteArray("ReseauUdpMdP=8\xff\xfe0");
    }
    // Whatever such a line reads as must survive one save and one more read unchanged, and must
    // leave the rest of the settings equal.
    void motDePasseEnClairRelu()
    {
        QFETCH(QByteArray, ligne);
        ecrireTexte(fichier(), "[Connexion]\n" + ligne + "\n");
        const Parametres lu = lireParametres(fichier());
        QVERIFY(!lu.motDePasse.isEmpty());
        QVERIFY(ecrireParametres(fichier(), lu));
        QCOMPARE(lireParametres(fichier()).motDePasse, lu.motDePasse);
        QVERIFY(lireParametres(fichier()) == lu);
    }

    // The Appli folder cannot be created under a regular file, so the save must report failure
    // rather than pass silently.
    void fichierImpossibleAEcrire()
    {
        // A plain file where the Appli folder should be: nothing can be written there.
        const QString bloque = dossier.path() + QStringLiteral("/bloque");
        ecrireTexte(bloque, "pas un dossier");
        QVERIFY(!ecrireParametres(bloque + QStringLiteral("/Appli/Parametres.ini"), Parametres()));
    }

    // A save stopped partway by a file size limit must return false, leave the previous file byte
    // for byte, and leave no draft beside it.
    void ecritureInterrompueLaisseLAncienFichier()
    {
        Parametres p = parametresTousDifferents();
        QVERIFY(ecrireParametres(fichier(), p));
        const QByteArray avant = contenu(fichier());
        for (int i = 0; i < 300; ++i)
            p.adressesIpClients << QStringLiteral("127.0.%1.%2").arg(i / 250).arg(i % 250);
        bool ecrit = true;
        {
            // The limit only applies inside this block, so the file is read back after it has been
            // lifted.
            LimiteTailleFichier limite(rlim_t(avant.size() + 100));
            ecrit = ecrireParametres(fichier(), p);
        }
        const QByteArray apres = contenu(fichier());
        QVERIFY(!ecrit);
        QCOMPARE(apres, avant);
        QCOMPARE(QDir(QFileInfo(fichier()).path()).entryList(QDir::Files), QStringList{"Parametres.ini"});
    }

    // Minutes are not folded into hours (one hour shows 60:00), seconds are truncated (59999 ms
    // gives 00:59), and negative times show 00:00. QtTest pairs this data with
    // `texteDuTempsRestant` by name, not by position.
    void texteDuTempsRestant_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("texte");
        QTest::addRow("cinq minutes") << qint64(300000) << "05:00";
        QTest::addRow("une heure") << qint64(3600000) << "60:00";
        QTest::addRow("zero") << qint64(0) << "00:00";
        QTest::addRow("arrondi vers le bas") << qint64(59999) << "00:59";
        QTest::addRow("une minute une") << qint64(61000) << "01:01";
        QTest::addRow("negatif") << qint64(-500) << "00:00";
    }
    // A font step edited by hand outside the sliders' range is read clamped, so the screens
    // draw and the next save writes what the slider shows.
    void tailleFonteBornee_data()
    {
        QTest::addColumn<QByteArray>("valeur");
        QTest::addColumn<int>("attendue");
        QTest::addRow("trop grande") << QByteArray("99") << 10;
        QTest::addRow("negative") << QByteArray("-4") << 0;
        QTest::addRow("dans la plage") << QByteArray("7") << 7;
        QTest::addRow("bornes") << QByteArray("10") << 10;
        QTest::addRow("pas un nombre") << QByteArray("grand") << 0;
    }
    // The font step is kept within 0 to 10, and text that is not a number gives 0. X in the same
    // section is still read, and the first window, absent from the file, keeps 0. The clamped
    // value is what the next save writes.
    void tailleFonteBornee()
    {
        QFETCH(QByteArray, valeur);
        QFETCH(int, attendue);
        ecrireTexte(fichier(), "[FenetreInfo2]\nTailleFonte=" + valeur + "\nX=15\n");
        const Parametres lus = lireParametres(fichier());
        QCOMPARE(lus.fenetresInfo[1].TailleFonte, attendue);
        QCOMPARE(lus.fenetresInfo[1].X, 15);
        QCOMPARE(lus.fenetresInfo[0].TailleFonte, 0);
        QVERIFY(ecrireParametres(fichier(), lus));
        QCOMPARE(QSettings(fichier(), QSettings::IniFormat).value("FenetreInfo2/TailleFonte").toInt(), attendue);
    }

    void texteDuTempsRestant()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, texte);
        QCOMPARE(texteMinutesSecondes(ms), texte);
    }

    // Trailing and doubled separators are dropped before the folder name is added, but the leading
    // double slash of a network share is kept.
    void dossierDeLaCoupe_data()
    {
        QTest::addColumn<QString>("documents");
        QTest::addColumn<QString>("attendu");
        QTest::addRow("sans separateur final") << "/home/pilote/Documents"
                                               << "/home/pilote/Documents/Coupe des Orvik";
        QTest::addRow("separateur final") << "/home/pilote/Documents/"
                                          << "/home/pilote/Documents/Coupe des Orvik";
        QTest::addRow("windows") << "C:/Users/Pilote/Documents/"
                                 << "C:/Users/Pilote/Documents/Coupe des Orvik";
        QTest::addRow("separateurs doubles") << "/home//pilote///Docs"
                                             << "/home/pilote/Docs/Coupe des Orvik";
        QTest::addRow("partage reseau") << "//serveur/profils/pilote/Documents/"
                                        << "//serveur/profils/pilote/Documents/Coupe des Orvik";
    }
    void dossierDeLaCoupe()
    {
        QFETCH(QString, documents);
        QFETCH(QString, attendu);
        QCOMPARE(dossierCoupePour(documents), attendu);
    }

    // The user's cup folder must lie under the home folder, end with the cup folder's name and
    // contain no doubled separator.
    void dossierSousLesDocumentsDuTest()
    {
        // The test's HOME is a temporary folder: the data folder must be under it.
        const QString d = dossierCoupeUtilisateur();
        QVERIFY2(d.startsWith(QDir::homePath()), qPrintable(d));
        QVERIFY(d.endsWith(QLatin1String("/Coupe des Orvik")));
        QVERIFY(!d.contains(QLatin1String("//")));
    }

    // Only Appli and Audio are created here. The settings and logo paths are built under Appli.
    void creationDesDossiers()
    {
        const QString racine = dossier.path() + QStringLiteral("/neuf/Coupe des Orvik");
        QVERIFY(creerDossiersCoupe(racine));
        QVERIFY(QFileInfo(racine + "/Appli").isDir());
        QVERIFY(QFileInfo(racine + "/Audio").isDir());
        QVERIFY(!QFileInfo(racine + "/Backup").exists());  // made by the first backup
        QCOMPARE(fichierParametres(racine), racine + "/Appli/Parametres.ini");
        QCOMPARE(fichierLogo(racine), racine + "/Appli/Logo.png");
    }
};

ORVIK_TEST_MAIN_CORE(TestParametres)
#include "test_parametres.moc"
