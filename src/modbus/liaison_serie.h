#pragma once
// The serial port of the remote-control bus, and nothing more: it opens, writes, hands over
// the bytes received and says when the adapter went away. Frames and polling are decided
// elsewhere (trames_modbus.h, scrutation.h).
#include <QObject>
#include <QStringList>

class QSerialPort;

class LiaisonSerie : public QObject {
    Q_OBJECT
public:
    explicit LiaisonSerie(QObject *parent = nullptr);

    // The serial devices the system lists (ttyS, ttyUSB, ttyACM... or COM), in natural order.
    static QStringList portsDisponibles();
    // Opens `nom` at 19200 baud, 8 data bits, no parity, 1 stop bit, no flow control: a port
    // the system lists, or a device path it does not list (a virtual pair, a udev link).
    enum class Ouverture { Introuvable, Echec, Ouvert };
    Ouverture ouvrir(const QString &nom);
    void fermer();
    bool estOuvert() const;
    void ecrire(const QByteArray &octets);
    QByteArray lireTout();
    QString erreur() const;

signals:
    void donneesRecues();
    // The port failed under use (adapter unplugged): it is closed now.
    void perdu();

private:
    QSerialPort *port_;
};
