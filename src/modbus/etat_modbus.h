#pragma once
// The remote-control part of the cup state: the serial link's port name and its queue of
// instructions, which the event run fills. The link's own bytes and journal stay in its room.
#include <QString>
#include <QStringList>

struct EtatModbus {
    QString portCom;
    QStringList modbusInstructions;
};
