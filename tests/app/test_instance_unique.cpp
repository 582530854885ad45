// One copy per machine, checked with real processes: the program itself and a probe that
// runs the same start-up path.
#include "commun/environnement_test.h"

#include <QProcess>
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
        if (!p->waitForStarted(10000))
            qFatal("impossible de lancer %s", qPrintable(programme));
        return p;
    }

    static bool attendreLigne(QProcess &p, const QByteArray &ligne, int delaiMs = 20000)
    {
        QElapsedTimer chrono;
        chrono.start();
        QByteArray lu;
        while (chrono.elapsed() < delaiMs) {
            if (p.state() == QProcess::NotRunning && !p.bytesAvailable())
                return false;
            p.waitForReadyRead(200);
            lu += p.readAllStandardOutput();
            if (lu.contains(ligne))
                return true;
        }
        return false;
    }

    // A second start must be refused at once with the warning and exit code 1.
    void verifierRefus()
    {
        auto seconde = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(seconde->waitForFinished(20000));
        QCOMPARE(seconde->exitStatus(), QProcess::NormalExit);
        QCOMPARE(seconde->exitCode(), 1);
        const QByteArray sortie = seconde->readAllStandardOutput();
        QVERIFY2(sortie.contains("BOITE Le logiciel est déjà lancé !"), sortie.constData());
        QVERIFY2(!sortie.contains("PRET"), "the main window was built");
    }

    void quitterProprement(QProcess &sonde)
    {
        sonde.write("QUITTER\n");
        QVERIFY(sonde.waitForFinished(20000));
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

        auto troisieme = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*troisieme, "PRET"));
        quitterProprement(*troisieme);
    }

    void programmeReelTientLaPlace()
    {
        auto programme = lancer(QStringLiteral(CHEMIN_ORVIKSCUP));
        // The logo is written by the window's constructor, after the marker was taken.
        const QString logo = racine->path() + "/maison/Documents/Coupe des Orvik/Appli/Logo.png";
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(logo), 20000);
        verifierRefus();
        QCOMPARE(programme->state(), QProcess::Running);
        programme->kill();
        QVERIFY(programme->waitForFinished(10000));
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

    void marqueurLaisseParUnePlantageNeBloquePas()
    {
        auto plante = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*plante, "PRET"));
        plante->kill();  // no clean-up: the marker stays behind on Unix
        QVERIFY(plante->waitForFinished(10000));

        auto relance = lancer(QStringLiteral(CHEMIN_SONDE));
        QVERIFY(attendreLigne(*relance, "PRET"));
        verifierRefus();  // the new copy really holds the marker again
        quitterProprement(*relance);
    }
};

ORVIK_TEST_MAIN_CORE(TestInstanceUnique)
#include "test_instance_unique.moc"
