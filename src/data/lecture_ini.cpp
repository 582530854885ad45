/*
 * Reads an INI file in QSettings' format after dropping every logical line whose decoded value
 * holds a serialised object. The bytes are split into lines, and each value is decoded with
 * QSettings' escape rules. The cleaned bytes then go to a private temporary copy that QSettings
 * parses; tableIni only re-indexes the pairs by key.
 */
#include "lecture_ini.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cstring>

namespace {

// "\r\n" and "\n\r" both end one line, as QSettings reads them.
bool finDeLigneDouble(const QByteArray &octets, int i)
{
    if (i + 1 >= octets.size())
        return false;
    const char a = octets.at(i), b = octets.at(i + 1);
    return (a == '\r' && b == '\n') || (a == '\n' && b == '\r');
}

bool chiffreHexa(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int valeurHexa(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 lowers an ASCII letter, so 'C' and 'c' both give 12; it is only called on
    // bytes chiffreHexa accepted.
    return (c | 0x20) - 'a' + 10;
}

// The value as QSettings' escapes make it: "\x" and octal escapes of any length (a character
// keeps the low 16 bits, as QChar does), the one-letter escapes, continuations dropped. Quotes
// and commas are kept: a serialised object anywhere in the text is enough to leave it out.
QString valeurDecodee(const QByteArray &v)
{
    QString resultat;
    for (int i = 0; i < v.size(); ++i) {
        const char c = v.at(i);
        // A backslash that ends the value is kept as itself.
        if (c != '\\' || i + 1 >= v.size()) {
            resultat += QChar(uchar(c));
            continue;
        }
        const char e = v.at(++i);
        // Digits are read greedily: "\x263A" gives 0x263A. A "\x" with no hex digit after it falls
        // to the last branch and yields 'x'.
        if (e == 'x' && i + 1 < v.size() && chiffreHexa(v.at(i + 1))) {
            uint code = 0;
            while (i + 1 < v.size() && chiffreHexa(v.at(i + 1)))
                code = (code << 4) + uint(valeurHexa(v.at(++i)));
            resultat += QChar(ushort(code & 0xffff));
        } else if (e >= '0' && e <= '7') {
            uint code = uint(e - '0');
            // Octal is greedy too: "\101" gives 65, 'A'; longer runs keep only the low 16 bits.
            while (i + 1 < v.size() && v.at(i + 1) >= '0' && v.at(i + 1) <= '7')
                code = (code << 3) + uint(v.at(++i) - '0');
            resultat += QChar(ushort(code & 0xffff));
        } else if (e == '\n' || e == '\r') {
            // A backslash before a line end joins the next line; a CR LF or LF CR pair is skipped
            // as one ending.
            if (finDeLigneDouble(v, i))
                ++i;
        } else {
            static const char lettres[] = "abfnrtv";
            static const char codes[] = "\a\b\f\n\r\t\v";
            // Testing for zero keeps strchr from matching the string's terminator when the escaped
            // byte is NUL.
            const char *l = e ? strchr(lettres, e) : nullptr;
            resultat += QChar(uchar(l ? codes[l - lettres] : e));
        }
    }
    return resultat;
}

bool tientUnObjetSerialise(const QString &valeur)
{
    return valeur.contains(QLatin1String("@Variant(")) || valeur.contains(QLatin1String("@DateTime("));
}
}  // namespace

QByteArray iniSansObjetsSerialises(const QByteArray &octets, QStringList *ecartees)
{
    QByteArray garde;
    garde.reserve(octets.size());
    int debut = 0;
    while (debut < octets.size()) {
        // A logical line ends at a newline that no backslash escapes.
        int fin = debut;
        while (fin < octets.size() && octets.at(fin) != '\n' && octets.at(fin) != '\r') {
            // An escaped byte, newline included, does not end the line; after backslash, CR, LF,
            // both ending bytes are stepped over.
            if (octets.at(fin) == '\\' && fin + 1 < octets.size()) {
                ++fin;
                if (finDeLigneDouble(octets, fin))
                    ++fin;
            }
            ++fin;
        }
        // The line keeps its trailing CR and LF bytes, following blank lines included, so the kept
        // lines join back unchanged.
        while (fin < octets.size() && (octets.at(fin) == '\n' || octets.at(fin) == '\r'))
            ++fin;
        const QByteArray ligne = octets.mid(debut, fin - debut);
        debut = fin;
        const int egal = ligne.indexOf('=');
        // A line without '=', such as a section header, is always kept.
        if (egal >= 0 && tientUnObjetSerialise(valeurDecodee(ligne.mid(egal + 1)))) {
            if (ecartees)
                ecartees->append(QString::fromUtf8(ligne.left(egal).trimmed()));
            continue;
        }
        garde += ligne;
    }
    return garde;
}

bool lireValeursIni(const QString &chemin, ValeursIni &valeurs, QStringList *ecartees)
{
    valeurs.clear();
    if (!QFileInfo::exists(chemin))
        return true;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const QByteArray octets = iniSansObjetsSerialises(fichier.readAll(), ecartees);
    // The copy gets a fresh name each time, so QSettings' cache of files it has read cannot answer
    // for it.
    QTemporaryFile copie(QDir::tempPath() + QStringLiteral("/lecture-XXXXXX.ini"));
    if (!copie.open() || copie.write(octets) != octets.size() || !copie.flush())
        return false;
    copie.close();
    const QSettings s(copie.fileName(), QSettings::IniFormat);
    for (const QString &cle : s.allKeys())
        valeurs.append({cle, s.value(cle)});
    return true;
}

QHash<QString, QVariant> tableIni(const ValeursIni &valeurs)
{
    QHash<QString, QVariant> table;
    for (const auto &v : valeurs)
        table.insert(v.first, v.second);
    return table;
}
