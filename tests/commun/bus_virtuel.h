#pragma once
// A real virtual serial bus for the tests: a socat pty pair in a folder of its own, with the
// remote-control stand-in (tools/telecommandes, on pymodbus) on the far end. The program opens
// the near end by its path, as it would a device the system does not list.
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

// A peer process that ends with the test, even when the test crashes or is killed.
class ProcessusPair : public QProcess {
protected:
    void setupChildProcess() override;
};

class BusVirtuel {
public:
    ~BusVirtuel() { arreter(); }

    QString maitre() const { return dossier_.path() + QStringLiteral("/ttyMaitre"); }
    QString esclave() const { return dossier_.path() + QStringLiteral("/ttyTelecommandes"); }

    // The pair, then the stand-in with `script` (see tools/telecommandes/telecommandes.py).
    bool demarrer(const QJsonObject &script = QJsonObject());
    bool demarrerPaire();
    bool demarrerTelecommandes();

    // The stand-in reads its script again when the file changes.
    void ecrireScript(const QJsonObject &script);

    // The adapter pulled out: both ends of the pair disappear.
    void debrancher();
    void arreter() { debrancher(); }

private:
    QString cheminScript() const { return dossier_.path() + QStringLiteral("/script.json"); }

    QTemporaryDir dossier_;
    std::unique_ptr<QProcess> socat_;
    std::unique_ptr<QProcess> telecommandes_;
};
