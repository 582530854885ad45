// The cup file through the faults of a field day: the program killed in the middle of saves,
// a full disk, a folder that became read-only. Whatever happens, the file on disk is a
// complete cup that opens, and the next save once the fault is gone succeeds.
#include "commun/attente_test.h"
#include "commun/constructeurs.h"
#include "commun/banc_feuille.h"
#include "commun/environnement_test_gui.h"
#include "commun/outils_test.h"
#include "pannes/coupe_pannes.h"

#include "app/boite_question.h"
#include "app/feuille.h"
#include "data/ecriture_atomique.h"
#include "data/etat.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QToolButton>
#include <memory>

namespace {
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A folder nobody may write into, root included where the file system allows it (the
// immutable flag); false when neither bites, as for root on some file systems.
bool verrouillerDossier(const QString &dossier)
{
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto inscriptible = [&dossier] {
        QFile sonde(dossier + QStringLiteral("/.sonde"));
        const bool ok = sonde.open(QIODevice::WriteOnly);
        if (ok)
            sonde.remove();
        return ok;
    };
    if (!inscriptible())
        return true;
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dossier});
    return !inscriptible();
}

void deverrouillerDossier(const QString &dossier)
{
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dossier});
    QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}
}  // namespace

class TestPannesEnregistrement : public BancFeuille {
    Q_OBJECT

    void enregistrerSous(const QString &chemin)
    {
        BoiteQuestion::repondreFichierDavance(chemin);
        QTest::mouseClick(enfant<QToolButton>(*feuille, "mainTabFichiersSaveToolButton"), Qt::LeftButton);
    }

private slots:
    void init()
    {
        nouveauxDocuments();
    }
    void cleanup()
    {
        feuille.reset();
        BoiteQuestion::reinitialiser();
    }

    // A hundred kills at random moments of a program that does nothing but save: every time,
    // the file is the previous or the new document, whole, and it opens.
    void tueAuMilieuDesEnregistrements()
    {
        const QString dossier = etat().dossierCoupe;
        QVERIFY(QDir().mkpath(dossier));
        const QString chemin = cheminFichierCoupe(dossier, QStringLiteral("Coupe"));
        const QByteArray versions[] = {documentCoupe(0), documentCoupe(1)};
        QVERIFY(ecrireFichierAtomique(chemin, versions[0]));

        int vues[2] = {0, 0};
        int tuesEnEcrivant = 0;
        for (int essai = 0; essai < 100; ++essai) {
            QProcess sauveur;
            sauveur.start(QStringLiteral(CHEMIN_SAUVEUR), {dossier});
            QVERIFY2(sauveur.waitForStarted(attenteMaxMs), qPrintable(sauveur.errorString()));
            // Once it is saving, a kill at any moment of the next few saves.
            QVERIFY(sauveur.waitForReadyRead(attenteMaxMs));
            QThread::msleep(QRandomGenerator::global()->bounded(40));
            sauveur.kill();
            QVERIFY(sauveur.waitForFinished(attenteMaxMs));

            const QByteArray surDisque = contenu(chemin);
            const int version = surDisque == versions[0] ? 0 : surDisque == versions[1] ? 1 : -1;
            QVERIFY2(version >= 0, qPrintable(QStringLiteral("essai %1 : %2 octets, ni l'un ni l'autre")
                                                  .arg(essai)
                                                  .arg(surDisque.size())));
            ++vues[version];
            CoupeLue coupe;
            QCOMPARE(lireFichierCoupe(chemin, coupe), ResultatLecture::Lu);
            QCOMPARE(coupe.participants.size(), version == 0 ? 300 : 340);

            // The last thing it said tells whether the kill fell inside a save.
            const QList<QByteArray> lignes = sauveur.readAllStandardOutput().trimmed().split('\n');
            if (lignes.last().startsWith("debut"))
                ++tuesEnEcrivant;
        }
        qInfo("100 arrêts brutaux : %d au milieu d'une écriture ; fichier précédent %d fois, nouveau %d fois",
              tuesEnEcrivant, vues[0], vues[1]);
        // The faults really fell inside saves, or the run proves nothing.
        QVERIFY(tuesEnEcrivant > 0);
    }

    void panneDuDisquePuisRetour_data()
    {
        QTest::addColumn<bool>("lectureSeule");
        QTest::addRow("disque plein") << false;
        QTest::addRow("dossier en lecture seule") << true;
    }
    // The save fails and says so, the previous file stays as it was; once the fault is gone the
    // next save writes the new cup.
    void panneDuDisquePuisRetour()
    {
        QFETCH(bool, lectureSeule);
        feuille = std::make_unique<Feuille>();
        QVector<Participant> &liste = etat().participants;
        for (int i = 0; i < 20; ++i)
            liste << participant(i + 1, QStringLiteral("ANCIEN%1").arg(i));
        const QString chemin = cheminFichierCoupe(etat().dossierCoupe, QStringLiteral("Coupe"));
        enregistrerSous(chemin);
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
        const QByteArray avant = contenu(chemin);
        QVERIFY(avant.contains("ANCIEN19"));
        for (int i = 0; i < 400; ++i)
            liste << participant(100 + i, QStringLiteral("NOUVEAU%1").arg(i));

        if (lectureSeule) {
            if (!verrouillerDossier(etat().dossierCoupe)) {
                deverrouillerDossier(etat().dossierCoupe);
                QSKIP("ni les droits ni l'attribut immuable n'empêchent d'écrire dans le dossier ici");
            }
            enregistrerSous(chemin);
            deverrouillerDossier(etat().dossierCoupe);
        } else {
            LimiteTailleFichier limite(4096);
            enregistrerSous(chemin);
        }
        QCOMPARE(information(), QStringLiteral("> Erreur d'enregistrement du fichier !"));
        QCOMPARE(contenu(chemin), avant);

        enfant<QLabel>(*feuille, "mainTabEpreuvesInfoLabel")->clear();
        enregistrerSous(chemin);
        QCOMPARE(information(), QStringLiteral("> Fichier enregistré ..."));
        CoupeLue relue;
        QCOMPARE(lireFichierCoupe(chemin, relue), ResultatLecture::Lu);
        QCOMPARE(relue.participants.size(), 420);
    }
};

ORVIK_TEST_MAIN_GUI(TestPannesEnregistrement)
#include "test_pannes_enregistrement.moc"
