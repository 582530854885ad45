#pragma once
// The remote-control part of the cup state: the serial link's port name, its queue of
// instructions, its journal and the bytes not yet analysed.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct EtatModbus {
    QString portCom;
    QStringList modbusInstructions;
    QStringList modbusJournal;
    QByteArray modbusTampon;
    QString modbusHeureEmission;
};
