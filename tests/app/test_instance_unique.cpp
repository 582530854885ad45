// One copy per machine, checked with real processes: the program itself and a probe that
// runs the same start-up path.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSharedMemory>
#include <memory>

class TestInstanceUnique : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> racine;

    // Every process of one case shares a home and a temporary folder; the latter holds the
    // keys of the semaphore and the marker, so the cases never meet a real running copy.
    QProcessEnvironment environnement() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), racine->path() + QStringLiteral("/maison"));
        env.insert(QStringLiteral("TMPDIR"), racine->path() + QStringLiteral("/tmp"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine->path() + QStringLiteral("/run"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        return env;
    }

    std::unique_ptr<QProcess> lancer(const QString &programme)
    {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environnement());
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(programme, QStringList());
        if (!p->waitForStarted(attenteMaxMs))
            qFatal("impossible de lancer %s", qPrintable(programme));
        return p;
    }

    // A failure's report: what the process said and how it ended.
    static void signaler(QProcess &p, const char *quoi, const QByteArray &lu)
    {
        const QByteArray fin = p.state() == QProcess::NotRunning
                                   ? "exit status " + QByteArray::number(int(p.exitStatus())) + ", code "
                                         + QByteArray::number(p.exitCode())
                                   : QByteArray("still running");
        qWarning("%s; stdout: %s; stderr: %s; %s", quoi, lu.constData(),
                 p.readAllStandardError().constData(), fin.constData());
    }

    // True once the process has printed `ligne` (on its standard output, or error), false if
    // it ends first. The bound only stops a hang: a loaded machine may take many seconds to
    // start a GUI program.
    static bool attendreLigne(QProcess &p, const QByteArray &ligne,
                              QProcess::ProcessChannel canal = QProcess::StandardOutput)
    {
        QByteArray lu;
        p.setReadChannel(canal);
        const QDeadlineTimer limite(attenteMaxMs);
        while (!lu.contains(ligne)) {
            const bool arrive = p.waitForReadyRead(int(qMax<qint64>(0, limite.remainingTime())));
            lu += p.readAll();
            if (!arrive && !lu.contains(ligne)) {
                signaler(p, "no line " + ligne, lu);
                return false;
            }
        }
        return true;
    }

    static bool attendreFin(QProcess &p)
    {
        if (p.waitForFinished(attenteMaxMs))
            return true;
        signaler(p, "not ended", p.peek(p.bytesAvailable()));
        return false;
    }

    // A second start must be refused at once with the warning and exit code 1.
    void verifierRefus()
    {
        auto seconde = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreFin(*seconde));
        QCOMPARE(seconde->exitStatus(), QProcess::NormalExit);
        QCOMPARE(seconde->exitCode(), 1);
        const QByteArray sortie = seconde->readAllStandardOutput();
        QVERIFY2(sortie.contains("BOITE Le logiciel est déjà lancé !"), sortie.constData());
        QVERIFY2(!sortie.contains("PRET"), "the main window was built");
    }

    void quitterProprement(QProcess &sonde)
    {
        sonde.write("QUITTER\n");
        QVERIFY(attendreFin(sonde));
        QCOMPARE(sonde.exitCode(), 0);
        QVERIFY(sonde.readAllStandardOutput().contains("BOITE Voulez-vous quitter le logiciel ?"));
    }

