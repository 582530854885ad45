#pragma once
// A real virtual serial bus for the tests: a socat pty pair in a folder of its own, with the
// remote-control stand-in (tools/telecommandes, on pymodbus) on the far end. The program opens
// the near end by its path, as it would a device the system does not list.
#include "commun/attente_test.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <memory>
#include <sys/prctl.h>

// A peer process that ends with the test, even when the test crashes or is killed.
class ProcessusPair : public QProcess {
protected:
    void setupChildProcess() override { prctl(PR_SET_PDEATHSIG, SIGTERM); }
};

class BusVirtuel {
public:
    ~BusVirtuel() { arreter(); }

    QString maitre() const { return dossier_.path() + QStringLiteral("/ttyMaitre"); }
    QString esclave() const { return dossier_.path() + QStringLiteral("/ttyTelecommandes"); }

    // The pair, then the stand-in with `script` (see tools/telecommandes/telecommandes.py).
    bool demarrer(const QJsonObject &script = QJsonObject())
    {
        ecrireScript(script);
        return demarrerPaire() && demarrerTelecommandes();
    }

    bool demarrerPaire()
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
        while (!(QFile::exists(maitre()) && QFile::exists(esclave())) && attente.elapsed() < attenteMaxMs)
            QTest::qWait(20);
        return QFile::exists(maitre()) && QFile::exists(esclave());
    }

    bool demarrerTelecommandes()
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

    // The stand-in reads its script again when the file changes.
    void ecrireScript(const QJsonObject &script)
    {
        QFile f(cheminScript() + QStringLiteral(".tmp"));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(QJsonDocument(script).toJson());
        f.close();
        QFile::remove(cheminScript());
        f.rename(cheminScript());
    }

    // The adapter pulled out: both ends of the pair disappear.
    void debrancher()
    {
        arreterProcessus(telecommandes_);
        arreterProcessus(socat_);
    }

    void arreter() { debrancher(); }

private:
    QString cheminScript() const { return dossier_.path() + QStringLiteral("/script.json"); }
    static void arreterProcessus(std::unique_ptr<QProcess> &p)
    {
        if (!p)
            return;
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(attenteMaxMs)) {
                p->kill();
                p->waitForFinished(attenteMaxMs);
            }
        }
        p.reset();
    }

    QTemporaryDir dossier_;
    std::unique_ptr<QProcess> socat_;
    std::unique_ptr<QProcess> telecommandes_;
};
