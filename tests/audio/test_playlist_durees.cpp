/*
 * Tests the play-list duration helpers: the text shown for a millisecond count, the listing of an
 * Audio folder joined with durations kept in an INI file, the writing of those durations, the
 * table model built from the list, and the choice of the next track with an unknown duration. init
 * gives every test a fresh temporary folder with an empty Audio sub-folder, and ini() points
 * inside it through fichierDurees, so no test sees another's files. A stored duration comes back
 * through listerMorceaux only when its stored size matches the file on disk. enregistrerDurees
 * writes durations back, and the tests reread them both through listerMorceaux and directly
 * through QSettings.
 */
#include "commun/environnement_test.h"
#include "commun/outils_test.h"
#include "audio/playlist_durees.h"

#include <QColor>
#include <QSettings>
#include <QStandardItemModel>

using namespace PlaylistDurees;

// Needed so QVector<qint64> can be a QTest data column in prochainASonder_data.
Q_DECLARE_METATYPE(QVector<qint64>)

namespace {
// Returns an empty array when the file cannot be opened, so an absent INI compares equal to empty
// content.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, so the INI can be written before its Appli folder exists; true
// only if every byte was written.
bool ecrire(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// A duration of 0 stands for an unknown duration, as the textes rows show.
Morceau morceau(const QString &nom, qint64 taille, qint64 dureeMs)
{
    Morceau m;
    m.nom = nom;
    m.taille = taille;
    m.dureeMs = dureeMs;
    return m;
}
}  // namespace

class TestPlaylistDurees : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dossier;

