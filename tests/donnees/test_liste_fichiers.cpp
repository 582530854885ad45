/*
 * Tests the cup-file list: listerFichiersCoupe turns a folder into entries, and
 * modeleListeFichiers turns those entries into a six-column model. The first entry is always
 * "[...]", pointing to the parent folder, and the model adds 24 blank rows after the entries.
 * Folders come before cup files, other files are left out, and each cup file's venue and
 * competitor count are read from its header.
 */
#include "commun/environnement_test.h"
#include "data/ecriture_atomique.h"
#include "data/fichier_coupe.h"
#include "data/liste_fichiers.h"

namespace {
void ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    // QVERIFY in a void helper only returns from the helper, so a failed open ends this call but
    // not the calling test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

// Reads the display text of the first `lignes` rows of column c, so that a whole column can be
// compared in one step.
QStringList colonne(const QStandardItemModel &m, int c, int lignes)
{
    QStringList valeurs;
    for (int i = 0; i < lignes; ++i)
        valeurs << m.index(i, c).data().toString();
    return valeurs;
}
}  // namespace

class TestListeFichiers : public QObject {
    Q_OBJECT
private slots:
    void dossierVide()
    {
        QTemporaryDir d;
        const QVector<EntreeFichier> entrees = listerFichiersCoupe(d.path());
        QCOMPARE(entrees.size(), 1);
        QCOMPARE(entrees.at(0).nom, QStringLiteral("[...]"));
        QVERIFY(entrees.at(0).dossier);
        // QFileInfo::absolutePath gives the folder that contains d.path(), so "[...]" leads one
        // level up.
        QCOMPARE(entrees.at(0).chemin, QFileInfo(d.path()).absolutePath());
        std::unique_ptr<QStandardItemModel> m(modeleListeFichiers(entrees, nullptr));
        // One row for "[...]" plus 24 blank rows, which is why row 1 has no file name.
        QCOMPARE(m->rowCount(), 1 + 24);
        QCOMPARE(m->columnCount(), 6);
        QStringList entetes;
        for (int c = 0; c < 6; ++c)
            entetes << m->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(entetes, (QStringList{"Fichier", "Date", "Taille", "Participants", "Lieu", "Path"}));
        QVERIFY(m->index(0, ColDate).data().toString().isEmpty());
        QVERIFY(m->index(1, ColFichier).data().toString().isEmpty());
    }

