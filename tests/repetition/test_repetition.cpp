// The rehearsal command run as a club runs it (offscreen here, the build already done): the
// demo cup and the settings it writes, the program it starts bound to its loopback address, and
// a stop by every road (the program closed, Ctrl-C, a TERM) that leaves no process of it
// running and nothing bound.
#include "commun/environnement_test.h"
#include "data/chemins.h"
#include "data/fichier_coupe.h"
#include "commun/reseau_de_test.h"
#include "settings/parametres.h"
#include "commun/attente_test.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <csignal>

namespace {

// Whether a UDP socket of this machine is bound to ip:port, as the kernel lists them.
bool udpLie(const QString &ip, quint16 port)
{
    QFile f(QStringLiteral("/proc/net/udp"));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const quint32 a = QHostAddress(ip).toIPv4Address();
    const quint32 petitBoutiste = ((a & 0xFF) << 24) | ((a & 0xFF00) << 8) | ((a >> 8) & 0xFF00) | (a >> 24);
    const QString local = QStringLiteral("%1:%2").arg(petitBoutiste, 8, 16, QLatin1Char('0'))
                              .arg(port, 4, 16, QLatin1Char('0')).toUpper();
    const QStringList lignes = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (const QString &ligne : lignes)
        if (ligne.simplified().section(QLatin1Char(' '), 1, 1) == local)
            return true;
    return false;
}

// Processes whose command line names `texte`: the rehearsal's own all name its folder.
QList<int> processusNommant(const QString &texte)
{
    QList<int> trouves;
    const QStringList entrees = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &entree : entrees) {
        bool ok = false;
        const int pid = entree.toInt(&ok);
        if (!ok)
            continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (f.open(QIODevice::ReadOnly) && f.readAll().replace('\0', ' ').contains(texte.toUtf8()))
            trouves << pid;
    }
    return trouves;
}

// A process's identity: its pid and its start time, so that a pid the system handed on to
// another process never passes for it. Empty when no such process runs (a zombie is gone).
QByteArray identite(int pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // "pid (name) state ppid ... starttime (the 20th field after the name)".
    const QByteArray stat = f.readAll();
    const QList<QByteArray> champs = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 20 || champs.at(0) == "Z")
        return {};
    return QByteArray::number(pid) + '@' + champs.at(19);
}

}  // namespace

class TestRepetition : public QObject {
    Q_OBJECT

private slots:
    void repetition_data()
    {
        QTest::addColumn<QString>("arret");
        QTest::addColumn<bool>("garder");
        QTest::addColumn<int>("code");
        QTest::addRow("logiciel fermé") << QStringLiteral("logiciel") << false << 0;
        QTest::addRow("Ctrl-C") << QStringLiteral("INT") << false << 130;
        QTest::addRow("TERM, dossier gardé") << QStringLiteral("TERM") << true << 143;
    }

