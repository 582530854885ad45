// Drafts left by a save cut short, removed at start-up from the program's own folders, and
// nothing else.
#include "commun/environnement_test.h"
#include "data/chemins.h"
#include "data/brouillons.h"

#include <QTemporaryFile>

namespace {
// Creates the parent folders first, so rows that sit in Backup or Appli need no setup of their
// own. Returns true only if the file opened and all five bytes were written, which leaves every
// test file non-empty.
bool creer(const QString &chemin)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write("<?xml") == 5;
}

// A draft named by Qt itself from the template the writers use, left behind as a kill would.
QString brouillonDeQt(const QString &modele)
{
    // The template has no XXXXXX here or ends in them, so Qt either appends ".XXXXXX" or fills
    // them in. Turning off auto-removal keeps the file after `f` goes out of scope, as a killed
    // writer would leave it. A failed open yields an empty path, and the later QFile::exists check
    // then fails.
    QTemporaryFile f(modele);
    f.setAutoRemove(false);
    return f.open() ? f.fileName() : QString();
}

// Six letters as a person would type them; Qt draws such a word now and then too.
bool motTape(const QString &six)
{
    // True for "backup", "ANCIEN" or "Copies", and false for "AbCdEf", which fits none of the
    // three shapes. A group with no letters equals both its lower and upper form, so it also
    // counts as typed.
    return six == six.toLower() || six == six.toUpper()
           || six == six.left(1).toUpper() + six.mid(1).toLower();
}
}  // namespace

// Checks which paths supprimerBrouillons removes and returns. It uses a table of fixed names, a
// folder and a missing-folder case, and a run over names Qt really draws.
class TestBrouillons : public QObject {
    Q_OBJECT
private slots:
    // Paths relative to the documents folder; "Coupe des Orvik" is the data folder.
    void seulsLesBrouillonsDuProgramme_data()
    {
        // Each row gives a path relative to the temporary documents folder and whether that file
        // must be gone afterwards.
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("supprime");
        const QString c = QStringLiteral("Coupe des Orvik/");
        const QString b = c + QStringLiteral("Backup/");
        const QString a = c + QStringLiteral("Appli/");
        // Removed rows pair a name the program writes with a six-letter mixed-case group that fits
        // none of motTape's shapes.
        QTest::newRow("coupe") << c + "Coupe.xml.AbCdEf" << true;
        QTest::newRow("coupe à blancs") << c + "Coupe 2022_06_12 (2).xml.zYxWvU" << true;
        QTest::newRow("sauvegarde datée") << b + "Coupe 2022_06_12 14_03_59.xml.QwErTy" << true;
        QTest::newRow("paramètres, remplacement") << a + "Parametres.ini.AbCdEf" << true;
        // The settings draft has its six letters before ".ini"; its lock and its own replacement
        // draft build on that name.
        QTest::newRow("paramètres, brouillon") << a + "Parametres-aBcDeF.ini" << true;
        QTest::newRow("paramètres, verrou") << a + "Parametres-aBcDeF.ini.lock" << true;
        QTest::newRow("paramètres, brouillon du brouillon")
            << a + "Parametres-aBcDeF.ini.GhIjKl" << true;
        QTest::newRow("durées, remplacement") << a + "PlayList.ini.xYzXyZ" << true;
        QTest::newRow("durées, brouillon") << a + "PlayList-QwErTy.ini" << true;

        // Each kept row changes one thing from a removed one: the suffix shape, its length, a
        // digit, the base name, the extension, the folder or the depth.
        QTest::newRow("la coupe elle-même") << c + "Coupe.xml" << false;
        QTest::newRow("copie de l'opérateur") << c + "Coupe.xml.bak" << false;
        QTest::newRow("mot en minuscules") << c + "Coupe.xml.backup" << false;
        QTest::newRow("mot en capitales") << c + "Coupe.xml.ANCIEN" << false;
        QTest::newRow("mot capitalisé") << c + "Coupe.xml.Copies" << false;
        QTest::newRow("cinq lettres") << c + "Coupe.xml.AbCdE" << false;
        QTest::newRow("sept lettres") << c + "Coupe.xml.AbCdEfG" << false;
        QTest::newRow("un chiffre") << c + "Coupe.xml.AbCd3f" << false;
        QTest::newRow("nom à point, jamais écrit ainsi") << c + "Coupe.2022.xml.AbCdEf" << false;
        QTest::newRow("nom vide") << c + ".xml.AbCdEf" << false;
        QTest::newRow("liste exportée") << c + "liste.csv.AbCdEf" << false;
        QTest::newRow("texte") << c + "Notes.txt.AbCdEf" << false;
        QTest::newRow("sauvegarde elle-même") << b + "Coupe 2022_06_12 14_03_59.xml" << false;
        // Inside Backup only dated names count. Here the date is missing in one row, and the month
        // has a single digit in the next.
        QTest::newRow("sauvegarde sans date") << b + "Coupe.xml.AbCdEf" << false;
        QTest::newRow("date mal formée") << b + "Coupe 2022_6_12 14_03_59.xml.AbCdEf" << false;
        QTest::newRow("paramètres eux-mêmes") << a + "Parametres.ini" << false;
        QTest::newRow("logo") << a + "Logo.png" << false;
        QTest::newRow("paramètres, mot") << a + "Parametres-backup.ini" << false;
        QTest::newRow("paramètres, copie") << a + "Parametres.ini.bak" << false;
        QTest::newRow("paramètres, cinq lettres") << a + "Parametres-AbCdE.ini" << false;
        QTest::newRow("paramètres, autre suffixe") << a + "Parametres-AbCdEf.txt" << false;
        QTest::newRow("paramètres, autre que le verrou") << a + "Parametres-AbCdEf.ini.lok" << false;
        QTest::newRow("autre fichier INI") << a + "Autre-AbCdEf.ini" << false;
        QTest::newRow("autre fichier INI remplacé") << a + "Autre.ini.AbCdEf" << false;
        // Names are tied to their folder, so a coupe draft inside Appli stays.
        QTest::newRow("coupe dans Appli") << a + "Coupe.xml.AbCdEf" << false;
        // Subfolders are not searched, whether they hold music, the operator's archives or
        // something under Appli.
        QTest::newRow("musique") << c + "Audio/Coupe.xml.AbCdEf" << false;
        QTest::newRow("sous-dossier de l'opérateur") << c + "Archives/Coupe.xml.AbCdEf" << false;
        QTest::newRow("sous-dossier d'Appli") << a + "Vieux/Parametres-AbCdEf.ini" << false;
        QTest::newRow("documents") << "Coupe.xml.AbCdEf" << false;
    }