    void ordreEtColonnes()
    {
        QTemporaryDir d;
        QDir(d.path()).mkdir("b");
        QDir(d.path()).mkdir("a");
        ecrire(d.path() + "/z.xml", QByteArray(2047, 'x'));
        ecrire(d.path() + "/A.xml", QByteArray(1023, 'x'));
        ecrire(d.path() + "/Coupe.2022.xml",
               "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CoupeDesOrviks Version=\"1.0.0\">\n"
               "    <ENTETE Lieu=\"Pr&#233; &quot;Haut&quot;\" Participants=\"42\"/>\n</CoupeDesOrviks>");
        ecrire(d.path() + "/notes.txt", "pas une coupe");
        const QVector<EntreeFichier> entrees = listerFichiersCoupe(d.path());
        std::unique_ptr<QStandardItemModel> m(modeleListeFichiers(entrees, nullptr));
        // Folders a and b come first, then the cup files; notes.txt is left out. The name is cut
        // at its first dot, so Coupe.2022.xml shows as "Coupe".
        QCOMPARE(colonne(*m, ColFichier, 6), (QStringList{"[...]", "a", "b", "A", "Coupe", "z"}));
        // Sizes are whole kibibytes rounded down: 1023 bytes gives "0 Ko" and 2047 bytes gives "1
        // Ko". Folders and "[...]" show no size.
        QCOMPARE(colonne(*m, ColTaille, 6), (QStringList{"", "", "", "0 Ko", "0 Ko", "1 Ko"}));
        QCOMPARE(m->index(4, ColParticipants).data().toString(), QStringLiteral("42"));
        // The header's character references are decoded: &#233; becomes é and &quot; becomes a
        // quotation mark.
        QCOMPARE(m->index(4, ColLieu).data().toString(), QStringLiteral("Pr\u00e9 \"Haut\""));
        QVERIFY(m->index(5, ColParticipants).data().toString().isEmpty());  // no header
        QCOMPARE(m->index(5, ColChemin).data().toString(), d.path() + "/z.xml");
        QCOMPARE(m->index(1, ColChemin).data().toString(), d.path() + "/a");
        // Row 6 is the first blank row and holds no path.
        QVERIFY(m->index(6, ColChemin).data().toString().isEmpty());
        QCOMPARE(m->rowCount(), 6 + 24);
        QVERIFY(QDateTime::fromString(m->index(5, ColDate).data().toString(), "dd/MM/yyyy hh:mm:ss").isValid());
        QVERIFY(!(m->flags(m->index(5, ColFichier)) & Qt::ItemIsEditable));
        QCOMPARE(m->index(5, ColTaille).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }

    void fichiersDeCoupe_data()
    {
        QTest::addColumn<QString>("chemin");
        QTest::addColumn<bool>("coupe");
        QTest::addRow("xml") << "/a/Coupe.xml" << true;
        // The extension is matched without regard to case; a path with no .xml extension is not a
        // cup file.
        QTest::addRow("majuscules") << "/a/COUPE.XML" << true;
        QTest::addRow("dossier") << "/a/b" << false;
        QTest::addRow("texte") << "/a/b.txt" << false;
    }
    void fichiersDeCoupe()
    {
        QFETCH(QString, chemin);
        QFETCH(bool, coupe);
        QCOMPARE(estFichierCoupe(chemin), coupe);
    }

    // Whatever venue the writer put in the header, the list shows it as it was typed.
    void lieuAfficheTelQueSaisi_data()
    {
        QTest::addColumn<QString>("lieu");
        QTest::newRow("guillemets") << QStringLiteral("Pr\u00e9 \"Haut\"");
        QTest::newRow("hors Latin-1")
            << QStringLiteral("\u0152uvre d\u2019\u00e9t\u00e9 \U0001D11E");
        QTest::newRow("balisage") << QStringLiteral("A & <B> 'C'");
        QTest::newRow("Participants= dans le lieu") << QStringLiteral("Salle Participants=12");
        QTest::newRow("attribut entier dans le lieu") << QStringLiteral("x\" Participants=\"9\"/>");
        QTest::newRow("entité déjà écrite") << QStringLiteral("&amp; &#338;");
        QTest::newRow("sur deux lignes") << QStringLiteral("Terrain\nNord");
    }
    void lieuAfficheTelQueSaisi()
    {
        QFETCH(QString, lieu);
        QTemporaryDir d;
        QVector<Participant> trois(3);
        for (int i = 0; i < trois.size(); ++i)
            trois[i].Orvik = i + 1;
        QVERIFY(ecrireFichierAtomique(d.path() + "/Coupe.xml",
                                      xmlCoupe(lieu, epreuvesVides(), trois)));
        const QVector<EntreeFichier> entrees = listerFichiersCoupe(d.path());
        // The "[...]" entry plus the one cup file written here.
        QCOMPARE(entrees.size(), 2);
        QCOMPARE(entrees.at(1).lieu, lieu);
        QCOMPARE(entrees.at(1).participants, QStringLiteral("3"));
        std::unique_ptr<QStandardItemModel> m(modeleListeFichiers(entrees, nullptr));
        QCOMPARE(m->index(1, ColLieu).data().toString(), lieu);
        QCOMPARE(m->index(1, ColParticipants).data().toString(), QStringLiteral("3"));
    }

    void parentDeLaRacine()
    {
        // The root has no parent, so the parent entry of /tmp is "/" itself.
        QCOMPARE(listerFichiersCoupe(QStringLiteral("/tmp")).at(0).chemin, QStringLiteral("/"));
    }
};

ORVIK_TEST_MAIN_MODELE(TestListeFichiers)
#include "test_liste_fichiers.moc"
