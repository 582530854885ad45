// `bash tools/lancer.sh` on a machine with no display, its install and build skipped: the
// virtual screen it starts is the one it names, the program's window is on it, and the
// command ends with the program, taking the virtual screen with it.
#include "commun/attente_test.h"
#include "commun/environnement_test.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

namespace {

enum class Geste { Chercher, Fermer };

// fermer_fenetre.py's status: 0 the window was found (and sent WM_DELETE_WINDOW), 1 no such
// window (yet), 2 the display cannot be opened.
int fenetre(const QString &affichage, const QString &titre, Geste geste)
{
    QStringList arguments{QStringLiteral(CHEMIN_FERMER_FENETRE), affichage, titre};
    if (geste == Geste::Chercher)
        arguments << QStringLiteral("--chercher");
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!p.waitForFinished(attenteMaxMs) || p.exitStatus() != QProcess::NormalExit) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitCode();
}

const QString titreFenetre = QStringLiteral("Orvik's Cup " VERSION_PROJET);

}  // namespace

class TestInstallationLancer : public QObject {
    Q_OBJECT

private slots:
    void sansEcran_data()
    {
        QTest::addColumn<QString>("arret");
        QTest::addColumn<int>("code");
        QTest::addRow("fenêtre fermée") << QStringLiteral("fenetre") << 0;
        QTest::addRow("TERM à la commande") << QStringLiteral("TERM") << 143;
        QTest::addRow("Ctrl+C à la commande") << QStringLiteral("INT") << 130;
    }

    void sansEcran()
    {
        QFETCH(QString, arret);
        QFETCH(int, code);
        QTemporaryDir temporaire;
        QVERIFY(temporaire.isValid());
        // A build folder whose path names "release" closes without asking "Voulez-vous quitter ?":
        // no window manager here to answer the question box. Its libraries are the build's own
        // (absolute run path), so the copy of the executable is all it needs.
        const QString construction = temporaire.filePath(QStringLiteral("release"));
        QVERIFY(QDir().mkpath(construction + QStringLiteral("/src")));
        QVERIFY(QFile::copy(QStringLiteral(CHEMIN_ORVIKSCUP), construction + QStringLiteral("/src/orvikscup")));
        QVERIFY(QDir().mkpath(temporaire.filePath(QStringLiteral("maison/tmp"))));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *nom : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("HOME"), temporaire.filePath(QStringLiteral("maison")));
        env.insert(QStringLiteral("TMPDIR"), temporaire.filePath(QStringLiteral("maison/tmp")));
        env.insert(QStringLiteral("ORVIK_LANCER_SANS_CONSTRUCTION"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVIK_CONSTRUCTION"), construction);
        QProcess commande;
        commande.setProcessEnvironment(env);
        commande.setProcessChannelMode(QProcess::MergedChannels);
        QString sortie;
        connect(&commande, &QProcess::readyRead, this, [&] { sortie += QString::fromUtf8(commande.readAll()); });
        commande.start(QStringLiteral("bash"), {QStringLiteral(CHEMIN_LANCER)});
        QVERIFY(commande.waitForStarted(attenteMaxMs));
        struct Arret {  // a failing check leaves nothing of it running
            QProcess &p;
            ~Arret()
            {
                if (p.state() != QProcess::NotRunning) {
                    ::kill(pid_t(p.processId()), SIGTERM);
                    if (!p.waitForFinished(attenteMaxMs))
                        p.kill();
                }
            }
        } arretFinal{commande};
        QTRY_VERIFY2_WITH_TIMEOUT(sortie.contains(QStringLiteral("Pour arrêter"))
                                      || commande.state() == QProcess::NotRunning,
                                  qPrintable(sortie), attenteMaxMs);
        QVERIFY2(commande.state() == QProcess::Running, qPrintable(sortie));

        // The display it names, and how to see it and to stop.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("écran virtuel :(\\d+) ")).match(sortie);
        QVERIFY2(m.hasMatch(), qPrintable(sortie));
        const QString affichage = QLatin1Char(':') + m.captured(1);
        QVERIFY2(sortie.contains(QStringLiteral("-display ") + affichage), qPrintable(sortie));
        QVERIFY2(sortie.contains(QStringLiteral("fermez le logiciel")), qPrintable(sortie));
        const QString prise = QStringLiteral("/tmp/.X11-unix/X") + m.captured(1);
        QVERIFY2(QFileInfo::exists(prise), qPrintable(prise));

        // The program's main window shows on that display.
        int trouvee = 1;
        const QDeadlineTimer limite(2 * attenteMaxMs);
        while ((trouvee = fenetre(affichage, titreFenetre, Geste::Chercher)) == 1 && !limite.hasExpired()
               && commande.state() == QProcess::Running)
            QTest::qWait(100);
        QVERIFY2(trouvee == 0, qPrintable(QStringLiteral("%1\n").arg(trouvee) + sortie));

        if (arret == QLatin1String("fenetre"))
            QCOMPARE(fenetre(affichage, titreFenetre, Geste::Fermer), 0);
        else
            QCOMPARE(::kill(pid_t(commande.processId()), arret == QLatin1String("INT") ? SIGINT : SIGTERM), 0);

        QVERIFY2(commande.waitForFinished(2 * attenteMaxMs), qPrintable(sortie));
        sortie += QString::fromUtf8(commande.readAll());
        QCOMPARE(commande.exitStatus(), QProcess::NormalExit);
        QVERIFY2(commande.exitCode() == code, qPrintable(QStringLiteral("code %1\n").arg(commande.exitCode()) + sortie));
        // The virtual screen went with it.
        QCOMPARE(fenetre(affichage, titreFenetre, Geste::Chercher), 2);
        QVERIFY2(!QFileInfo::exists(prise), qPrintable(prise));
    }
};

ORVIK_TEST_MAIN_CORE(TestInstallationLancer)
#include "test_installation_lancer.moc"
