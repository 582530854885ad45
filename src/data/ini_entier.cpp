/*
 * Writes a set of INI keys through a draft temporary file, then parses a second, separate copy of
 * the draft's bytes before handing those bytes to an atomic replacement of the target. Each check
 * that fails returns false before that replacement is attempted.
 */
#include "ini_entier.h"
#include "ecriture_atomique.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

namespace {
bool memeValeur(const QVariant &lue, const QVariant &voulue)
{
    // Byte arrays compare as bytes, everything else through its string form, so an int 3 that
    // reads back as the string "3" still matches.
    return voulue.type() == QVariant::ByteArray ? lue.toByteArray() == voulue.toByteArray()
                                                : lue.toString() == voulue.toString();
}
}  // namespace

bool ecrireIniEntier(const QString &chemin, const ValeursIni &valeurs)
{
    const QFileInfo cible(chemin);
    if (!QDir().mkpath(cible.absolutePath()))
        return false;
    const QString modele = cible.absolutePath() + QLatin1Char('/') + cible.completeBaseName()
                           + QStringLiteral("-XXXXXX.ini");
    QTemporaryFile brouillon(modele), controle(modele);
    if (!brouillon.open() || !controle.open())
        return false;
    brouillon.close();
    {
        QSettings s(brouillon.fileName(), QSettings::IniFormat);
        for (const auto &v : valeurs)
            s.setValue(v.first, v.second);
        s.sync();
        if (s.status() != QSettings::NoError)
            return false;
    }
    QFile ecrit(brouillon.fileName());
    if (!ecrit.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = ecrit.readAll();
    if (controle.write(octets) != octets.size() || !controle.flush())
        return false;
    controle.close();
    const QSettings relu(controle.fileName(), QSettings::IniFormat);
    // An extra or lost key shows up as a different count even when every wanted key reads back.
    if (relu.status() != QSettings::NoError || relu.allKeys().size() != valeurs.size())
        return false;
    for (const auto &v : valeurs)
        if (!memeValeur(relu.value(v.first), v.second))
            return false;
    return ecrireFichierAtomique(chemin, octets);
}