    void repetition()
    {
        QFETCH(QString, arret);
        QFETCH(bool, garder);
        QFETCH(int, code);
        const ReseauDeTest reseau = ReseauDeTest::choisir();
        QTemporaryDir temporaire;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ORVIK_REPETITION_SANS_CONSTRUCTION"), QStringLiteral("1"));
        env.insert(QStringLiteral("ORVIK_CONSTRUCTION"), QStringLiteral(DOSSIER_CONSTRUCTION));
        env.insert(QStringLiteral("ORVIK_REPETITION_RESEAU"), reseau.base);
        env.insert(QStringLiteral("ORVIK_REPETITION_PORT"), QString::number(reseau.port));
        env.insert(QStringLiteral("TMPDIR"), temporaire.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess script;
        script.setProcessEnvironment(env);
        script.setProcessChannelMode(QProcess::MergedChannels);
        QString sortie;
        connect(&script, &QProcess::readyRead, this, [&] { sortie += QString::fromUtf8(script.readAll()); });
        script.start(QStringLiteral("bash"), garder ? QStringList{QStringLiteral(CHEMIN_SCRIPT), QStringLiteral("--garder")}
                                                    : QStringList{QStringLiteral(CHEMIN_SCRIPT)});
        QVERIFY(script.waitForStarted(attenteMaxMs));
        QTRY_VERIFY2_WITH_TIMEOUT(sortie.contains(QStringLiteral("Pour arrêter")) || script.state() == QProcess::NotRunning,
                                  qPrintable(sortie), 2 * attenteMaxMs);
        QVERIFY2(script.state() == QProcess::Running, qPrintable(sortie));

        const QString dossier = QRegularExpression(QStringLiteral("Dossier de la répétition : (\\S+)"))
                                    .match(sortie).captured(1);
        QVERIFY2(dossier.startsWith(temporaire.path() + QLatin1Char('/')), qPrintable(sortie));
        QList<int> pids;
        // A failing check leaves the script killed by QProcess: its children, in sessions of
        // their own, are stopped here rather than outlive the test.
        QList<QByteArray> identites;
        struct Nettoyage {
            const QList<QByteArray> &identites;
            ~Nettoyage()
            {
                for (const QByteArray &i : identites)
                    if (identite(i.split('@').at(0).toInt()) == i)
                        ::kill(i.split('@').at(0).toInt(), SIGKILL);
            }
        } nettoyage{identites};
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("pid (\\d+)")).globalMatch(sortie);
        while (it.hasNext())
            pids << it.next().captured(1).toInt();
        // socat, the remotes, two tablets and the program.
        QCOMPARE(pids.size(), 5);
        const int programme = QRegularExpression(QStringLiteral("Logiciel démarré \\(pid (\\d+)\\)"))
                                  .match(sortie).captured(1).toInt();
        QVERIFY(pids.contains(programme));
        for (int pid : pids) {
            identites << identite(pid);
            QVERIFY2(!identites.last().isEmpty(), qPrintable(sortie));
        }

        // The demo cup, in the data folder the program reads under the throw-away documents.
        const QString dossierCoupe = dossierCoupePour(dossier + QStringLiteral("/maison/Documents"));
        const QString chemin = QRegularExpression(QStringLiteral("trois séries : (.+)\\n")).match(sortie).captured(1);
        QCOMPARE(chemin, dossierCoupe + QStringLiteral("/Coupe de démonstration.xml"));
        CoupeLue coupe;
        QCOMPARE(lireFichierCoupe(chemin, coupe), ResultatLecture::Lu);
        QCOMPARE(coupe.participants.size(), 30);
        QSet<int> orviks;
        int parSerie[4] = {};
        for (const Participant &p : qAsConst(coupe.participants)) {
            orviks << p.Orvik;
            QVERIFY(p.Orvik > 0 && !p.Nom.isEmpty() && !p.Prenom.isEmpty() && !p.Club.isEmpty());
            QVERIFY(p.Serie >= 1 && p.Serie <= 3);
            ++parSerie[p.Serie];
        }
        QCOMPARE(orviks.size(), 30);
        QCOMPARE(parSerie[1], 10);
        QCOMPARE(parSerie[2], 10);
        QCOMPARE(parSerie[3], 10);
        QCOMPARE(coupe.epreuves.size(), 5);
        for (const Epreuve &e : qAsConst(coupe.epreuves))
            QVERIFY(e.series.isEmpty());  // "Start" is the operator's

        // The settings point the program at the pair and at loopback UDP.
        const Parametres p = lireParametres(fichierParametres(dossierCoupe));
        QCOMPARE(p.portCom, dossier + QStringLiteral("/ttyOrvik"));
        QVERIFY2(QFileInfo(p.portCom).symLinkTarget().startsWith(QStringLiteral("/dev/pts/")), qPrintable(p.portCom));
        QCOMPARE(p.reseauUdpIp, reseau.ip(1));
        QCOMPARE(p.reseauUdpPort, QString::number(reseau.port));
        QVERIFY(p.reseauUdpActif);
        // The program took its address, the tablets theirs.
        for (int hote : {1, 2, 3})
            QTRY_VERIFY2_WITH_TIMEOUT(udpLie(reseau.ip(hote), reseau.port), qPrintable(reseau.ip(hote)), attenteMaxMs);

        if (arret == QLatin1String("logiciel"))
            QCOMPARE(::kill(programme, SIGTERM), 0);
        else
            QCOMPARE(::kill(pid_t(script.processId()), arret == QLatin1String("INT") ? SIGINT : SIGTERM), 0);
        QVERIFY2(script.waitForFinished(2 * attenteMaxMs), qPrintable(sortie));
        sortie += QString::fromUtf8(script.readAll());
        QCOMPARE(script.exitStatus(), QProcess::NormalExit);
        QVERIFY2(script.exitCode() == code, qPrintable(sortie));
        QVERIFY2(sortie.contains(QStringLiteral("plus rien ne tourne")), qPrintable(sortie));

        for (const QByteArray &i : qAsConst(identites))
            QVERIFY2(identite(i.split('@').at(0).toInt()) != i, i.constData());
        QCOMPARE(processusNommant(dossier), QList<int>());
        for (int hote : {1, 2, 3})
            QVERIFY2(!udpLie(reseau.ip(hote), reseau.port), qPrintable(reseau.ip(hote)));
        QVERIFY(!QFileInfo::exists(dossier + QStringLiteral("/ttyOrvik")));
        QVERIFY(!QFileInfo::exists(dossier + QStringLiteral("/ttyTelecommandes")));
        QCOMPARE(QFileInfo::exists(chemin), garder);
    }
};

ORVIK_TEST_MAIN_CORE(TestRepetition)
#include "test_repetition.moc"