    void seulsLesBrouillonsDuProgramme()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, supprime);
        QTemporaryDir documents;
        // The rows' paths assume this resolves to "Coupe des Orvik" inside the documents folder.
        const QString dossierCoupe = dossierCoupePour(documents.path());
        const QString fichier = documents.path() + '/' + chemin;
        QVERIFY(creer(fichier));
        // A witness in each folder, which must stay whatever happens to the case's file.
        for (const QString &temoin : {dossierCoupe + "/Coupe.xml", dossierBackup(dossierCoupe)
                                          + "/Coupe 2022_06_12 14_03_59.xml",
                                      fichierParametres(dossierCoupe)})
            QVERIFY(QFile::exists(temoin) || creer(temoin));

        // The returned list must hold exactly the case's file, and never a witness, which is why
        // the list is compared whole.
        const QStringList supprimes = supprimerBrouillons(dossierCoupe);
        QCOMPARE(!QFile::exists(fichier), supprime);
        QCOMPARE(supprimes, supprime ? QStringList{fichier} : QStringList());
        QVERIFY(QFile::exists(dossierCoupe + "/Coupe.xml"));
        QVERIFY(QFile::exists(fichierParametres(dossierCoupe)));
    }

    void dossierAuNomDeBrouillonGarde()
    {
        QTemporaryDir documents;
        const QString dossierCoupe = dossierCoupePour(documents.path());
        // mkpath also creates the data folder, so the scan runs over an existing folder holding
        // only this directory.
        QVERIFY(QDir().mkpath(dossierCoupe + "/Coupe.xml.AbCdEf"));
        // A directory with a draft's name is neither deleted nor listed.
        QVERIFY(supprimerBrouillons(dossierCoupe).isEmpty());
        QVERIFY(QFileInfo(dossierCoupe + "/Coupe.xml.AbCdEf").isDir());
    }

    void dossierAbsent()
    {
        QTemporaryDir documents;
        // The data folder is never created, and the expected result is simply an empty list.
        QVERIFY(supprimerBrouillons(dossierCoupePour(documents.path())).isEmpty());
    }

    // The names Qt really gives, from the templates of the writers: a temporary file beside the
    // target (QSaveFile's template is the target's name, to which Qt appends ".XXXXXX"), the
    // settings draft "-XXXXXX.ini", its lock, and the draft QSettings writes beside it.
    void nomsDonnesParQt()
    {
        QTemporaryDir documents;
        const QString dossierCoupe = dossierCoupePour(documents.path());
        const QString appli = dossierAppli(dossierCoupe);
        // QTemporaryFile does not create missing folders, so the folders the templates point into
        // are made first.
        QVERIFY(QDir().mkpath(appli) && QDir().mkpath(dossierBackup(dossierCoupe)));
        // Each file carries every six-character group in its name. It is expected to be removed
        // only if none of its groups looks typed.
        struct Brouillon {
            QString chemin;
            QStringList lettres;  // what Qt drew
        };
        QVector<Brouillon> brouillons;
        // These templates have no XXXXXX, so the last six characters of the result are the ones Qt
        // drew. `lettresDuModele` carries groups already present in the template's own name.
        const auto ajouter = [&](const QString &modele, const QStringList &lettresDuModele) {
            const QString chemin = brouillonDeQt(modele);
            brouillons.append({chemin, lettresDuModele + QStringList{chemin.right(6)}});
            return chemin;
        };
        // Each round makes six files, so the run holds 120.
        for (int i = 0; i < 20; ++i) {
            ajouter(dossierCoupe + "/Coupe.xml", {});
            ajouter(dossierBackup(dossierCoupe) + "/Coupe 2022_06_12 14_03_59.xml", {});
            ajouter(fichierParametres(dossierCoupe), {});
            const QString ini = brouillonDeQt(appli + "/Parametres-XXXXXX.ini");
            // "Parametres-" is 11 characters long, so this takes the six characters that replaced
            // XXXXXX.
            const QString lettres = QFileInfo(ini).fileName().mid(int(qstrlen("Parametres-")), 6);
            brouillons.append({ini, {lettres}});
            // The draft of the draft appends a second group, and a typed word in either group
            // keeps the file.
            ajouter(ini, {lettres});
            // The lock is not named by Qt and shares the ini's letters, so it is kept or removed
            // along with it.
            QVERIFY(creer(ini + ".lock"));
            brouillons.append({ini + ".lock", {lettres}});
        }
        for (const Brouillon &b : brouillons)
            QVERIFY(QFile::exists(b.chemin));

        const QStringList supprimes = supprimerBrouillons(dossierCoupe);
        int gardes = 0;
        // Take "Parametres-abcdef.ini.GhIjKl": "abcdef" is typed, so it is kept, and so are its
        // plain ini and its lock.
        for (const Brouillon &b : brouillons) {
            bool tire = true;
            for (const QString &lettres : b.lettres)
                tire = tire && !motTape(lettres);
            QVERIFY2(supprimes.contains(b.chemin) == tire, qPrintable(b.chemin));
            QCOMPARE(QFile::exists(b.chemin), !tire);
            gardes += tire ? 0 : 1;
        }
        // The returned count must match the number expected to go, so nothing outside the list is
        // reported.
        QCOMPARE(supprimes.size(), brouillons.size() - gardes);
        // With 120 files this allows at most 29 kept. The test fails if the rule misses many names
        // that Qt really produces.
        QVERIFY2(gardes < brouillons.size() / 4, "most of the names Qt draws are recognised");
    }
};

ORVIK_TEST_MAIN_CORE(TestBrouillons)
#include "test_brouillons.moc"
