/*
 * Reads and writes the settings as a flat list of INI keys with values. lireParametres takes each
 * key from the table built by tableIni; when a key is absent it falls back to the value in a
 * default-constructed Parametres or Coefficients. valeursAEcrire lists the same keys in a fixed
 * order for ecrireIniEntier. The coefficient keys come from one pointer-to-member table used in
 * both directions, and the password passes through masquerSecret on writing and demasquerSecret on
 * reading. A key renamed on one side only would lose that value at the next read.
 */
#include "parametres.h"
#include "secret.h"
#include "data/ini_entier.h"
#include "data/lecture_ini.h"

#include <QDir>
#include <QFileInfo>
#include <QDebug>
#include <QHash>
#include <QTemporaryFile>
#include <QVector>
#include <tuple>

namespace {
// Every field is tied into a tuple of references so that operator== compares them in order. A
// field left out of this list is ignored by the comparison.
auto champs(const Parametres &p)
{
    return std::tie(p.geometrie, p.fenetresInfo, p.coefficients, p.lieu, p.dureeMinutes,
                    p.impressionAuto, p.triSurNumOrvik, p.triSurNom, p.simulationActive,
                    p.volumeAudio, p.portCom, p.delaiScrutation, p.delaiReponse,
                    p.afficherTrames, p.afficherErreurs, p.reseauUdpIp, p.reseauUdpPort,
                    p.motDePasse, p.reseauUdpActif, p.reseauUdpDisplayActif, p.adressesIpClients);
}

// The coefficient keys in the order the file has always used.
struct CleCoefficient {
    const char *cle;
    // Pointer to the Coefficients member that the key fills and is written from, so reading and
    // writing pair each key with the same field.
    int Coefficients::*champ;
};
const CleCoefficient clesCoefficients[] = {
    {"Coefficient/Decollage", &Coefficients::decollage},
    {"Coefficient/TouchAndGo", &Coefficients::touchAndGo},
    {"Coefficient/Baguette", &Coefficients::baguette},
    {"Coefficient/Pylone", &Coefficients::pylone},
    {"Coefficient/Coupe", &Coefficients::coupe},
    {"Coefficient/LimboEnVol", &Coefficients::limboEnVol},
    {"Coefficient/LimboEnLooping", &Coefficients::limboEnLooping},
};

// Groups are numbered from 1 in the file: i = 0 gives "FenetreInfo1/".
QString groupeFenetre(int i) { return QStringLiteral("FenetreInfo%1/").arg(i + 1); }

using Lues = QHash<QString, QVariant>;

// The default is used only when the key is absent. A value that is present but not numeric
// converts to 0, not to the default.
int entier(const Lues &s, const QString &cle, int defaut)
{
    return s.value(cle, defaut).toInt();
}

// QVariant::toBool is used, so a stored string "false" or "0" reads as false.
bool booleen(const Lues &s, const QString &cle, bool defaut)
{
    return s.value(cle, defaut).toBool();
}

QString texte(const Lues &s, const QString &cle, const QString &defaut)
{
    return s.value(cle, defaut).toString();
}
}  // namespace

bool Parametres::operator==(const Parametres &o) const { return champs(*this) == champs(o); }

Parametres lireParametres(const QString &chemin)
{
    ValeursIni valeurs;
    QStringList ecartees;
    // Unreadable values are collected in ecartees instead of failing the read. They are logged
    // once, the remaining keys still load, and each missing one takes its default.
    lireValeursIni(chemin, valeurs, &ecartees);
    if (!ecartees.isEmpty())
        qWarning().noquote() << "Paramètres : valeurs illisibles ignorées :" << ecartees.join(QStringLiteral(", "));
    const Lues s = tableIni(valeurs);
    Parametres p;
    p.geometrie = s.value(QStringLiteral("Fenetre/Geometry")).toByteArray();
    for (int i = 0; i < 4; ++i) {
        const QString g = groupeFenetre(i);
        FenetreInfo &f = p.fenetresInfo[size_t(i)];
        f.X = entier(s, g + QStringLiteral("X"), 0);
        f.Y = entier(s, g + QStringLiteral("Y"), 0);
        // A window with no stored values defaults to 800 × 600 at position 0,0.
        f.L = entier(s, g + QStringLiteral("L"), 800);
        f.H = entier(s, g + QStringLiteral("H"), 600);
        // The sliders hold 0..10; a step outside would be shown clamped but kept, drawn and
        // saved back as read.
        f.TailleFonte = qBound(0, entier(s, g + QStringLiteral("TailleFonte"), 0), 10);
    }
    // Defaults come from a default-constructed Coefficients, so changing them there also changes
    // what a missing key reads.
    const Coefficients defauts;
    for (const CleCoefficient &c : clesCoefficients)
        p.coefficients.*c.champ = entier(s, QLatin1String(c.cle), defauts.*c.champ);

    // The same applies to the other fields: a missing key reads as the member initialiser in
    // Parametres.
    const Parametres d;
    p.lieu = texte(s, QStringLiteral("Epreuves/Lieu"), d.lieu);
    p.dureeMinutes = entier(s, QStringLiteral("Epreuves/Duree"), d.dureeMinutes);
    p.impressionAuto = booleen(s, QStringLiteral("Epreuves/ImpressionAuto"), d.impressionAuto);
    p.triSurNumOrvik = booleen(s, QStringLiteral("BaseParticipants/TriSurNumOrvik"), d.triSurNumOrvik);
    p.triSurNom = booleen(s, QStringLiteral("BaseParticipants/TriSurNom"), d.triSurNom);
    p.simulationActive = booleen(s, QStringLiteral("Simulation/Active"), d.simulationActive);
    p.volumeAudio = entier(s, QStringLiteral("Epreuves/VolumeAudio"), d.volumeAudio);
    p.portCom = texte(s, QStringLiteral("ConnexionModbus/PortCOM"), d.portCom);
    p.delaiScrutation = entier(s, QStringLiteral("Modbus/DelaiScrutation"), d.delaiScrutation);
    p.delaiReponse = entier(s, QStringLiteral("Modbus/DelaiReponse"), d.delaiReponse);
    p.afficherTrames = booleen(s, QStringLiteral("Modbus/AfficherTrames"), d.afficherTrames);
    p.afficherErreurs = booleen(s, QStringLiteral("Modbus/AfficherErreurs"), d.afficherErreurs);
    p.reseauUdpIp = texte(s, QStringLiteral("Connexion/ReseauUdpIp"), d.reseauUdpIp);
    p.reseauUdpPort = texte(s, QStringLiteral("Connexion/ReseauUdpPort"), d.reseauUdpPort);
    // The default is passed in masked form so that demasquerSecret turns it back into d.motDePasse
    // when the key is missing. A stored value without the marker is taken as clear text.
    p.motDePasse = demasquerSecret(
        texte(s, QStringLiteral("Connexion/ReseauUdpMdP"), masquerSecret(d.motDePasse)));
    p.reseauUdpActif = booleen(s, QStringLiteral("Connexion/ReseauUdpActif"), d.reseauUdpActif);
    p.reseauUdpDisplayActif =
        booleen(s, QStringLiteral("Connexion/ReseauUdpDisplayActif"), d.reseauUdpDisplayActif);
    // Connexion/AdresseIP_n is deliberately not read: each run learns its tablets anew.
    return p;
}

