// Main window: the remote controls' fixed slots, each handed to the room's part, and the
// wiring of the part to the other rooms.
#include "app/feuille.h"
#include "competition/feuille_chrono.h"
#include "competition/feuille_notes.h"
#include "modbus/feuille_modbus.h"
#include "ui_feuillemain.h"

#include "modbus/trames_modbus.h"

#include <QTimer>

void Feuille::initialiserModbus()
{
    // The part must exist before the hooks below run; they capture this and reach modbus only when
    // called.
    modbus = ajouterPartie<FeuilleModbus>(*ui, this);
    // Read again at each answer applied, so a coefficient changed in the Options tab takes effect
    // on the next read.
    modbus->coefficients = [this] { return coefficients(); };
    // The chronometer room asks these two questions through hooks, with no direct link to the
    // part.
    chrono->telecommandesSansLeurPilote = [this] { return modbus->telecommandesSansLeurPilote(); };
    chrono->telecommandesEnLigneSansNote = [this] { return modbus->telecommandesEnLigneSansNote(); };
    // The end of a series by the time limit is carried out by the window itself.
    connect(modbus, &FeuilleModbus::serieTermineeParLeTemps, this, &Feuille::terminerSerieParLeTemps);
    // The marks room refreshes the flight event named by the signal.
    connect(modbus, &FeuilleModbus::notesAActualiser, notes, &FeuilleNotes::notesDistantesRecues);
    // Each cycle opening shows the green lamp label; mainHorlogeOkSlot runs 250 ms later.
    connect(modbus, &FeuilleModbus::cycleOuvert, this, [this] {
        ui->mainTabOptionsUdpLedVerteLabel->show();
        QTimer::singleShot(250, this, &Feuille::mainHorlogeOkSlot);
    });
    // These buttons and fields of the Options and Modbus tabs reach the part only through the
    // window's slots below.
    connect(ui->mainErreurCrcToolButton, &QToolButton::clicked, this, &Feuille::mainErreurCrcToolButtonSlot);
    connect(ui->mainErreurAbsenceReponseLedToolButton, &QToolButton::clicked, this,
            &Feuille::mainErreurAbsenceReponseLedToolButtonSlot);
    connect(ui->mainTabOptionsModbusActualiserToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsModbusActualiserToolButtonSlot);
    connect(ui->mainTabOptionsModbusConnexionToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsModbusConnexionToolButtonSlot);
    connect(ui->mainTabOptionsModbusSerialPortListView, &QListView::clicked, this,
            &Feuille::mainTabOptionsModbusSerialPortListViewSlot);
    connect(ui->mainTabModbusEffacerToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusEffacerToolButtonSlot);
    connect(ui->mainTabModbusLectureRegistresToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusLectureRegistresToolButtonSlot);
    connect(ui->mainTabModbusPauseToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusPauseToolButtonSlot);
    connect(ui->mainTabModbusResetToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusResetToolButtonSlot);
    connect(ui->mainTabModbusResumeToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusResumeToolButtonSlot);
    connect(ui->mainTabModbusRunToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusRunToolButtonSlot);
    connect(ui->mainTabModbusArretCycleurTramesCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabModbusArretCycleurTramesCheckBoxSlot);
    connect(ui->mainTabModbusCopierJournalToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusCopierJournalToolButtonSlot);
    connect(ui->mainTabModbusDureeMaxResetToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusDureeMaxResetToolButtonSlot);
    connect(ui->mainTabModbusEmissionLineEdit, &QLineEdit::returnPressed, this,
            &Feuille::mainTabModbusEmissionLineEditSlot);
    // Started last, once every signal is connected, so the connection click and the first step it
    // arms find their slots wired.
    modbus->demarrer();
}

