#include "commun/bus_virtuel.h"

#include "commun/attente_test.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>
#include <csignal>
#include <sys/prctl.h>

// Runs in the child before it starts the program; PR_SET_PDEATHSIG makes Linux send it SIGTERM
// when its parent dies.
void ProcessusPair::setupChildProcess() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

namespace {
void arreterProcessus(std::unique_ptr<QProcess> &p)
{
    if (!p)
        return;
    // A process is asked to end with SIGTERM first, and killed only if it is still running after
    // attenteMaxMs.
    if (p->state() != QProcess::NotRunning) {
        p->terminate();
        if (!p->waitForFinished(attenteMaxMs)) {
            p->kill();
            p->waitForFinished(attenteMaxMs);
        }
    }
    p.reset();
}
}  // namespace

bool BusVirtuel::demarrer(const QJsonObject &script)
{
    ecrireScript(script);
    return demarrerPaire() && demarrerTelecommandes();
}

bool BusVirtuel::demarrerPaire()
{
    socat_ = std::make_unique<ProcessusPair>();
    socat_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    socat_->start(QStringLiteral("socat"),
                  {QStringLiteral("pty,raw,echo=0,link=") + maitre(),
                   QStringLiteral("pty,raw,echo=0,link=") + esclave()});
    if (!socat_->waitForStarted(attenteMaxMs))
        return false;
    QElapsedTimer attente;
    attente.start();
    // socat creates the links only after it has started, so both paths are polled every 20 ms,
    // with events processed meanwhile, until they exist or attenteMaxMs has passed.
    while (!(QFile::exists(maitre()) && QFile::exists(esclave())) && attente.elapsed() < attenteMaxMs)
        QTest::qWait(20);
    return QFile::exists(maitre()) && QFile::exists(esclave());
}

bool BusVirtuel::demarrerTelecommandes()
{
    telecommandes_ = std::make_unique<ProcessusPair>();
    telecommandes_->setProcessChannelMode(QProcess::SeparateChannels);
    telecommandes_->setReadChannel(QProcess::StandardOutput);
    telecommandes_->start(QStringLiteral("/usr/bin/python3"),
                          {QStringLiteral(CHEMIN_TELECOMMANDES), esclave(), cheminScript()});
    if (!telecommandes_->waitForStarted(attenteMaxMs))
        return false;
    // It says "pret" once its port is open.
    QElapsedTimer attente;
    attente.start();
    while (!telecommandes_->canReadLine() && telecommandes_->state() == QProcess::Running
           && attente.elapsed() < attenteMaxMs)
        telecommandes_->waitForReadyRead(100);
    return telecommandes_->canReadLine() && telecommandes_->readLine().trimmed() == "pret";
}

void BusVirtuel::ecrireScript(const QJsonObject &script)
{
    QFile f(cheminScript() + QStringLiteral(".tmp"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(QJsonDocument(script).toJson());
    f.close();
    QFile::remove(cheminScript());
    f.rename(cheminScript());
}

void BusVirtuel::debrancher()
{
    arreterProcessus(telecommandes_);
    arreterProcessus(socat_);
}