namespace {
// Every key of the file with its value, in the order they have always been written.
ValeursIni valeursAEcrire(const Parametres &p)
{
    ValeursIni v;
    // Pairs are appended in call order, and the file keeps that order.
    const auto ajouter = [&v](const QString &cle, const QVariant &valeur) { v.append({cle, valeur}); };
    ajouter(QStringLiteral("Fenetre/Geometry"), p.geometrie);
    for (int i = 0; i < 4; ++i) {
        const QString g = groupeFenetre(i);
        const FenetreInfo &f = p.fenetresInfo[size_t(i)];
        ajouter(g + QStringLiteral("X"), f.X);
        ajouter(g + QStringLiteral("Y"), f.Y);
        ajouter(g + QStringLiteral("L"), f.L);
        ajouter(g + QStringLiteral("H"), f.H);
        ajouter(g + QStringLiteral("TailleFonte"), f.TailleFonte);
    }
    for (const CleCoefficient &c : clesCoefficients)
        ajouter(QLatin1String(c.cle), p.coefficients.*c.champ);
    ajouter(QStringLiteral("Epreuves/Lieu"), p.lieu);
    ajouter(QStringLiteral("Epreuves/Duree"), p.dureeMinutes);
    ajouter(QStringLiteral("Epreuves/ImpressionAuto"), p.impressionAuto);
    ajouter(QStringLiteral("BaseParticipants/TriSurNumOrvik"), p.triSurNumOrvik);
    ajouter(QStringLiteral("BaseParticipants/TriSurNom"), p.triSurNom);
    ajouter(QStringLiteral("Simulation/Active"), p.simulationActive);
    ajouter(QStringLiteral("Epreuves/VolumeAudio"), p.volumeAudio);
    ajouter(QStringLiteral("ConnexionModbus/PortCOM"), p.portCom);
    ajouter(QStringLiteral("Modbus/DelaiScrutation"), p.delaiScrutation);
    ajouter(QStringLiteral("Modbus/DelaiReponse"), p.delaiReponse);
    ajouter(QStringLiteral("Modbus/AfficherTrames"), p.afficherTrames);
    ajouter(QStringLiteral("Modbus/AfficherErreurs"), p.afficherErreurs);
    ajouter(QStringLiteral("Connexion/ReseauUdpIp"), p.reseauUdpIp);
    ajouter(QStringLiteral("Connexion/ReseauUdpPort"), p.reseauUdpPort);
    ajouter(QStringLiteral("Connexion/ReseauUdpActif"), p.reseauUdpActif);
    // The password is written only in masked form.
    ajouter(QStringLiteral("Connexion/ReseauUdpMdP"), masquerSecret(p.motDePasse));
    ajouter(QStringLiteral("Connexion/ReseauUdpDisplayActif"), p.reseauUdpDisplayActif);
    // Client addresses are numbered from 0 (AdresseIP_0, AdresseIP_1, …), and an empty list writes
    // no such key.
    for (int n = 0; n < p.adressesIpClients.size(); ++n)
        ajouter(QStringLiteral("Connexion/AdresseIP_%1").arg(n), p.adressesIpClients.at(n));
    return v;
}

}  // namespace

bool ecrireParametres(const QString &chemin, const Parametres &p)
{
    return ecrireIniEntier(chemin, valeursAEcrire(p));
}

// Negative durations count as zero and the milliseconds are truncated: 125999 ms gives "02:05".
// Minutes do not wrap at 60, so 3725000 ms gives "62:05".
QString texteMinutesSecondes(qint64 millisecondes)
{
    const qint64 secondes = qMax<qint64>(0, millisecondes) / 1000;
    return QStringLiteral("%1:%2")
        .arg(secondes / 60, 2, 10, QLatin1Char('0'))
        .arg(secondes % 60, 2, 10, QLatin1Char('0'));
}
