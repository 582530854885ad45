#pragma once
// Where the program keeps its files: everything lives under one data folder.
#include <QString>

// Data folder for a documents folder: documents + "/Coupe des Orvik", without doubled
// separators (the documents path may end with one). A leading "//" (network share) is kept.
QString dossierCoupePour(const QString &documents);

// The data folder under the user's documents folder.
QString dossierCoupeUtilisateur();

QString dossierAppli(const QString &dossierCoupe);
QString dossierAudio(const QString &dossierCoupe);
QString dossierBackup(const QString &dossierCoupe);
QString fichierParametres(const QString &dossierCoupe);
QString fichierLogo(const QString &dossierCoupe);

// Creates the data folder, Appli and Audio when missing; false if one could not be made.
bool creerDossiersCoupe(const QString &dossierCoupe);