    // Both paths depend on dossier, so they are valid only after init has run.
    QString audio() const { return dossier->path() + QStringLiteral("/Audio"); }
    QString ini() const { return fichierDurees(dossier->path()); }

private slots:
    // QTest calls init before each test slot; resetting the unique_ptr deletes the previous
    // temporary folder and its files.
    void init()
    {
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(audio()));
    }

    void fichierSousAppli()
    {
        QCOMPARE(fichierDurees(QStringLiteral("/d/Coupe")), QStringLiteral("/d/Coupe/Appli/PlayList.ini"));
    }

    void textes_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("duree");
        QTest::addColumn<QString>("total");
        // Zero and negative counts show dashes for one track but zeros for the total. 1541 ms
        // truncates to 00:00:01. 3723000 ms is 3600000 + 120000 + 3000, giving 01:02:03. 90000000
        // ms is 25 hours yet shows 01:00:00, so hours wrap at 24.
        QTest::addRow("inconnue") << qint64(0) << "--:--:--" << "Playlist : 00:00:00";
        QTest::addRow("negative") << qint64(-1500) << "--:--:--" << "Playlist : 00:00:00";
        QTest::addRow("moins d'une seconde") << qint64(999) << "00:00:00" << "Playlist : 00:00:00";
        QTest::addRow("secondes tronquees") << qint64(1541) << "00:00:01" << "Playlist : 00:00:01";
        QTest::addRow("heures minutes secondes") << qint64(3723000) << "01:02:03" << "Playlist : 01:02:03";
        QTest::addRow("fin du jour") << qint64(86399999) << "23:59:59" << "Playlist : 23:59:59";
        QTest::addRow("au-dela du jour") << qint64(90000000) << "01:00:00" << "Playlist : 01:00:00";
    }

    void textes()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, duree);
        QFETCH(QString, total);
        QCOMPARE(texteDuree(ms), duree);
        QCOMPARE(texteTotal(ms), total);
    }

    void listeDuDossier()
    {
        // The file without an extension, the dot-file and the sub-folder are left out. The order
        // is case-insensitive, so A.wav comes before b.mp3. Sizes come from the files, and every
        // duration is 0 because no INI exists yet.
        QVERIFY(ecrire(audio() + "/b.mp3", QByteArray(10, 'b')));
        QVERIFY(ecrire(audio() + "/A.wav", QByteArray(20, 'a')));
        QVERIFY(ecrire(audio() + "/c d é.mp3", QByteArray(30, 'c')));
        QVERIFY(ecrire(audio() + "/sansextension", "x"));
        QVERIFY(ecrire(audio() + "/.cache.mp3", "x"));
        QVERIFY(QDir().mkpath(audio() + "/sous.dossier"));

        const QVector<Morceau> attendus = {morceau("A.wav", 20, 0), morceau("b.mp3", 10, 0),
                                           morceau("c d é.mp3", 30, 0)};
        QCOMPARE(listerMorceaux(audio(), ini()), attendus);
        QVERIFY(listerMorceaux(dossier->path() + "/absent", ini()).isEmpty());
    }

    void dureeSelonTaille_data()
    {
        QTest::addColumn<QByteArray>("groupe");
        QTest::addColumn<qint64>("duree");
        // The file is 100 bytes long.
        QTest::addRow("meme taille") << QByteArray("Taille=100\nDuree=61500\n") << qint64(61500);
        // Each row keeps 61500 only when Taille equals the real 100 bytes and Duree reads as a
        // positive integer; every other case yields 0.
        QTest::addRow("autre taille") << QByteArray("Taille=99\nDuree=61500\n") << qint64(0);
        QTest::addRow("duree zero") << QByteArray("Taille=100\nDuree=0\n") << qint64(0);
        QTest::addRow("duree illisible") << QByteArray("Taille=100\nDuree=1:00\n") << qint64(0);
        QTest::addRow("sans taille") << QByteArray("Duree=61500\n") << qint64(0);
        QTest::addRow("sans groupe") << QByteArray() << qint64(0);
        // The length 15 is given explicitly because the embedded zero byte would otherwise end the
        // literal early.
        QTest::addRow("octets quelconques") << QByteArray("\xff\x00[[=\n\x01Taille\n", 15) << qint64(0);
    }

    void dureeSelonTaille()
    {
        QFETCH(QByteArray, groupe);
        QFETCH(qint64, duree);
        QVERIFY(ecrire(audio() + "/piste.mp3", QByteArray(100, 'p')));
        // Another track's group comes first, so the reader must match the group by file name.
        QByteArray texte = "[autre.mp3]\nTaille=100\nDuree=5000\n";
        if (!groupe.isEmpty())
            texte += "[piste.mp3]\n" + groupe;
        QVERIFY(ecrire(ini(), texte));
        QCOMPARE(listerMorceaux(audio(), ini()), QVector<Morceau>{morceau("piste.mp3", 100, duree)});
    }

    void allerRetour()
    {
        // These names carry INI-sensitive characters (=, ;, #, brackets, %, comma) and accents, to
        // check that they survive a write and a reread.
        const QStringList noms = {"simple.mp3", "Été à l'aube.mp3", "a=b;c#d.wav", "[x] 50%, ok.ogg",
                                  "gros fichier.flac"};
        QVector<Morceau> morceaux;
        for (int i = 0; i < noms.size(); ++i) {
            const qint64 taille = 10 + i;
            QVERIFY(ecrire(audio() + "/" + noms.at(i), QByteArray(int(taille), 'z')));
            // Index 2 gets an unknown duration, later read back as "0"; the others get
            // 1000*(i+1)+7, for example 1007 for simple.mp3.
            morceaux << morceau(noms.at(i), taille, i == 2 ? 0 : 1000 * (i + 1) + 7);
        }
        // A file that has left the folder keeps its entry.
        QVERIFY(ecrire(ini(), "[parti.mp3]\nTaille=42\nDuree=180000\n"));

        QVERIFY(enregistrerDurees(ini(), morceaux));
        QVector<Morceau> attendus = morceaux;
        std::sort(attendus.begin(), attendus.end(), [](const Morceau &a, const Morceau &b) {
            return a.nom.compare(b.nom, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(listerMorceaux(audio(), ini()), attendus);

        const QSettings relu(ini(), QSettings::IniFormat);
        QCOMPARE(relu.value("parti.mp3/Duree").toString(), QStringLiteral("180000"));
        QCOMPARE(relu.value("simple.mp3/Taille").toString(), QStringLiteral("10"));
        QCOMPARE(relu.value("a=b;c#d.wav/Duree").toString(), QStringLiteral("0"));
        // Plain INI groups for plain names, as other readers of the file expect.
        QVERIFY(contenu(ini()).contains("[simple.mp3]\nDuree=1007\nTaille=10\n"));

        // A second write replaces values instead of adding keys.
        morceaux[0].dureeMs = 2222;
        QVERIFY(enregistrerDurees(ini(), morceaux));
        QVERIFY(listerMorceaux(audio(), ini()).contains(morceau("simple.mp3", 10, 2222)));
        // Six occurrences of each key: five tracks plus parti.mp3, so rewriting updated existing
        // keys in place.
        QCOMPARE(contenu(ini()).count("Taille="), noms.size() + 1);
        QCOMPARE(contenu(ini()).count("Duree="), noms.size() + 1);
    }

    void ecritureEntiereOuRien()
    {
        QVERIFY(ecrire(audio() + "/a.mp3", QByteArray(10, 'a')));
        QVERIFY(enregistrerDurees(ini(), {morceau("a.mp3", 10, 1500)}));
        const QByteArray avant = contenu(ini());
        QVector<Morceau> beaucoup;
        for (int i = 0; i < 200; ++i)
            beaucoup << morceau(QStringLiteral("morceau numéro %1.mp3").arg(i), 1000 + i, 60000 + i);
        bool ecrit = true;
        {
            // The limit is built from an rlim_t of the old file's size plus 200 bytes, far below
            // what 200 entries need. The inner block ends the limit before the checks, which
            // expect a failed write, the old bytes intact and no extra file left in Appli.
            LimiteTailleFichier limite(rlim_t(avant.size() + 200));
            ecrit = enregistrerDurees(ini(), beaucoup);
        }
        QVERIFY(!ecrit);
        QCOMPARE(contenu(ini()), avant);
        QCOMPARE(QDir(QFileInfo(ini()).path()).entryList(QDir::Files), QStringList{"PlayList.ini"});
        QCOMPARE(listerMorceaux(audio(), ini()), QVector<Morceau>{morceau("a.mp3", 10, 1500)});
    }

    void table()
    {
        QStandardItemModel modele;
        // Seven rows are set beforehand; remplirTable must leave exactly one row per track.
        modele.setRowCount(7);  // rows of an earlier list go
        const QVector<Morceau> morceaux = {morceau("a.mp3", 24659, 1541), morceau("b.wav", 882080, 0)};
        remplirTable(modele, morceaux);

        QCOMPARE(modele.rowCount(), 2);
        QCOMPARE(modele.columnCount(), 4);
        QStringList entetes;
        for (int c = 0; c < modele.columnCount(); ++c)
            entetes << modele.headerData(c, Qt::Horizontal).toString();
        QCOMPARE(entetes, (QStringList{"Fichier", "Durée", "Durée ms", "Taille"}));
        // 1541 ms shows as 00:00:01, while 0 shows dashes in the Durée column but a plain 0 in the
        // millisecond column.
        const QStringList ligne0 = {"a.mp3", "00:00:01", "1541", "24659"};
        const QStringList ligne1 = {"b.wav", "--:--:--", "0", "882080"};
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(modele.index(0, c).data().toString(), ligne0.at(c));
            QCOMPARE(modele.index(1, c).data().toString(), ligne1.at(c));
        }
        for (int l = 0; l < 2; ++l) {
            // The file name cell is only enabled, so it can be neither edited nor selected.
            QCOMPARE(modele.item(l, ColFichier)->flags(), Qt::ItemFlags(Qt::ItemIsEnabled));
            QCOMPARE(modele.item(l, ColDuree)->foreground().color(), QColor(0, 0, 255));
            QCOMPARE(modele.item(l, ColDuree)->textAlignment(), Qt::Alignment(Qt::AlignCenter));
        }
        QCOMPARE(morceauxDeLaTable(modele), morceaux);
        QCOMPARE(dureeTotale(morceaux), qint64(1541));

        // Writing row 1 updates both duration columns, so the total becomes 1541 + 2000 = 3541.
        QVERIFY(ecrireDuree(modele, 1, 2000));
        QCOMPARE(modele.index(1, ColDuree).data().toString(), QStringLiteral("00:00:02"));
        QCOMPARE(modele.index(1, ColDureeMs).data().toString(), QStringLiteral("2000"));
        QCOMPARE(dureeTotale(morceauxDeLaTable(modele)), qint64(3541));
        // Row 2 is past the end and -1 is negative; both are refused and add no row.
        QVERIFY(!ecrireDuree(modele, 2, 5000));
        QVERIFY(!ecrireDuree(modele, -1, 5000));
        QCOMPARE(morceauxDeLaTable(modele).size(), 2);
    }

    void prochainASonder_data()
    {
        QTest::addColumn<QVector<qint64>>("durees");
        QTest::addColumn<int>("depuis");
        QTest::addColumn<int>("medias");
        QTest::addColumn<int>("ligne");
        // Rows 1 and 3 are unknown. The search starts at depuis and stops before medias. Starting
        // at 2 with medias 3 checks only row 2, which is known, so the result is -1. A negative
        // start behaves like 0 and finds row 1.
        const QVector<qint64> melange = {1500, 0, 2000, 0};
        QTest::addRow("premiere inconnue") << melange << 0 << 4 << 1;
        QTest::addRow("apres la sonde precedente") << melange << 2 << 4 << 3;
        QTest::addRow("plus rien") << melange << 4 << 4 << -1;
        QTest::addRow("pas au-dela de la liste de lecture") << melange << 2 << 3 << -1;
        QTest::addRow("liste de lecture vide") << melange << 0 << 0 << -1;
        QTest::addRow("toutes connues") << QVector<qint64>{1, 2, 3} << 0 << 3 << -1;
        QTest::addRow("index negatif") << melange << -3 << 4 << 1;
    }

    void prochainASonder()
    {
        QFETCH(QVector<qint64>, durees);
        QFETCH(int, depuis);
        QFETCH(int, medias);
        QFETCH(int, ligne);
        QVector<Morceau> morceaux;
        for (qint64 d : durees)
            morceaux << morceau(QStringLiteral("m%1.mp3").arg(morceaux.size()), 100, d);
        QCOMPARE(PlaylistDurees::prochainASonder(morceaux, depuis, medias), ligne);
    }
};

ORVIK_TEST_MAIN_MODELE(TestPlaylistDurees)
#include "test_playlist_durees.moc"
