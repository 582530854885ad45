#pragma once
// The competition part of the cup state: what is competed, by whom, in which file, and where
// the operator is. Modules that work on the competition take this part only.
#include "enregistrements.h"

#include <QStringList>

struct EtatCompetition {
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

    // The current event and series, or nullptr when the indexes point at nothing (no event
    // selected, a tree item that is not a series, a list changed since): every operation on
    // them goes through these and does nothing without a target.
    Epreuve *epreuveCouranteOuNul();
    Serie *serieCouranteOuNul();
};

// The ten background colours of series 1..10.
QStringList couleursSeriesParDefaut();

// Colour of a series number (from 1); empty for series 0 or below.
QString couleurSerie(const QStringList &couleurs, int serie);
