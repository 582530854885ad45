// The event sounds the program ships: written into an Audio folder that holds nothing, as MP3
// files a player can read, and never into a folder the user has put anything in.
#include "commun/environnement_test.h"
#include "audio/sons_par_defaut.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {
QByteArray lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrire(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(octets), qint64(octets.size()));
}

// Walks the MPEG-1 Layer III frames from the start of `octets` (after an ID3v2 tag if any) and
// returns the playing time in milliseconds, or -1 at the first byte that is not a frame header.
// Enough to tell a real MP3 stream from anything else and to know how long it sounds.
qint64 dureeMp3Ms(const QByteArray &octets)
{
    static const int debits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int frequences[4] = {44100, 48000, 32000, 0};
    int pos = 0;
    if (octets.startsWith("ID3") && octets.size() >= 10)
        pos = 10 + ((octets[6] & 0x7f) << 21 | (octets[7] & 0x7f) << 14 | (octets[8] & 0x7f) << 7 | (octets[9] & 0x7f));
    qint64 echantillons = 0;
    int frequence = 0;
    int trames = 0;
    while (pos + 4 <= octets.size()) {
        const auto o = [&](int i) { return quint8(octets[pos + i]); };
        // Sync, MPEG-1, Layer III.
        if (o(0) != 0xff || (o(1) & 0xfe) != 0xfa)
            return trames > 0 && pos + 128 >= octets.size() ? echantillons * 1000 / frequence : -1;
        const int debit = debits[o(2) >> 4];
        const int f = frequences[(o(2) >> 2) & 3];
        if (debit == 0 || f == 0)
            return -1;
        frequence = f;
        pos += 144 * debit * 1000 / f + ((o(2) >> 1) & 1);
        echantillons += 1152;
        ++trames;
    }
    return trames > 0 ? echantillons * 1000 / frequence : -1;
}
}  // namespace

class TestSonsParDefaut : public QObject {
    Q_OBJECT

private slots:
    void dossierNeuf()
    {
        QTemporaryDir documents;
        const QString audio = documents.filePath(QStringLiteral("Coupe des Orvik/Audio"));
        const QStringList ecrits = SonsParDefaut::installerSiVide(audio);
        QCOMPARE(ecrits, QStringList({QStringLiteral("run.mp3"), QStringLiteral("fin.mp3")}));
        QCOMPARE(QDir(audio).entryList(QDir::Files, QDir::Name), QStringList({"fin.mp3", "run.mp3"}));
        for (const QString &nom : ecrits) {
            const QString chemin = QDir(audio).filePath(nom);
            const QByteArray octets = lire(chemin);
            QCOMPARE(octets, lire(QStringLiteral(":/sons/") + nom));
            // Short sounds, but long enough to be heard over engines.
            const qint64 duree = dureeMp3Ms(octets);
            QVERIFY2(duree >= 1000 && duree <= 5000, qPrintable(QStringLiteral("%1: %2 ms").arg(nom).arg(duree)));
            // The user may replace the copy.
            QVERIFY(QFileInfo(chemin).permissions() & QFileDevice::WriteOwner);
        }
    }

    // A folder that exists but holds nothing gets them too; a second call writes nothing.
    void dossierVideUneSeuleFois()
    {
        QTemporaryDir audio;
        QCOMPARE(SonsParDefaut::installerSiVide(audio.path()).size(), 2);
        QVERIFY(SonsParDefaut::installerSiVide(audio.path()).isEmpty());
        QCOMPARE(QDir(audio.path()).entryList(QDir::Files).size(), 2);
    }

    void dossierDeLUtilisateur_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addRow("musique") << "valse.mp3";
        QTest::addRow("son de decollage a lui") << "run.mp3";
        QTest::addRow("son de fin a lui") << "fin.mp3";
        QTest::addRow("autre format") << "klaxon.wav";
        QTest::addRow("fichier cache") << ".notes";
    }

    void dossierDeLUtilisateur()
    {
        QFETCH(QString, nom);
        QTemporaryDir audio;
        const QString chemin = QDir(audio.path()).filePath(nom);
        ecrire(chemin, "le fichier de l'utilisateur");
        QVERIFY(SonsParDefaut::installerSiVide(audio.path()).isEmpty());
        QCOMPARE(QDir(audio.path()).entryList(QDir::Files | QDir::Hidden), QStringList(nom));
        QCOMPARE(lire(chemin), QByteArray("le fichier de l'utilisateur"));
    }

    // A sub-folder is not a sound: the play list lists files only, so the folder still sounds
    // wrong without them.
    void sousDossierSeulement()
    {
        QTemporaryDir audio;
        QVERIFY(QDir(audio.path()).mkdir(QStringLiteral("archives")));
        QCOMPARE(SonsParDefaut::installerSiVide(audio.path()).size(), 2);
    }

    // A path that cannot be a folder: nothing written, no crash.
    void cheminImpossible()
    {
        QTemporaryDir documents;
        const QString fichier = documents.filePath(QStringLiteral("Audio"));
        ecrire(fichier, "pas un dossier");
        QVERIFY(SonsParDefaut::installerSiVide(fichier).isEmpty());
        QCOMPARE(lire(fichier), QByteArray("pas un dossier"));
    }
};

ORVIK_TEST_MAIN_CORE(TestSonsParDefaut)
#include "test_sons_par_defaut.moc"
