/*
 * Reads and writes the program's settings as an INI file through QSettings, and gives Coefficients
 * and Parametres their equality. lireParametres fills a Parametres key by key. For any key the
 * file lacks, it falls back on the value a default-constructed struct holds. ecrireParametres
 * clears the file and writes the fields back under the same keys. A table of member pointers lets
 * both walk the coefficient keys in one order, and texteMinutesSecondes formats a duration as
 * minutes and seconds.
 */
#include "parametres.h"
#include "secret.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <tuple>

namespace {
// Binds references to every coefficient so that two sets compare field by field through tuple
// equality; a field left out of this list is ignored by operator==.
auto champs(const Coefficients &c)
{
    return std::tie(c.decollage, c.touchAndGo, c.baguette, c.pylone, c.coupe, c.limboEnVol,
                    c.limboEnLooping);
}

// Same for the settings; the nested Coefficients compares through its own operator==.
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
    // The INI key, group and name joined by a slash.
    const char *cle;
    // Pointer to member, so that p.coefficients.*champ reads or writes that field in both
    // directions.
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

// Window i, from 0 to 3, is stored under FenetreInfo1/ to FenetreInfo4/; the trailing slash lets
// the key name be appended directly.
QString groupeFenetre(int i) { return QStringLiteral("FenetreInfo%1/").arg(i + 1); }

// A missing key yields defaut; a present value that does not parse as a number yields 0 from
// toInt.
int entier(const QSettings &s, const QString &cle, int defaut)
{
    return s.value(cle, defaut).toInt();
}

bool booleen(const QSettings &s, const QString &cle, bool defaut)
{
    return s.value(cle, defaut).toBool();
}

QString texte(const QSettings &s, const QString &cle, const QString &defaut)
{
    return s.value(cle, defaut).toString();
}
}  // namespace

// Both comparisons rest on the champs bundles above.
bool Coefficients::operator==(const Coefficients &o) const { return champs(*this) == champs(o); }

bool Parametres::operator==(const Parametres &o) const { return champs(*this) == champs(o); }

Parametres lireParametres(const QString &chemin)
{
    const QSettings s(chemin, QSettings::IniFormat);
    Parametres p;
    // Absent, the geometry comes back as an empty byte array.
    p.geometrie = s.value(QStringLiteral("Fenetre/Geometry")).toByteArray();
    for (int i = 0; i < 4; ++i) {
        const QString g = groupeFenetre(i);
        FenetreInfo &f = p.fenetresInfo[size_t(i)];
        f.X = entier(s, g + QStringLiteral("X"), 0);
        f.Y = entier(s, g + QStringLiteral("Y"), 0);
        // A window missing from the file comes back at 0,0, 800 by 600, with font size 0.
        f.L = entier(s, g + QStringLiteral("L"), 800);
        f.H = entier(s, g + QStringLiteral("H"), 600);
        f.TailleFonte = entier(s, g + QStringLiteral("TailleFonte"), 0);
    }
    // The fallback for each coefficient is the value a default-constructed Coefficients holds.
    const Coefficients defauts;
    for (const CleCoefficient &c : clesCoefficients)
        p.coefficients.*c.champ = entier(s, QLatin1String(c.cle), defauts.*c.champ);

    // Each remaining fallback is taken from a default-constructed Parametres, so defaults are kept
    // in one place.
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
    // The default goes through masquerSecret so that it reaches demasquerSecret in the same form a
    // stored value has; ecrireParametres stores with masquerSecret.
    p.motDePasse = demasquerSecret(
        texte(s, QStringLiteral("Connexion/ReseauUdpMdP"), masquerSecret(d.motDePasse)));
    p.reseauUdpActif = booleen(s, QStringLiteral("Connexion/ReseauUdpActif"), d.reseauUdpActif);
    p.reseauUdpDisplayActif =
        booleen(s, QStringLiteral("Connexion/ReseauUdpDisplayActif"), d.reseauUdpDisplayActif);
    // Connexion/AdresseIP_n is deliberately not read: each run learns its tablets anew.
    return p;
}