// The CRC is appended in place to the caller's buffer.
void Feuille::modbusCalculCrc(QByteArray &tamponData) { TramesModbus::ajouterCrc(tamponData); }
// Framing and CRC happen in ecrire; a closed port drops the instruction.
void Feuille::modbusWriteDataSlot(QString instruction) { modbus->ecrire(instruction); }
void Feuille::modbusReadDataSlot() { modbus->lireDonnees(); }
void Feuille::modBusAnalyseDataSlot(QByteArray data) { modbus->analyser(data); }
void Feuille::mainTabOptionsModbusConnexionToolButtonSlot() { modbus->basculerConnexion(); }
void Feuille::mainTabOptionsModbusActualiserToolButtonSlot() { modbus->actualiserPorts(); }
void Feuille::mainTabOptionsModbusSerialPortListViewSlot(const QModelIndex &modelIndex) { modbus->choisirPort(modelIndex); }
// Each status pass sends one read per remote, spaced in time; it does not drive the polling loop.
void Feuille::modbusBoucleStatutSlot() { modbus->passeStatut(); }
// Runs one polling step at once, replacing any pending one.
void Feuille::modbusBouclePrincipaleSlot() { modbus->pasDeScrutation(); }
void Feuille::modbusAbsenceReponseTelecommandeSlot() { modbus->absenceDeReponse(); }
// Each judge slot puts back the number of its button after a blink.
void Feuille::modBusAnalyseDataJuge1OkSlot() { modbus->retablirJuge(1); }
void Feuille::modBusAnalyseDataJuge2OkSlot() { modbus->retablirJuge(2); }
void Feuille::modBusAnalyseDataJuge3OkSlot() { modbus->retablirJuge(3); }
void Feuille::modBusAnalyseDataJuge4OkSlot() { modbus->retablirJuge(4); }
void Feuille::modBusAnalyseDataJuge5OkSlot() { modbus->retablirJuge(5); }
void Feuille::modBusAnalyseDataJuge6OkSlot() { modbus->retablirJuge(6); }
void Feuille::modBusAnalyseDataJuge7OkSlot() { modbus->retablirJuge(7); }
void Feuille::modBusAnalyseDataJuge8OkSlot() { modbus->retablirJuge(8); }
void Feuille::modBusAnalyseDataJuge9OkSlot() { modbus->retablirJuge(9); }
// The button named 0 is remote 10.
void Feuille::modBusAnalyseDataJuge0OkSlot() { modbus->retablirJuge(10); }
// Both counter buttons return to "0" with a green lamp.
void Feuille::mainErreurCrcToolButtonSlot() { modbus->remettreAZero(ui->mainErreurCrcToolButton); }
void Feuille::mainErreurAbsenceReponseLedToolButtonSlot() { modbus->remettreAZero(ui->mainErreurAbsenceReponseLedToolButton); }
void Feuille::mainTabModbusEmissionLineEditSlot() { modbus->ecrire(ui->mainTabModbusEmissionLineEdit->text()); }
// "01" to "09" for the nine radio buttons; "0A" when none of them is checked.
QString Feuille::mainTabModbusChoixTelecommande() { return modbus->telecommandeChoisie(); }
// Each button sends its fixed sequence after the chosen remote's prefix; ecrire adds the CRC.
void Feuille::mainTabModbusLectureRegistresToolButtonSlot() { modbus->envoyerATelecommandeChoisie(QStringLiteral("0300000007")); }
void Feuille::mainTabModbusResetToolButtonSlot() { modbus->envoyerATelecommandeChoisie(QStringLiteral("100001000102BC01")); }
void Feuille::mainTabModbusPauseToolButtonSlot() { modbus->envoyerATelecommandeChoisie(QStringLiteral("100001000102BC02")); }
void Feuille::mainTabModbusResumeToolButtonSlot() { modbus->envoyerATelecommandeChoisie(QStringLiteral("100001000102BC03")); }
void Feuille::mainTabModbusRunToolButtonSlot() { modbus->envoyerATelecommandeChoisie(QStringLiteral("100001000102BC04")); }
// Unchecking the box runs a step at once; checking it lets pending steps stop themselves.
void Feuille::mainTabModbusArretCycleurTramesCheckBoxSlot() { modbus->cycleurBascule(); }
void Feuille::mainTabModbusCopierJournalToolButtonSlot() { modbus->copierJournal(); }
void Feuille::mainTabModbusEffacerToolButtonSlot() { modbus->effacerJournal(); }
void Feuille::mainTabModbusDureeMaxResetToolButtonSlot() { modbus->remettreDureeMaxiAZero(); }