private slots:
    void init()
    {
        racine = std::make_unique<QTemporaryDir>();
        for (const char *sous : {"/maison", "/tmp", "/run"})
            QVERIFY(QDir().mkpath(racine->path() + QLatin1String(sous)));
        QFile::setPermissions(racine->path() + "/run",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    void secondLancementRefusePuisAccepteApresSortie()
    {
        auto premiere = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*premiere, "PRET"));
        verifierRefus();
        QCOMPARE(premiere->state(), QProcess::Running);
        quitterProprement(*premiere);

        // The window carries the menu entry's icon and names that entry.
        auto troisieme = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*troisieme, "ICONE orvikscup oui\nPRET"));
        quitterProprement(*troisieme);
    }

    void programmeReelTientLaPlace()
    {
        auto programme = lancer(QStringLiteral(CHEMIN_ORVIKSCUP));
        // The logo is written by the window's constructor, after the marker was taken.
        const QString logo = racine->path() + "/maison/Documents/Coupe des Orvik/Appli/Logo.png";
        const QDeadlineTimer limite(attenteMaxMs);
        while (!QFile::exists(logo) && programme->state() != QProcess::NotRunning && !limite.hasExpired())
            programme->waitForFinished(50);
        if (!QFile::exists(logo))
            signaler(*programme, "no logo", programme->peek(programme->bytesAvailable()));
        QVERIFY(QFile::exists(logo));
        verifierRefus();
        QCOMPARE(programme->state(), QProcess::Running);
        programme->kill();
        QVERIFY(attendreFin(*programme));
    }

    // The drafts a save cut short left behind go at the next start, and only then: a copy
    // refused because another runs touches nothing.
    void brouillonsRetiresAuDemarrage()
    {
        const QString coupe = racine->path() + "/maison/Documents/Coupe des Orvik";
        const QStringList brouillons{coupe + "/Coupe.xml.AbCdEf",
                                     coupe + "/Appli/Parametres-aBcDeF.ini"};
        const QString copie = coupe + "/Coupe.xml.backup";
        for (const QString &chemin : brouillons + QStringList{copie}) {
            QVERIFY(QDir().mkpath(QFileInfo(chemin).absolutePath()));
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        auto premiere = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*premiere, "PRET"));
        for (const QString &chemin : brouillons)
            QVERIFY2(!QFile::exists(chemin), qPrintable(chemin));
        QVERIFY(QFile::exists(copie));

        // While this copy runs, a draft of its own is not the second copy's business.
        QFile enCours(brouillons.first());
        QVERIFY(enCours.open(QIODevice::WriteOnly));
        enCours.close();
        verifierRefus();
        QVERIFY(QFile::exists(brouillons.first()));
        quitterProprement(*premiere);
    }

    void marqueurLaisseParUnePlantageNeBloquePas_data()
    {
        QTest::addColumn<bool>("clesEffacees");
        QTest::addRow("fichiers cles restes") << false;
        // A cleaned temporary folder: the key file just made often gets the deleted one's
        // inode back, hence the crashed copy's key.
        QTest::addRow("fichiers cles effaces") << true;
    }
    void marqueurLaisseParUnePlantageNeBloquePas()
    {
        QFETCH(bool, clesEffacees);
        auto plante = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*plante, "PRET"));
        plante->kill();  // no clean-up: the marker stays behind on Unix
        QVERIFY(attendreFin(*plante));
        if (clesEffacees) {
            QDir tmp(racine->path() + QStringLiteral("/tmp"));
            const QStringList cles = tmp.entryList({QStringLiteral("qipc_*")}, QDir::Files);
            QVERIFY2(!cles.isEmpty(), qPrintable(tmp.entryList(QDir::Files).join(' ')));
            for (const QString &cle : cles)
                QVERIFY(tmp.remove(cle));
        }

        auto relance = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*relance, "PRET"));
        verifierRefus();  // the new copy really holds the marker again
        quitterProprement(*relance);
    }

    // The system lets go of a killed copy's memory a moment after the process is reported
    // gone: a start in that moment finds the marker still held. Here this test holds it, as
    // the ending copy would, until the new copy has seen it held.
    void copieEnTrainDeFinirNeBloquePas()
    {
        const QByteArray tmpDuTest = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(racine->path() + QStringLiteral("/tmp")));
        QSharedMemory marqueur(QStringLiteral("CoupeDesOrvik2"));
        const bool cree = marqueur.create(1);
        qputenv("TMPDIR", tmpDuTest);
        QVERIFY2(cree, qPrintable(marqueur.errorString()));

        auto relance = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*relance, "attente de la fin d'une copie", QProcess::StandardError));
        QVERIFY(marqueur.detach());
        QVERIFY(attendreLigne(*relance, "PRET"));
        verifierRefus();
        quitterProprement(*relance);
    }
};

ORVIK_TEST_MAIN_CORE(TestInstanceUnique)
#include "test_instance_unique.moc"