bool ecrireParametres(const QString &chemin, const Parametres &p)
{
    // Creates the folder first so that QSettings has somewhere to write the file.
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QSettings s(chemin, QSettings::IniFormat);
    // Clearing first drops keys no longer written. For example, a file that held AdresseIP_0 to
    // AdresseIP_4, written again with three addresses, would otherwise keep AdresseIP_3 and
    // AdresseIP_4.
    s.clear();
    s.setValue(QStringLiteral("Fenetre/Geometry"), p.geometrie);
    for (int i = 0; i < 4; ++i) {
        const QString g = groupeFenetre(i);
        const FenetreInfo &f = p.fenetresInfo[size_t(i)];
        s.setValue(g + QStringLiteral("X"), f.X);
        s.setValue(g + QStringLiteral("Y"), f.Y);
        s.setValue(g + QStringLiteral("L"), f.L);
        s.setValue(g + QStringLiteral("H"), f.H);
        s.setValue(g + QStringLiteral("TailleFonte"), f.TailleFonte);
    }
    for (const CleCoefficient &c : clesCoefficients)
        s.setValue(QLatin1String(c.cle), p.coefficients.*c.champ);
    s.setValue(QStringLiteral("Epreuves/Lieu"), p.lieu);
    s.setValue(QStringLiteral("Epreuves/Duree"), p.dureeMinutes);
    s.setValue(QStringLiteral("Epreuves/ImpressionAuto"), p.impressionAuto);
    s.setValue(QStringLiteral("BaseParticipants/TriSurNumOrvik"), p.triSurNumOrvik);
    s.setValue(QStringLiteral("BaseParticipants/TriSurNom"), p.triSurNom);
    s.setValue(QStringLiteral("Simulation/Active"), p.simulationActive);
    s.setValue(QStringLiteral("Epreuves/VolumeAudio"), p.volumeAudio);
    s.setValue(QStringLiteral("ConnexionModbus/PortCOM"), p.portCom);
    s.setValue(QStringLiteral("Modbus/DelaiScrutation"), p.delaiScrutation);
    s.setValue(QStringLiteral("Modbus/DelaiReponse"), p.delaiReponse);
    s.setValue(QStringLiteral("Modbus/AfficherTrames"), p.afficherTrames);
    s.setValue(QStringLiteral("Modbus/AfficherErreurs"), p.afficherErreurs);
    s.setValue(QStringLiteral("Connexion/ReseauUdpIp"), p.reseauUdpIp);
    s.setValue(QStringLiteral("Connexion/ReseauUdpPort"), p.reseauUdpPort);
    s.setValue(QStringLiteral("Connexion/ReseauUdpActif"), p.reseauUdpActif);
    s.setValue(QStringLiteral("Connexion/ReseauUdpMdP"), masquerSecret(p.motDePasse));
    s.setValue(QStringLiteral("Connexion/ReseauUdpDisplayActif"), p.reseauUdpDisplayActif);
    // Addresses are numbered from 0 in list order.
    for (int n = 0; n < p.adressesIpClients.size(); ++n)
        s.setValue(QStringLiteral("Connexion/AdresseIP_%1").arg(n), p.adressesIpClients.at(n));
    // Flushing now makes status() report a failed write to the caller instead of leaving it to the
    // destructor.
    s.sync();
    return s.status() == QSettings::NoError;
}

QString texteMinutesSecondes(qint64 millisecondes)
{
    // Negative durations show as 00:00, and milliseconds are truncated. For example, 125999 ms
    // gives 125 s, shown as 02:05.
    const qint64 secondes = qMax<qint64>(0, millisecondes) / 1000;
    // Minutes are not capped at 59: 6000000 ms shows as 100:00.
    return QStringLiteral("%1:%2")
        .arg(secondes / 60, 2, 10, QLatin1Char('0'))
        .arg(secondes % 60, 2, 10, QLatin1Char('0'));
}
