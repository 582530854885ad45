#include "commun/environnement_test.h"
#include "data/icones.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QIcon>
#include <QPainter>

// Icons built from PNG files wait for their first use before decoding (data/icones.cpp). They
// must then look and measure exactly as Qt's own pixmap icons do, in every mode: a widget
// application, whose style draws the disabled, active and selected pictures.
namespace {
QString ressource(const char *nom) { return QStringLiteral(":/icones/%1.png").arg(QLatin1String(nom)); }

// The key of the engine behind an icon, as QIcon writes it first when streamed.
QString moteur(const QIcon &icone)
{
    QByteArray octets;
    QDataStream ecriture(&octets, QIODevice::WriteOnly);
    ecriture << icone;
    QDataStream lecture(octets);
    QString cle;
    lecture >> cle;
    return cle;
}

QImage peint(const QIcon &icone, const QSize &cadre, QIcon::Mode mode, QIcon::State etat)
{
    QImage image(cadre, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    icone.paint(&p, image.rect(), Qt::AlignCenter, mode, etat);
    return image;
}

void ecrireImage(const QString &chemin, const QSize &taille, const QColor &couleur)
{
    QImage image(taille, QImage::Format_ARGB32);
    image.fill(couleur);
    QVERIFY(image.save(chemin, "PNG"));
}

const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State etats[] = {QIcon::Off, QIcon::On};
}  // namespace

class TestIcones : public QObject {
    Q_OBJECT

private slots:
    void commeLesIconesDeQt_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QSize>("taille");
        // Smaller, equal and larger requests; square and not; 64, 128 and 256 pixel pictures.
        for (const char *nom : {"ledrouge", "coupe1", "vol_libre"})
            for (const QSize &taille : {QSize(16, 16), QSize(24, 32), QSize(64, 64), QSize(300, 300)})
                QTest::addRow("%s %dx%d", nom, taille.width(), taille.height()) << ressource(nom) << taille;
    }

    void commeLesIconesDeQt()
    {
        QFETCH(QString, fichier);
        QFETCH(QSize, taille);
        const QIcon deQt{QPixmap(fichier)};
        QCOMPARE(moteur(deQt), QStringLiteral("QPixmapIconEngine"));
        for (QIcon::Mode mode : modes)
            for (QIcon::State etat : etats) {
                // Measured before any decoding, from the file's header, then after.
                const QIcon differee(fichier);
                QCOMPARE(moteur(differee), QStringLiteral("MoteurIconeDifferee"));
                QCOMPARE(differee.actualSize(taille, mode, etat), deQt.actualSize(taille, mode, etat));
                QCOMPARE(differee.pixmap(taille, mode, etat).toImage(), deQt.pixmap(taille, mode, etat).toImage());
                QCOMPARE(differee.actualSize(taille, mode, etat), deQt.actualSize(taille, mode, etat));
                QCOMPARE(differee.availableSizes(mode, etat), deQt.availableSizes(mode, etat));
                QCOMPARE(peint(QIcon(fichier), taille, mode, etat), peint(deQt, taille, mode, etat));
            }
    }

    void iconesDuJeuPartagees()
    {
        // The grids ask for the same icon on every row: one icon, decoded once, for all of them.
        const QIcon a = icone(QStringLiteral("actif"));
        QCOMPARE(moteur(a), QStringLiteral("MoteurIconeDifferee"));
        QCOMPARE(a.cacheKey(), icone(QStringLiteral("actif")).cacheKey());
        QVERIFY(a.cacheKey() != icone(QStringLiteral("inactif")).cacheKey());
        QCOMPARE(a.pixmap(32).toImage(), QIcon(QPixmap(ressource("actif"))).pixmap(32).toImage());
        QCOMPARE(image(QStringLiteral("actif")).toImage(), QPixmap(ressource("actif")).toImage());
    }

    void fichiersIllisibles_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("nulle");
        QTest::newRow("absent") << QByteArray() << true;
        QTest::newRow("texte") << QByteArray("pas une image\n") << true;
        QTest::newRow("signature seule") << QByteArray("\x89PNG\r\n\x1a\n") << false;
        QImage bleu(5, 3, QImage::Format_RGB32);
        bleu.fill(Qt::blue);
        QByteArray bmp;
        QBuffer tampon(&bmp);
        tampon.open(QIODevice::WriteOnly);
        QVERIFY(bleu.save(&tampon, "BMP"));
        QTest::newRow("autre format sous le nom") << bmp << false;
    }

    void fichiersIllisibles()
    {
        // Null exactly when Qt's own engine would be null: a file Qt cannot tell as a picture.
        QFETCH(QByteArray, contenu);
        QFETCH(bool, nulle);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("icone.png"));
        if (!contenu.isEmpty()) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contenu);
        }
        QIcon differee;
        differee.addFile(chemin, QSize(), QIcon::Normal, QIcon::Off);
        QCOMPARE(differee.isNull(), nulle);
        if (!nulle)
            QCOMPARE(moteur(differee), QStringLiteral("MoteurIconeDifferee"));
        const QPixmap attendue(chemin);
        QCOMPARE(differee.pixmap(8).toImage(), attendue.isNull() ? QImage() : QIcon(attendue).pixmap(8).toImage());
    }

    void luAuPremierUsage()
    {
        // Added as the window's form adds its icons; the file is read only when the icon is
        // first drawn, and what was drawn then stays.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("icone.png"));
        ecrireImage(chemin, QSize(8, 8), Qt::red);
        QIcon icone;
        icone.addFile(chemin, QSize(), QIcon::Normal, QIcon::Off);
        QVERIFY(!icone.isNull());
        QVERIFY(QFile::remove(chemin));
        ecrireImage(chemin, QSize(6, 6), Qt::blue);
        const QImage premiere = icone.pixmap(16).toImage();
        QCOMPARE(premiere.size(), QSize(6, 6));
        QCOMPARE(QColor(premiere.pixel(3, 3)), QColor(Qt::blue));
        QVERIFY(QFile::remove(chemin));
        ecrireImage(chemin, QSize(4, 4), Qt::green);
        QCOMPARE(icone.pixmap(16).toImage(), premiere);
    }

    void ajoutsEtCopiesCommeQt()
    {
        const QString fichier = ressource("ledvert");
        const QPixmap allume(ressource("ledrouge"));
        QIcon differee(fichier);
        QIcon deQt{QPixmap(fichier)};
        const QIcon copieDifferee = differee;
        const QIcon copieDeQt = deQt;
        differee.addPixmap(allume, QIcon::Normal, QIcon::On);
        deQt.addPixmap(allume, QIcon::Normal, QIcon::On);
        differee.addFile(ressource("ledjaune"), QSize(), QIcon::Disabled, QIcon::Off);
        deQt.addPixmap(QPixmap(ressource("ledjaune")), QIcon::Disabled, QIcon::Off);
        for (QIcon::Mode mode : modes)
            for (QIcon::State etat : etats) {
                QCOMPARE(differee.pixmap(32, mode, etat).toImage(), deQt.pixmap(32, mode, etat).toImage());
                // A copy taken before keeps the single picture.
                QCOMPARE(copieDifferee.pixmap(32, mode, etat).toImage(), copieDeQt.pixmap(32, mode, etat).toImage());
            }
        QVERIFY(differee.pixmap(32, QIcon::Normal, QIcon::On).toImage()
                != copieDifferee.pixmap(32, QIcon::Normal, QIcon::On).toImage());
    }
};

int main(int argc, char **argv)
{
    EnvironnementTest environnement;
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(icones);
    TestIcones test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_icones.moc"
