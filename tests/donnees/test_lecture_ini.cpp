// INI files read without trusting their bytes: a value QSettings would decode as a serialised
// object is left out, however it is spelled, and everything else reads as QSettings reads it.
#include "commun/environnement_test.h"
#include "data/lecture_ini.h"
#include "settings/parametres.h"

#include <QSettings>
#include <QTemporaryDir>

namespace {
// A harmless serialised object: the integer 5.
const QByteArray entierCinq = "\\0\\0\\0\\x2\\0\\0\\0\\x5)";

bool contientUnEntier(const QVariant &v)
{
    if (v.type() == QVariant::Int)
        return true;
    if (v.type() == QVariant::List)
        for (const QVariant &e : v.toList())
            if (e.type() == QVariant::Int)
                return true;
    return false;
}
}  // namespace

class TestLectureIni : public QObject {
    Q_OBJECT
    QTemporaryDir dossier;
    int numero = 0;

    QString ecrire(const QByteArray &octets)
    {
        // QSettings caches the files it has read: each case gets a name of its own.
        const QString chemin = dossier.filePath(QStringLiteral("f%1.ini").arg(++numero));
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            return QString();
        return chemin;
    }

private slots:
    void objetSerialiseEcarte_data()
    {
        QTest::addColumn<QByteArray>("valeur");
        QTest::addRow("en clair") << QByteArray("@Variant(") + entierCinq;
        QTest::addRow("arobase en hexadécimal") << QByteArray("\\x40Variant(") + entierCinq;
        QTest::addRow("arobase en octal") << QByteArray("\\100Variant(") + entierCinq;
        QTest::addRow("lettre en hexadécimal") << QByteArray("@\\x56\\x61riant(") + entierCinq;
        QTest::addRow("hexadécimal de plus de 16 bits") << QByteArray("\\x10040Variant(") + entierCinq;
        QTest::addRow("ligne continuée") << QByteArray("@Var\\\niant(") + entierCinq;
        QTest::addRow("ligne continuée CRLF") << QByteArray("@Var\\\r\niant(") + entierCinq;
        QTest::addRow("entre guillemets") << QByteArray("\"@Variant(") + entierCinq + "\"";
        QTest::addRow("dans une liste") << QByteArray("a, @Variant(") + entierCinq;
    }

    // Each spelling is first shown to be decoded by QSettings itself, so that the case is a real
    // one; then the reader leaves it out and still reads the keys around it.
    void objetSerialiseEcarte()
    {
        QFETCH(QByteArray, valeur);
        const QByteArray octets = "[G]\navant=1\ncle=" + valeur + "\napres=2\n[H]\nautre=3\n";
        const QString chemin = ecrire(octets);
        QVERIFY(!chemin.isEmpty());
        {
            const QSettings brut(chemin, QSettings::IniFormat);
            QVERIFY2(contientUnEntier(brut.value(QStringLiteral("G/cle"))),
                     qPrintable(brut.value(QStringLiteral("G/cle")).toString()));
        }
        QStringList ecartees;
        ValeursIni valeurs;
        QVERIFY(lireValeursIni(chemin, valeurs, &ecartees));
        QCOMPARE(ecartees, QStringList{QStringLiteral("cle")});
        const auto t = tableIni(valeurs);
        QVERIFY(!t.contains(QStringLiteral("G/cle")));
        QCOMPARE(t.value(QStringLiteral("G/avant")).toString(), QStringLiteral("1"));
        QCOMPARE(t.value(QStringLiteral("G/apres")).toString(), QStringLiteral("2"));
        QCOMPARE(t.value(QStringLiteral("H/autre")).toString(), QStringLiteral("3"));
    }

    void valeursOrdinairesIntactes_data()
    {
        QTest::addColumn<QByteArray>("valeur");
        QTest::addRow("accents échappés") << QByteArray("A\\xe9rodrome de l'\\x152uf");
        QTest::addRow("tableau d'octets") << QByteArray("@ByteArray(\\x1\\xd9geo)");
        QTest::addRow("liste et guillemets") << QByteArray("a, b, \"c;d\"");
        QTest::addRow("arobase ordinaire") << QByteArray("piste@club");
        QTest::addRow("barre oblique finale") << QByteArray("C:\\\\Audio\\\\");
    }

    void valeursOrdinairesIntactes()
    {
        QFETCH(QByteArray, valeur);
        const QString chemin = ecrire("[G]\ncle=" + valeur + "\nsuite=4\n");
        QVERIFY(!chemin.isEmpty());
        ValeursIni valeurs;
        QStringList ecartees;
        QVERIFY(lireValeursIni(chemin, valeurs, &ecartees));
        QVERIFY(ecartees.isEmpty());
        const QSettings brut(chemin, QSettings::IniFormat);
        QCOMPARE(tableIni(valeurs).value(QStringLiteral("G/cle")), brut.value(QStringLiteral("G/cle")));
        QCOMPARE(tableIni(valeurs).value(QStringLiteral("G/suite")).toString(), QStringLiteral("4"));
    }

    // A list whose serialised count is absurd once made Qt's decoder ask for the whole address
    // space while the settings were read, and the program ended at start.
    void parametresAvecListeDemesuree()
    {
        const QString chemin = ecrire("[Connexion]\nReseauUdpMdP=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
                                      "ReseauUdpPort=7712\n[Epreuves]\nDuree=9\n");
        QVERIFY(!chemin.isEmpty());
        const Parametres p = lireParametres(chemin);
        QCOMPARE(p.motDePasse, Parametres().motDePasse);
        QCOMPARE(p.reseauUdpPort, QStringLiteral("7712"));
        QCOMPARE(p.dureeMinutes, 9);
    }

    void fichierAbsentSansCle()
    {
        ValeursIni valeurs{{QStringLiteral("x"), 1}};
        QVERIFY(lireValeursIni(dossier.filePath(QStringLiteral("absent.ini")), valeurs));
        QVERIFY(valeurs.isEmpty());
    }
};

ORVIK_TEST_MAIN_CORE(TestLectureIni)
#include "test_lecture_ini.moc"
