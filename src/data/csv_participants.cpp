#include "csv_participants.h"

#include "ecriture_atomique.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTextCodec>

namespace {
QTextCodec *codecWindows1252() { return QTextCodec::codecForName("Windows-1252"); }

QString booleen(bool valeur) { return valeur ? QStringLiteral("1") : QStringLiteral("0"); }

int entier(const QString &texte) { return texte.trimmed().toInt(nullptr, 10); }

// A text holding the separator or a quote goes between quotes, its quotes doubled: what
// spreadsheets write and read. Every other field is written as it is, as it always was.
QString champCsv(const QString &texte)
{
    if (!texte.contains(QLatin1Char(';')) && !texte.contains(QLatin1Char('"')))
        return texte;
    return QLatin1Char('"') + QString(texte).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// A field that opens with a quote and closes with one right before ";" or the line's end is
// quoted; any other field, an old file's stray quote included, reads as it is up to the next ";".
QStringList partsDeLigne(const QString &ligne)
{
    QStringList parts;
    const int n = ligne.size();
    int i = 0;
    for (;;) {
        bool cite = false;
        if (i < n && ligne.at(i) == QLatin1Char('"')) {
            QString valeur;
            int j = i + 1;
            while (j < n) {
                if (ligne.at(j) == QLatin1Char('"')) {
                    if (j + 1 < n && ligne.at(j + 1) == QLatin1Char('"')) {
                        valeur += QLatin1Char('"');
                        j += 2;
                        continue;
                    }
                    cite = true;
                    ++j;
                    break;
                }
                valeur += ligne.at(j++);
            }
            // The "\r" of a CRLF end may follow the last field.
            const bool finDeLigne = j == n || (j == n - 1 && ligne.at(j) == QLatin1Char('\r'));
            cite = cite && (finDeLigne || ligne.at(j) == QLatin1Char(';'));
            if (cite) {
                parts << valeur;
                i = finDeLigne ? n : j;
            }
        }
        if (!cite) {
            int fin = ligne.indexOf(QLatin1Char(';'), i);
            if (fin < 0)
                fin = n;
            parts << ligne.mid(i, fin - i);
            i = fin;
        }
        if (i >= n)
            return parts;
        ++i;  // the ";"
    }
}

Participant participantDepuisParts(const QStringList &parts)
{
    Participant p;
    p.Orvik = entier(parts[0]);
    p.Serie = entier(parts[1]);
    p.Nom = parts[2].trimmed();
    p.Prenom = parts[3].trimmed();
    if (!p.Prenom.isEmpty())
        p.Prenom[0] = p.Prenom[0].toUpper();
    p.DateNaissance = parts[4].trimmed();
    p.Club = parts[5].trimmed();
    p.LicenceFFAM = parts[6].trimmed();
    p.TelephoneFixe = parts[7].trimmed();
    p.TelephonePortable = parts[8].trimmed();
    p.AdresseMail = parts[9].trimmed();
    p.Freq24GHz = entier(parts[10]) != 0;
    p.Frequence1 = frequenceNormalisee(parts[11]);
    p.Frequence2 = frequenceNormalisee(parts[12]);
    p.Frequence3 = frequenceNormalisee(parts[13]);
    p.Moteur = parts[14].trimmed();
    p.RepasCdes = entier(parts[15]);
    p.RepasPaye = entier(parts[16]) != 0;
    return p;
}
}  // namespace

QString enteteCsvParticipants()
{
    return QStringLiteral("N° Orvik;N° série;Nom;Prénom;Date de naissance;Club;Licence FFAM;"
                          "Téléphone fixe;Téléphone mobile;Adresse Mail;2.4 Ghz;Fréquence 1;"
                          "Fréquence 2;Fréquence 3;Caractéristique du moteur;Repas cdés;Payé ?;");
}

QByteArray csvParticipants(const QVector<Participant> &participants)
{
    QString texte = enteteCsvParticipants() + QLatin1Char('\n');
    for (const Participant &p : participants) {
        const QStringList champs = {
            QString::number(p.Orvik), QString::number(p.Serie), p.Nom, p.Prenom,
            p.DateNaissance, p.Club, p.LicenceFFAM, p.TelephoneFixe, p.TelephonePortable,
            p.AdresseMail, booleen(p.Freq24GHz), p.Frequence1, p.Frequence2, p.Frequence3,
            p.Moteur, QString::number(p.RepasCdes), booleen(p.RepasPaye)};
        for (const QString &champ : champs)
            texte += champCsv(champ) + QLatin1Char(';');
        texte += QLatin1Char('\n');
    }
    // The same code page on every platform: the local one of a Linux machine is UTF-8, which
    // the spreadsheets of the target machines would show as two wrong characters per accent.
    return codecWindows1252()->fromUnicode(texte);
}

QString cheminCsvParticipants(const QString &fichier)
{
    const QFileInfo info(fichier);
    if (info.completeSuffix().toLower() == QLatin1String("csv"))
        return fichier;
    return info.absolutePath() + QLatin1Char('/') + info.baseName() + QStringLiteral(".csv");
}

bool ecrireCsvParticipants(const QString &fichier, const QVector<Participant> &participants)
{
    return ecrireFichierAtomique(cheminCsvParticipants(fichier), csvParticipants(participants),
                                 true);
}

QString texteCsvDecode(const QByteArray &octets)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    if (octets.startsWith(bom))
        return utf8->toUnicode(octets.mid(bom.size()));
    // Spreadsheets save "Unicode text" as UTF-16 behind its mark; the decoder drops the mark.
    // (A UTF-32 mark starts like the UTF-16 little-endian one, hence Qt's own detection.)
    if (QTextCodec *unicode = QTextCodec::codecForUtfText(octets, nullptr))
        return unicode->toUnicode(octets);
    // Plain ASCII reads the same either way.
    QTextCodec::ConverterState etat;
    const QString texte = utf8->toUnicode(octets.constData(), octets.size(), &etat);
    if (etat.invalidChars == 0 && etat.remainingChars == 0)
        return texte;
    return codecWindows1252()->toUnicode(octets);
}

QVector<Participant> participantsDepuisCsv(const QByteArray &octets)
{
    QVector<Participant> participants;
    const QStringList lignes = texteCsvDecode(octets).split(QLatin1Char('\n'));
    for (const QString &ligne : lignes) {
        // No text a spreadsheet writes holds NUL: such a line is binary, or UTF-16 without its
        // mark read byte by byte, and would give a competitor made of NULs.
        if (ligne.contains(QChar(0)))
            continue;
        // The "\r" of CRLF ends lands in the last column read, which is trimmed, or beyond.
        const QStringList parts = partsDeLigne(ligne);
        if (parts.size() > 16)
            participants.append(participantDepuisParts(parts));
    }
    // The header's "N° Orvik" reads as 0; only the first competitor can be the header.
    if (!participants.isEmpty() && participants.first().Orvik == 0)
        participants.removeFirst();
    return participants;
}

LectureCsv lireCsvParticipants(const QString &fichier, QVector<Participant> &participants)
{
    QFile f(fichier);
    if (!f.open(QIODevice::ReadOnly))
        return LectureCsv::Inaccessible;
    QVector<Participant> lus = participantsDepuisCsv(f.readAll());
    if (lus.isEmpty())
        return LectureCsv::SansParticipant;
    participants = std::move(lus);
    return LectureCsv::Lue;
}
