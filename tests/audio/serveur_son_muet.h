#pragma once
// A sound server of the test's own whose only output is a null sink: playback runs in real time
// and in silence on a machine without a sound card or a running audio server. It lives in the
// test's private runtime folder (see commun/environnement_test.h), so it neither sees nor
// disturbs a desktop's server, and it goes with the object. Should the test die first, it quits
// by itself once no client has used it for two minutes, longer than a failing case waits.
#include "commun/attente_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

class ServeurSonMuet {
public:
    ServeurSonMuet() = default;
    ServeurSonMuet(const ServeurSonMuet &) = delete;
    ServeurSonMuet &operator=(const ServeurSonMuet &) = delete;
    ~ServeurSonMuet() { arreter(); }

    // False when no server could be started; `raison` says why. The media back end then falls
    // back to a silent output of its own, also in real time.
    bool demarrer(QString *raison)
    {
        const QString execution = qEnvironmentVariable("XDG_RUNTIME_DIR");
        const QString programme = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (execution.isEmpty() || programme.isEmpty()) {
            *raison = QStringLiteral("pulseaudio absent or no private runtime folder");
            return false;
        }
        // No client of this process may start a server of its own that would outlive the test,
        // nor talk to one named by the caller's environment.
        const QString configClient = execution + QStringLiteral("/client.conf");
        QFile conf(configClient);
        if (!conf.open(QIODevice::WriteOnly | QIODevice::Truncate) || conf.write("autospawn = no\n") < 0) {
            *raison = QStringLiteral("cannot write %1").arg(configClient);
            return false;
        }
        conf.close();
        qputenv("PULSE_CLIENTCONFIG", configClient.toLocal8Bit());
        qunsetenv("PULSE_SERVER");

        journal_ = execution + QStringLiteral("/pulseaudio.log");
        processus_.setProgram(programme);
        processus_.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                                 QStringLiteral("--exit-idle-time=120"),
                                 QStringLiteral("--load=module-null-sink sink_name=nul"),
                                 QStringLiteral("--load=module-native-protocol-unix"),
                                 QStringLiteral("--load=module-always-sink")});
        processus_.setStandardOutputFile(journal_);
        processus_.setStandardErrorFile(journal_, QIODevice::Append);
        processus_.start();
        if (!processus_.waitForStarted(attenteMaxMs)) {
            *raison = processus_.errorString();
            return false;
        }
        const QString prise = execution + QStringLiteral("/pulse/native");
        QElapsedTimer attente;
        attente.start();
        while (!QFileInfo::exists(prise) && processus_.state() == QProcess::Running
               && attente.elapsed() < attenteMaxMs)
            QThread::msleep(20);
        if (!QFileInfo::exists(prise)) {
            *raison = QStringLiteral("no server socket; log:\n") + lireJournal();
            arreter();
            return false;
        }
        return true;
    }

    void arreter()
    {
        if (processus_.state() == QProcess::NotRunning)
            return;
        processus_.terminate();
        if (!processus_.waitForFinished(5000)) {
            processus_.kill();
            processus_.waitForFinished(5000);
        }
    }

private:
    QString lireJournal() const
    {
        QFile f(journal_);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    QProcess processus_;
    QString journal_;
};
