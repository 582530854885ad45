/*
 * Wraps one QSerialPort for the remote-control bus. ouvrir turns a name into a device path and
 * opens it with fixed settings. While the port is open, ecrire and lireTout pass bytes straight
 * through; readyRead is forwarded as donneesRecues, and the receiver then calls lireTout. A
 * resource error closes the port and emits perdu, and estOuvert stays false until ouvrir succeeds
 * again.
 */
#include "liaison_serie.h"
#include "modbus/ports_serie.h"

#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

LiaisonSerie::LiaisonSerie(QObject *parent) : QObject(parent), port_(new QSerialPort(this))
{
    // Signal-to-signal connection: each readyRead of the port re-emits donneesRecues, which
    // carries no data of its own.
    connect(port_, &QSerialPort::readyRead, this, &LiaisonSerie::donneesRecues);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A device that vanished (USB adapter pulled, far end of a pair gone) gives a resource
        // error; reads and writes would fail from now on.
        if (e == QSerialPort::ResourceError && port_->isOpen()) {
            // Closing first makes isOpen false, so later resource errors from the same loss do not
            // emit perdu again.
            port_->close();
            emit perdu();
        }
    });
}

QStringList LiaisonSerie::portsDisponibles()
{
    QStringList noms;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        noms << info.portName();
    // trier also drops duplicate names, so a port listed twice appears once.
    return PortsSerie::trier(noms);
}

LiaisonSerie::Ouverture LiaisonSerie::ouvrir(const QString &nom)
{
    if (nom.isEmpty())
        return Ouverture::Introuvable;
    QString chemin;
    // The loop does not stop at a match, so when several entries match, the last one listed gives
    // the path.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        if (info.portName() == nom || info.systemLocation() == nom)
            chemin = info.systemLocation();
    // Fallback for devices the system does not list; a relative name that no listed port matches
    // stays Introuvable.
    if (chemin.isEmpty() && QFileInfo(nom).isAbsolute() && QFileInfo::exists(nom))
        chemin = nom;
    if (chemin.isEmpty())
        return Ouverture::Introuvable;
    port_->setPortName(chemin);
    port_->setBaudRate(QSerialPort::Baud19200, QSerialPort::AllDirections);
    port_->setDataBits(QSerialPort::Data8);
    port_->setParity(QSerialPort::NoParity);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setFlowControl(QSerialPort::NoFlowControl);
    // Echec, unlike Introuvable, means a device path was found but could not be opened; erreur
    // gives the reason.
    if (!port_->open(QIODevice::ReadWrite))
        return Ouverture::Echec;
    // Bytes left in the device by an earlier user are no answer to us.
    port_->clear();
    return Ouverture::Ouvert;
}

void LiaisonSerie::fermer()
{
    if (port_->isOpen())
        port_->close();
}

bool LiaisonSerie::estOuvert() const { return port_->isOpen(); }

void LiaisonSerie::ecrire(const QByteArray &octets)
{
    // While the port is closed, writes are dropped without any error.
    if (port_->isOpen())
        port_->write(octets);
}

QByteArray LiaisonSerie::lireTout() { return port_->isOpen() ? port_->readAll() : QByteArray(); }

QString LiaisonSerie::erreur() const { return port_->errorString(); }
