#pragma once
// The settings file Appli/Parametres.ini, as plain values. The window moves them to and
// from its widgets; everything here works without a window.
#include "competition/coefficients.h"
#include "data/enregistrements.h"

#include <QByteArray>
#include <QStringList>
#include <array>

struct Parametres {
    QByteArray geometrie;  // QWidget::saveGeometry() of the main window; empty = leave as is
    std::array<FenetreInfo, 4> fenetresInfo{};
    Coefficients coefficients;
    QString lieu = QStringLiteral("Saint-Oriel-du-Lac");
    int dureeMinutes = 5;
    bool impressionAuto = false;
    bool triSurNumOrvik = false;
    bool triSurNom = false;
    bool simulationActive = false;
    int volumeAudio = 80;
    QString portCom = QStringLiteral("COM1");
    int delaiScrutation = 100;
    int delaiReponse = 2000;
    bool afficherTrames = false;
    bool afficherErreurs = false;
    QString reseauUdpIp = QStringLiteral("192.168.0.0");
    QString reseauUdpPort = QStringLiteral("7700");
    QString motDePasse = QStringLiteral("8062");
    bool reseauUdpActif = false;
    bool reseauUdpDisplayActif = false;
    QStringList adressesIpClients;  // written for the operator's information, never read back

    bool operator==(const Parametres &o) const;
};

// Reads the file; a missing file or key gives the default, a non-number where a number is
// expected gives 0 (the widgets then clamp it into their range).
Parametres lireParametres(const QString &chemin);

// Rewrites the whole file with exactly the keys above; false if it could not be written.
bool ecrireParametres(const QString &chemin, const Parametres &parametres);

// Remaining time of a slot as the chronometer shows it, "mm:ss". A full hour reads "60:00",
// never "00:00", which would look like time over.
QString texteMinutesSecondes(qint64 millisecondes);
