// The Help tab: its picture at the head, then the guide to a cup day, the very text of the
// repository's docs/guide-journee.md, naming only buttons, tabs and tree items the window has.
#include "commun/banc_feuille.h"
#include "commun/constructeurs.h"
#include "commun/environnement_test_gui.h"
#include "app/feuille.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <memory>

namespace {
QString simplifie(QString texte) { return texte.replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified(); }
}  // namespace

class TestOngletAide : public BancFeuille {
    Q_OBJECT

    QTextBrowser *guide() { return enfant<QTextBrowser>(*feuille, "mainTabHelpTextBrowser"); }

    QString guideDuDepot()
    {
        QFile f(QStringLiteral(DOSSIER_SOURCES "/docs/guide-journee.md"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private slots:
    void init()
    {
        nouveauxDocuments();
        feuille = std::make_unique<Feuille>();
        montrerFeuille(QSize(1300, 800));
    }
    void cleanup() { feuille.reset(); }

    void imageEnTeteEtGuideDessous()
    {
        montrerOnglet("mainTabHelp");
        auto *image = enfant<QLabel>(*feuille, "mainTabHelpLabel");
        QVERIFY(image->pixmap() && !image->pixmap()->isNull());
        QVERIFY(image->isVisible());
        QVERIFY(guide()->isVisible());
        QVERIFY(guide()->isReadOnly());
        const QPoint hautImage = image->mapTo(feuille.get(), QPoint(0, 0));
        const QPoint hautGuide = guide()->mapTo(feuille.get(), QPoint(0, 0));
        QVERIFY2(hautImage.y() + image->height() <= hautGuide.y(),
                 qPrintable(QStringLiteral("image %1+%2, guide %3").arg(hautImage.y()).arg(image->height()).arg(hautGuide.y())));
        // Wide enough to read.
        QVERIFY(guide()->width() >= 600);
    }

    void guideLisible_data()
    {
        QTest::addColumn<QString>("phrase");
        for (const char *phrase : {"Guide d'une journée de coupe", "Importer", "Start", "Juge 1", "Générer l'épreuve",
                                   "Décollage", "START", "Classement général", "Impression directe",
                                   "Connexion télécommandes", "Backup"})
            QTest::addRow("%s", phrase) << QString::fromUtf8(phrase);
    }
    void guideLisible()
    {
        QFETCH(QString, phrase);
        QVERIFY2(guide()->toPlainText().contains(phrase), qPrintable(phrase));
    }

    // One text: the tab shows what the repository holds, word for word once rendered.
    void memeTexteQueLeDepot()
    {
        QString source = guideDuDepot();
        QVERIFY(!source.isEmpty());
        // The list markers are drawn, not written, in the rendered text.
        source.remove(QRegularExpression(QStringLiteral("^ *(\\d+\\.|-) "), QRegularExpression::MultilineOption));
        const QRegularExpression mot(QStringLiteral("\\w+"), QRegularExpression::UseUnicodePropertiesOption);
        const auto mots = [&mot](const QString &texte) {
            QStringList liste;
            for (auto m = mot.globalMatch(texte); m.hasNext();)
                liste << m.next().captured();
            return liste;
        };
        QCOMPARE(mots(guide()->toPlainText()), mots(source));
    }

    // Every name the guide quotes between « » is a tab, a button, a group, a label of the
    // window or an item of its event tree (a cup started, so the events show), or the start
    // of one.
    void nomsDuGuideDansLaFenetre()
    {
        demarrerAvec(inscrits({"ALPHA", "BRAVO"}, 1));
        QStringList connus;
        auto *onglets = enfant<QTabWidget>(*feuille, "mainTabWidget");
        for (int i = 0; i < onglets->count(); ++i)
            connus << onglets->tabText(i);
        for (auto *b : feuille->findChildren<QAbstractButton *>())
            connus << simplifie(b->text());
        for (auto *g : feuille->findChildren<QGroupBox *>())
            connus << simplifie(g->title());
        for (auto *l : feuille->findChildren<QLabel *>())
            connus << simplifie(l->text());
        QAbstractItemModel *modele = arbre()->model();
        QList<QModelIndex> aVoir = {QModelIndex()};
        while (!aVoir.isEmpty()) {
            const QModelIndex parent = aVoir.takeFirst();
            for (int r = 0; r < modele->rowCount(parent); ++r) {
                const QModelIndex i = modele->index(r, 0, parent);
                connus << i.data().toString();
                aVoir << i;
            }
        }
        // Texts the buttons take while a flight runs.
        connus << QStringLiteral("STOP");

        const QRegularExpression guillemets(QStringLiteral("«\\s*([^»]+?)\\s*»"));
        int cites = 0;
        for (auto m = guillemets.globalMatch(simplifie(guideDuDepot())); m.hasNext();) {
            const QString nom = m.next().captured(1);
            ++cites;
            bool trouve = false;
            for (const QString &c : connus)
                trouve = trouve || c.startsWith(nom);
            QVERIFY2(trouve, qPrintable(QStringLiteral("« %1 » n'est pas dans la fenêtre").arg(nom)));
        }
        QVERIFY(cites > 20);
    }
};

ORVIK_TEST_MAIN_GUI(TestOngletAide)
#include "test_onglet_aide.moc"
