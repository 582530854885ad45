#pragma once
// The one cup in memory, seen by every part of the program. There is no change
// notification: whoever changes something refreshes the views concerned.
#include "enregistrements.h"
#include "horloge.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <array>

struct EtatCoupe {
    // Competition content
    QVector<Epreuve> epreuves;
    QVector<Participant> participants;
    QVector<Participant> participantsPreparation;
    QVector<ClassementGeneral> classementGeneral;
    QVector<LignePreparation> lignesPreparation;
    QVector<LigneEpreuve> lignesEpreuve;

    // Cup identity and folders
    QString dossierCoupe;
    QString dossierFichiers;
    QString fichierCoupe;
    QString titreCoupe;
    QString lieuCourse;
    QString dossierCsv;
    QString versionLogiciel = QStringLiteral("1.2.4");
    QStringList couleursSeries;

    // Where the operator is
    int epreuveCourante = 0;  // 0..4, -1 = general classification
    int serieCourante = 0;    // from 0, -1 = no series
    bool decollageDonne = false;

    // Chronometer of a flight slot, in milliseconds
    qint64 chronoDuree = 300000;
    qint64 chronoEcoule = 0;
    qint64 chronoRestant = 0;
    qint64 chronoDureePauses = 0;
    int chronoEnPause = 0;  // 0 running or ready, 1 stopped by the operator, 2 ended by time
    MinuteurEcoule chronoTimer;
    MinuteurEcoule chronoTimerPause;

    // Display windows
    std::array<FenetreInfo, 4> fenetresInfo{};
    int nbLignesWin3 = 16;

    // Remote-control serial link
    QString portCom;
    QStringList modbusInstructions;
    QStringList modbusJournal;
    QByteArray modbusTampon;
    QString modbusHeureEmission;

    // Tablet network; trameUdp and acquittementsNotations are guarded by mutexTrameUdp()
    QString reseauUdpIp;
    QString reseauUdpPort = QStringLiteral("7700");
    bool reseauUdpActif = false;
    bool reseauUdpDisplayActif = false;
    QString trameUdp;
    QStringList adressesIpClients;
    QList<int> seriesAcquittees;
    QStringList acquittementsNotations;

    // The current event and series, or nullptr when the indexes point at nothing (no event
    // selected, a tree item that is not a series, a list changed since): every operation on
    // them goes through these and does nothing without a target.
    Epreuve *epreuveCouranteOuNul();
    Serie *serieCouranteOuNul();

    // Back to the values the program starts with (used by tests between cases).
    void reinitialiser() { *this = EtatCoupe(); }
};

// The single instance of the cup state.
EtatCoupe &etat();

// Guards trameUdp and acquittementsNotations between the GUI and the sending thread.
QMutex &mutexTrameUdp();

// The ten background colours of series 1..10.
QStringList couleursSeriesParDefaut();

// Colour of a series number (from 1); empty for series 0 or below.
QString couleurSerie(const QStringList &couleurs, int serie);
