/*
 * Tests the participant CSV module: the exact bytes of an export, both in memory and on disk; the
 * .csv path chosen for a name; a write followed by a read; and the rules for parsing and decoding.
 * The module's result when reading and a failed write are tested too. Comparisons go through
 * `decrire`, which flattens the 17 columns the file carries into one "|" line, so a failing row
 * shows the differing field. Raw bytes are produced by hand, including UTF-16 with and without its
 * mark, and written with `creerFichier` so that the module's writer is bypassed. The expected
 * header bytes, the rows and the module's format must change together.
 */
#include "commun/environnement_test.h"
#include "data/csv_participants.h"

#include <QTextCodec>

// QTest columns and QFETCH need these types registered as metatypes.
Q_DECLARE_METATYPE(Participant)
Q_DECLARE_METATYPE(LectureCsv)

namespace {
// The header as the target machines' spreadsheets expect it, byte for byte.
const QByteArray enteteWindows1252 =
    "N\xB0 Orvik;N\xB0 s\xE9rie;Nom;Pr\xE9nom;Date de naissance;Club;Licence FFAM;"
    "T\xE9l\xE9phone fixe;T\xE9l\xE9phone mobile;Adresse Mail;2.4 Ghz;Fr\xE9quence 1;"
    "Fr\xE9quence 2;Fr\xE9quence 3;Caract\xE9ristique du moteur;Repas cd\xE9s;Pay\xE9 ?;\n";

// The 17 columns the file carries, "|"-separated, so that a failing case shows which one.
QString decrire(const Participant &p)
{
    // Booleans come out as 0 or 1. Frequence*Active, EtatDeVolPrecedent and Position are left out,
    // so only allerRetour's operator== covers them.
    return QStringList{QString::number(p.Orvik), QString::number(p.Serie), p.Nom, p.Prenom,
                       p.DateNaissance, p.Club, p.LicenceFFAM, p.TelephoneFixe,
                       p.TelephonePortable, p.AdresseMail, QString::number(p.Freq24GHz),
                       p.Frequence1, p.Frequence2, p.Frequence3, p.Moteur,
                       QString::number(p.RepasCdes), QString::number(p.RepasPaye)}
        .join(QLatin1Char('|'));
}

// Returning a QStringList lets QCOMPARE show the first row that differs.
QStringList decrire(const QVector<Participant> &participants)
{
    QStringList lignes;
    for (const Participant &p : participants)
        lignes << decrire(p);
    return lignes;
}

// Sets every carried field to a value the file changes or keeps visibly: blanks around Nom, a
// lower-case first name, a two-decimal frequency, an empty but active third frequency, and a
// character Windows-1252 lacks. It also sets fields the file does not carry, so a read can be
// shown to reset them.
Participant complet()
{
    Participant p;
    p.Orvik = 12;
    p.Serie = 3;
    p.Nom = QStringLiteral(" Dupont ");
    p.Prenom = QStringLiteral("jean-luc");
    p.DateNaissance = QStringLiteral("01/02/1970");
    p.Club = QStringLiteral("L’Œuvre des ailes");
    p.LicenceFFAM = QStringLiteral("A12");
    p.TelephoneFixe = QStringLiteral("0102");
    p.TelephonePortable = QStringLiteral("0607");
    p.AdresseMail = QStringLiteral("j@d.fr");
    p.Freq24GHz = true;
    p.Frequence1 = QStringLiteral("72.35");
    p.Frequence1Active = true;
    p.Frequence2 = QStringLiteral("41.000");
    p.Frequence2Active = true;
    p.Frequence3Active = true;
    p.Moteur = QStringLiteral("Moteur Ł €");
    p.RepasCdes = 2;
    p.EtatDeVolPrecedent = true;
    p.Position = 4;
    return p;
}

QByteArray lireTout(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool creerFichier(const QString &chemin, const QByteArray &contenu)
{
    QFile f(chemin);
    // Succeeds only if the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size();
}

// UTF-16 bytes, with or without the byte-order mark (Qt's codecs always write one).
QByteArray utf16(const QString &texte, bool grandBoutien, bool marque)
{
    QByteArray octets;
    // Each QChar becomes two bytes. For 'P' (0x0050), little-endian gives "P\0" and big-endian
    // gives "\0P". With `marque` set, U+FEFF comes first.
    for (QChar c : (marque ? QString(QChar(0xFEFF)) : QString()) + texte) {
        const char fort = char(c.unicode() >> 8), faible = char(c.unicode() & 0xFF);
        octets += grandBoutien ? fort : faible;
        octets += grandBoutien ? faible : fort;
    }
    return octets;
}

// The file written for `liste` in text mode, as it lands on this platform.
QByteArray attenduSurDisque(const QVector<Participant> &liste)
{
    // csvParticipants uses bare LF line ends. On Windows, the written file turns each one into
    // CRLF.
    QByteArray octets = csvParticipants(liste);
#ifdef Q_OS_WIN
    octets.replace("\n", "\r\n");
#endif
    return octets;
}
}  // namespace

class TestCsvParticipants : public QObject {
    Q_OBJECT
private slots:
    void octetsExportes_data()
    {
        QTest::addColumn<QVector<Participant>>("participants");
        QTest::addColumn<QByteArray>("attendu");
        // An empty list still produces the header.
        QTest::newRow("liste vide: l'entête seule") << QVector<Participant>() << enteteWindows1252;
        // Texts as stored (blanks kept), ’ Œ € in their Windows-1252 bytes, Ł missing there.
        QTest::newRow("un participant")
            << QVector<Participant>{complet()}
            << enteteWindows1252
                   + "12;3; Dupont ;jean-luc;01/02/1970;L\x92\x8Cuvre des ailes;A12;0102;0607;"
                     "j@d.fr;1;72.35;41.000;;Moteur ? \x80;2;0;\n";
    }

    void octetsExportes()
    {
        QFETCH(QVector<Participant>, participants);
        QFETCH(QByteArray, attendu);
        // The header text has no line end of its own. Plus '\n', it must match the expected bytes
        // read one byte per character.
        QCOMPARE(enteteCsvParticipants() + '\n', QString::fromLatin1(enteteWindows1252));
        QCOMPARE(csvParticipants(participants), attendu);

        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
        // The bytes are checked twice, once as returned and once as written, which catches
        // line-end or encoding differences on disk.
        QVERIFY(ecrireCsvParticipants(chemin, participants));
        QCOMPARE(lireTout(chemin), attenduSurDisque(participants));
    }

    void cheminCsv_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("ecrit");
        // The rows show that a name with csv as its only suffix, in any case, is kept. Otherwise
        // everything from the first dot becomes ".csv", as in "liste.2024.csv" → "liste.csv".
        QTest::newRow("txt") << "liste.txt" << "liste.csv";
        QTest::newRow("sans suffixe") << "liste" << "liste.csv";
        QTest::newRow("csv") << "liste.csv" << "liste.csv";
        QTest::newRow("CSV en capitales") << "liste.CSV" << "liste.CSV";
        QTest::newRow("deux suffixes") << "liste.2024.csv" << "liste.csv";
        QTest::newRow("csv puis txt") << "liste.csv.txt" << "liste.csv";
    }

    void cheminCsv()
    {
        QFETCH(QString, nom);
        QFETCH(QString, ecrit);
        QTemporaryDir dossier;
        QCOMPARE(cheminCsvParticipants(dossier.filePath(nom)), dossier.filePath(ecrit));
        QVERIFY(ecrireCsvParticipants(dossier.filePath(nom), {complet()}));
        // The file lands only under the computed name, with no copy under the given name and no
        // leftover temporary file.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files), QStringList{ecrit});
        QCOMPARE(lireTout(dossier.filePath(ecrit)), attenduSurDisque({complet()}));
    }

    void cheminRelatifRenduAbsolu()
    {
        // A relative name is resolved against the current folder after its suffix is replaced.
        QCOMPARE(cheminCsvParticipants(QStringLiteral("sous/liste.txt")),
                 QDir::current().absoluteFilePath(QStringLiteral("sous/liste.csv")));
    }

    void allerRetour()
    {
        Participant deuxieme;
        deuxieme.Orvik = 5;
        deuxieme.Prenom = QStringLiteral("élise ");
        deuxieme.Club = QStringLiteral("  Aéro-club d'Évreux");
        deuxieme.Frequence3 = QStringLiteral("35");
        deuxieme.RepasPaye = true;
        Participant zero;  // not first, so not taken for the header
        zero.Nom = QStringLiteral("Sans numéro");
        const QVector<Participant> ecrits{complet(), deuxieme, zero};

        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
        QVERIFY(ecrireCsvParticipants(chemin, ecrits));
        QVector<Participant> lus;
        QCOMPARE(lireCsvParticipants(chemin, lus), LectureCsv::Lue);

        // Reading resets the fields the file does not carry.
        QVector<Participant> attendus = ecrits;
        for (Participant &p : attendus) {
            p.Frequence1Active = p.Frequence2Active = p.Frequence3Active = false;
            p.EtatDeVolPrecedent = false;
            p.Position = 0;
        }
        // Nom comes back trimmed and the first name gets a capital first letter: "jean-luc" →
        // "Jean-luc".
        attendus[0].Nom = QStringLiteral("Dupont");
        attendus[0].Prenom = QStringLiteral("Jean-luc");
        // Frequencies come back with three decimals: 72.35 → 72.350, 35 → 35.000.
        attendus[0].Frequence1 = QStringLiteral("72.350");
        // The character missing from Windows-1252 was written as "?" and stays so.
        attendus[0].Moteur = QStringLiteral("Moteur ? €");
        attendus[1].Prenom = QStringLiteral("Élise");
        // Leading blanks are trimmed from every text field, the club included.
        attendus[1].Club = QStringLiteral("Aéro-club d'Évreux");
        attendus[1].Frequence3 = QStringLiteral("35.000");
        QCOMPARE(decrire(lus), decrire(attendus));
        QVERIFY(lus == attendus);  // also the fields the file does not carry
    }

    // A text holding ";" or a quote is quoted as a spreadsheet does, and reads back whole.
    void pointVirguleDansUnTexte_data()
    {
        QTest::addColumn<QString>("club");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("ecrit");
        // The field is wrapped in quotes when it holds ";", and each inner quote is doubled.
        QTest::addRow("club avec ;") << "Club;Annexe" << "Dupont" << QByteArray(";\"Club;Annexe\";A12;");
        QTest::addRow("nom entre guillemets") << "Club" << "Le \"Grand\"" << QByteArray(";\"Le \"\"Grand\"\"\";jean-luc;");
        QTest::addRow("club qui n'est que ;") << ";" << "Dupont" << QByteArray(";\";\";A12;");
        QTest::addRow("guillemet et ;") << "A\";B" << "Dupont" << QByteArray(";\"A\"\";B\";A12;");
    }
    void pointVirguleDansUnTexte()
    {
        QFETCH(QString, club);
        QFETCH(QString, nom);
        QFETCH(QByteArray, ecrit);
        Participant p = complet();
        p.Club = club;
        p.Nom = nom;
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("liste.csv"));
        QVERIFY(ecrireCsvParticipants(chemin, {p}));
        // On failure, the file's bytes are shown.
        QVERIFY2(lireTout(chemin).contains(ecrit), lireTout(chemin).constData());
        QVector<Participant> lus;
        QCOMPARE(lireCsvParticipants(chemin, lus), LectureCsv::Lue);
        // Nom and Club must read back exactly as set, while the other fields change as in
        // allerRetour.
        QCOMPARE(decrire(lus), QStringList{QStringLiteral("12|3|%1|Jean-luc|01/02/1970|%2|A12|0102|0607|"
                                                          "j@d.fr|1|72.350|41.000||Moteur ? €|2|0")
                                               .arg(nom, club)});
    }

    void lecture_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QStringList>("attendus");
        const QString martin = QStringLiteral("7|2|Martin|Paul|d|c|l|f|m|@|1||||mo|2|1");
        // A leading header line is dropped.
        QTest::newRow("entête retirée")
            << enteteWindows1252 + "7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\n"
            << QStringList{martin};
        QTest::newRow("entête seule") << enteteWindows1252 << QStringList();
        QTest::newRow("fichier vide") << QByteArray() << QStringList();
        // Without a header, the first row is dropped if its number is 0 or not numeric. Later rows
        // numbered 0 are kept.
        QTest::newRow("sans entête: premier numéro 0 retiré, 0 suivant gardé")
            << QByteArray("0;1;Zed;Ana;;;;;;;0;;;;;0;0;\n"
                          "7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\n"
                          "0;1;Zed;Ana;;;;;;;0;;;;;0;0;\n")
            << QStringList{martin, QStringLiteral("0|1|Zed|Ana|||||||0|||||0|0")};
        QTest::newRow("sans entête: premier numéro non numérique retiré")
            << QByteArray("abc;1;Zed;Ana;;;;;;;0;;;;;0;0;\n"
                          "7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\n")
            << QStringList{martin};
        // A final ";" is optional with 17 fields. With 16 fields and ";", the 17th is empty and
        // reads 0. With 16 fields and no ";", the line is skipped.
        QTest::newRow("17 champs sans ; final")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1") << QStringList{martin};
        QTest::newRow("16 champs et ;")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;")
            << QStringList{QStringLiteral("7|2|Martin|Paul|d|c|l|f|m|@|1||||mo|2|0")};
        QTest::newRow("16 champs sans ; sautés")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2\n"
                          "8;2;Durand;Lea;d;c;l;f;m;@;1;;;;mo;2;1;\n")
            << QStringList{QStringLiteral("8|2|Durand|Lea|d|c|l|f|m|@|1||||mo|2|1")};
        // Parts after the 17th are ignored.
        QTest::newRow("parts au-delà de 17 ignorées")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;9;x;") << QStringList{martin};
        // For yes/no columns, "oui" reads false and any nonzero number reads true.
        QTest::newRow("oui lu faux, 2 lu vrai")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;oui;;;;mo;2;2;\n"
                          "8;2;Martin;Paul;d;c;l;f;m;@;2;;;;mo;2;oui;\n")
            << QStringList{QStringLiteral("7|2|Martin|Paul|d|c|l|f|m|@|0||||mo|2|1"),
                           QStringLiteral("8|2|Martin|Paul|d|c|l|f|m|@|1||||mo|2|0")};
        // A comma decimal, a negative value, zero and non-numbers give an empty frequency. A valid
        // one is trimmed and given three decimals.
        QTest::newRow("fréquences")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;41,000;41;-3;mo;2;1;\n"
                          "8;2;Martin;Paul;d;c;l;f;m;@;1; 72.35 ;abc;0;mo;2;1;\n")
            << QStringList{QStringLiteral("7|2|Martin|Paul|d|c|l|f|m|@|1||41.000||mo|2|1"),
                           QStringLiteral("8|2|Martin|Paul|d|c|l|f|m|@|1|72.350|||mo|2|1")};
        QTest::newRow("blancs retirés, prénom en capitale")
            << QByteArray("  7 ; 2 ;  Martin ; élodie ; d ;c;l;f;m;@; 1 ;;;; mo ; 2 ; 1 ;")
            << QStringList{QStringLiteral("7|2|Martin|Élodie|d|c|l|f|m|@|1||||mo|2|1")};
        // Numbers are read in base 10, so "010" is 10. "x", "0x1" and "2.5" read as 0.
        QTest::newRow("nombres en base 10, illisibles lus 0")
            << QByteArray("010;x;Martin;Paul;d;c;l;f;m;@;0x1;;;;mo;2.5;1;")
            << QStringList{QStringLiteral("10|0|Martin|Paul|d|c|l|f|m|@|0||||mo|0|1")};
        // The "\r" of CRLF does not stay in the last field: the 16-field row still reads RepasPaye
        // as 0.
        QTest::newRow("CRLF")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1\r\n"
                          "8;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;\r\n")
            << QStringList{martin, QStringLiteral("8|2|Martin|Paul|d|c|l|f|m|@|1||||mo|2|0")};
        // UTF-16 without its mark, read byte by byte: every other character is NUL.
        QTest::newRow("UTF-16 sans BOM: aucune ligne de participant")
            << utf16(enteteCsvParticipants() + "\r\n7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\r\n",
                     false, false)
            << QStringList();
        // A line holding NUL is skipped while its neighbours are still read.
        QTest::newRow("ligne contenant NUL sautée")
            << QByteArray("7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\n8;2;Du") + '\0'
                   + "rand;Lea;;;;;;;0;;;;;0;0;\n"
            << QStringList{martin};
        // Quoted fields lose their quotes, keep an inner ";" and turn "" into one quote.
        QTest::newRow("champs entre guillemets d'un tableur")
            << QByteArray("\"7\";2;\"Martin\";\"Paul\";d;\"c;d\";l;f;m;@;1;;;;\"mo \"\"x\"\"\";2;\"1\"\r\n")
            << QStringList{QStringLiteral("7|2|Martin|Paul|d|c;d|l|f|m|@|1||||mo \"x\"|2|1")};
        // Files written before quoting: a stray quote is a character like any other.
        QTest::newRow("guillemet ouvert jamais fermé")
            << QByteArray("7;2;\"Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;")
            << QStringList{QStringLiteral("7|2|\"Martin|Paul|d|c|l|f|m|@|1||||mo|2|1")};
        // Quotes inside a field that does not start with one are kept verbatim.
        QTest::newRow("guillemets au milieu d'un champ")
            << QByteArray("7;2;\"Le\" Grand;Paul;d;Club \"A\";l;f;m;@;1;;;;mo;2;1;")
            << QStringList{QStringLiteral("7|2|\"Le\" Grand|Paul|d|Club \"A\"|l|f|m|@|1||||mo|2|1")};
        // Empty lines are skipped and a last line without a line end is still read.
        QTest::newRow("lignes vides, dernière sans fin de ligne")
            << QByteArray("\n7;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;\n\n"
                          "8;2;Martin;Paul;d;c;l;f;m;@;1;;;;mo;2;1;")
            << QStringList{martin, QStringLiteral("8|2|Martin|Paul|d|c|l|f|m|@|1||||mo|2|1")};
    }

    void lecture()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QStringList, attendus);
        const QVector<Participant> lus = participantsDepuisCsv(octets);
        QCOMPARE(decrire(lus), attendus);
        for (const Participant &p : lus)
            QVERIFY(!p.Frequence1Active && !p.EtatDeVolPrecedent && p.Position == 0);
    }

    void decodage_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("texte");
        QTest::newRow("ASCII") << QByteArray("Nom;Club;") << QStringLiteral("Nom;Club;");
        // With a UTF-8 mark, the text is decoded as UTF-8 even when a byte is invalid, and that
        // byte becomes U+FFFD.
        QTest::newRow("UTF-8 avec BOM")
            << QByteArray("\xEF\xBB\xBFPr\xC3\xA9nom;\xE2\x80\x99\xC5\x92")
            << QStringLiteral("Prénom;’Œ");
        QTest::newRow("BOM devant un octet invalide") << QByteArray("\xEF\xBB\xBF" "caf\xE9")
                                                     << QStringLiteral("caf\uFFFD");
        QTest::newRow("BOM devant de l'ASCII") << QByteArray("\xEF\xBB\xBFNom;")
                                               << QStringLiteral("Nom;");
        // Without a mark, valid UTF-8 is decoded as UTF-8.
        QTest::newRow("UTF-8 sans BOM") << QByteArray("Pr\xC3\xA9nom;\xC5\x92uvre")
                                        << QStringLiteral("Prénom;Œuvre");
        // Otherwise each byte becomes one character.
        QTest::newRow("Windows-1252") << QByteArray("Pr\xE9nom;L\x92\x8Cuvre \x80")
                                      << QStringLiteral("Prénom;L’Œuvre €");
        QTest::newRow("ISO 8859-1") << QByteArray("\xE9\xE8\xE0\xE7\xF4\xEF\xFF\xAB\xBB")
                                    << QStringLiteral("éèàçôïÿ«»");
        // A single invalid byte sends the whole text to single-byte decoding, even the part that
        // was valid UTF-8.
        QTest::newRow("UTF-8 suivi d'un octet isolé") << QByteArray("\xC3\xA9t\xE9")
                                                      << QStringLiteral("Ã©té");
        // A sequence cut off at the end also counts as invalid.
        QTest::newRow("UTF-8 coupé en fin") << QByteArray("caf\xC3") << QStringLiteral("cafÃ");
        QTest::newRow("UTF-16 LE avec BOM")
            << QByteArray("\xFF\xFEP\0r\0\xE9\0;\0R\x01\xAC\x20", 14)
            << QStringLiteral("Pré;Œ€");
        QTest::newRow("UTF-16 BE avec BOM")
            << QByteArray("\xFE\xFF\0P\0r\0\xE9\0;\x01R\x20\xAC", 14)
            << QStringLiteral("Pré;Œ€");
        // FF FE 00 00 is taken as UTF-32 little-endian rather than UTF-16 with a leading NUL.
        QTest::newRow("UTF-32 LE avec BOM, pas de l'UTF-16")
            << QByteArray("\xFF\xFE\0\0A\0\0\0;\0\0\0", 12) << QStringLiteral("A;");
    }

    void decodage()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, texte);
        QCOMPARE(texteCsvDecode(octets), texte);
    }

    // Files as spreadsheets save them, read through the file path.
    void fichierDeTableur_data()
    {
        QTest::addColumn<QByteArray>("octets");
        QTest::addColumn<QString>("attendu");
        const QString ligne = QStringLiteral("3;1;Lefèvre;anaïs;12/05/1988;Aéro-club de l’Œuvre;"
                                             ";;;;0;;;;Moteur à 4 temps;1;1;");
        const QString attendu = QStringLiteral("3|1|Lefèvre|Anaïs|12/05/1988|Aéro-club de l’Œuvre|"
                                               "||||0||||Moteur à 4 temps|1|1");
        // The same header and row are saved in each encoding and line ending a spreadsheet may
        // use, and each must give the same participant.
        const QString crlf = enteteCsvParticipants() + "\r\n" + ligne + "\r\n";
        const QString lf = enteteCsvParticipants() + '\n' + ligne + '\n';
        QTextCodec *windows = QTextCodec::codecForName("Windows-1252");
        QTest::newRow("UTF-8 avec BOM, CRLF") << "\xEF\xBB\xBF" + crlf.toUtf8() << attendu;
        QTest::newRow("UTF-8 sans BOM, LF") << lf.toUtf8() << attendu;
        QTest::newRow("Windows-1252, CRLF") << windows->fromUnicode(crlf) << attendu;
        // "Unicode text" as spreadsheets save it: UTF-16 behind its byte-order mark.
        QTest::newRow("UTF-16 LE avec BOM, CRLF") << utf16(crlf, false, true) << attendu;
        QTest::newRow("UTF-16 BE avec BOM, LF") << utf16(lf, true, true) << attendu;
        // This row uses only characters Latin-1 holds, since toLatin1 would turn ’ and Œ into "?".
        QTest::newRow("ISO 8859-1, LF")
            << (enteteCsvParticipants() + QStringLiteral("\n3;1;Lefèvre;anaïs;;Club d'Évreux;"
                                                          ";;;;0;;;;à 4 temps;1;1;\n"))
                   .toLatin1()
            << QStringLiteral("3|1|Lefèvre|Anaïs||Club d'Évreux|||||0||||à 4 temps|1|1");
    }

    void fichierDeTableur()
    {
        QFETCH(QByteArray, octets);
        QFETCH(QString, attendu);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("tableur.csv"));
        // The bytes are written raw, so no module writer shapes them.
        QVERIFY(creerFichier(chemin, octets));
        QVector<Participant> lus;
        QCOMPARE(lireCsvParticipants(chemin, lus), LectureCsv::Lue);
        QCOMPARE(decrire(lus), QStringList{attendu});
    }

    // Only a file that yields competitors replaces the register.
    void lectureRemplaceOuLaisse_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<LectureCsv>("resultat");
        QTest::addColumn<QStringList>("noms");
        const QStringList avant{"Avant1", "Avant2"};
        const QByteArray martin = "7;2;Martin;Paul;;;;;;;0;;;;;0;0;\n";
        // An absent file or a directory gives Inaccessible. A file that yields no participant
        // gives SansParticipant. In both cases the list keeps its two previous entries.
        QTest::newRow("fichier absent") << "absent.csv" << QByteArray() << LectureCsv::Inaccessible
                                        << avant;
        QTest::newRow("dossier") << "dossier.csv" << QByteArray() << LectureCsv::Inaccessible
                                 << avant;
        QTest::newRow("fichier vide") << "vide.csv" << QByteArray("") << LectureCsv::SansParticipant
                                      << avant;
        QTest::newRow("entête seule") << "entete.csv" << enteteWindows1252
                                      << LectureCsv::SansParticipant << avant;
        QTest::newRow("fichier de coupe")
            << "Coupe.xml"
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<CoupeDesOrviks>\n"
                          "    <ENTETE Lieu=\"Terrain; Nord\" Participants=\"1\"/>\n"
                          "    <PARTICIPANTS>\n        <PARTICIPANT Orvik=\"7\" Nom=\"A;B\"/>\n"
                          "    </PARTICIPANTS>\n</CoupeDesOrviks>")
            << LectureCsv::SansParticipant << avant;
        // Without its mark, UTF-16 yields no participant line, so the list is not replaced. With
        // the mark it is read.
        QTest::newRow("UTF-16 sans BOM")
            << "unicode.txt" << utf16(QString::fromLatin1(enteteWindows1252 + martin), false, false)
            << LectureCsv::SansParticipant << avant;
        QTest::newRow("UTF-16 avec BOM")
            << "unicode.txt" << utf16(QString::fromLatin1(enteteWindows1252 + martin), false, true)
            << LectureCsv::Lue << QStringList{"Martin"};
        QTest::newRow("un participant") << "un.csv" << enteteWindows1252 + martin
                                        << LectureCsv::Lue << QStringList{"Martin"};
    }

    void lectureRemplaceOuLaisse()
    {
        QFETCH(QString, nom);
        QFETCH(QByteArray, contenu);
        QFETCH(LectureCsv, resultat);
        QFETCH(QStringList, noms);
        QTemporaryDir dossier;
        // The "dossier.csv" folder exists in every row. Only the "dossier" row opens it.
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("dossier.csv")));
        // A null QByteArray means no file is created, while QByteArray("") is not null and creates
        // an empty file.
        if (!contenu.isNull())
            QVERIFY(creerFichier(dossier.filePath(nom), contenu));
        // Two placeholders stand in the list, and it is replaced only on Lue.
        QVector<Participant> participants(2);
        participants[0].Nom = QStringLiteral("Avant1");
        participants[1].Nom = QStringLiteral("Avant2");

        QCOMPARE(lireCsvParticipants(dossier.filePath(nom), participants), resultat);
        QStringList lus;
        for (const Participant &p : participants)
            lus << p.Nom;
        QCOMPARE(lus, noms);
    }

    // A write that cannot complete reports it and leaves what was there before.
    void ecritureEchouee_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<bool>("ancienFichier");
        // The parent folder is missing, so nothing can be written.
        QTest::newRow("dossier absent") << "absent/liste.csv" << false;
        // Room for the name itself but not for the temporary file beside it.
        QTest::newRow("nom trop long pour le fichier temporaire")
            << QString(250, QLatin1Char('x')) + ".csv" << true;
    }

    void ecritureEchouee()
    {
        QFETCH(QString, nom);
        QFETCH(bool, ancienFichier);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(nom);
        const QByteArray ancien = enteteWindows1252 + "1;1;Ancien;;;;;;;;0;;;;;0;0;\n";
        if (ancienFichier)
            QVERIFY(creerFichier(chemin, ancien));

        // The write must fail, and the old file must be left with identical bytes.
        QVERIFY(!ecrireCsvParticipants(chemin, {complet()}));
        QCOMPARE(QFile::exists(chemin), ancienFichier);
        if (ancienFichier)
            QCOMPARE(lireTout(chemin), ancien);
        // No temporary file may remain beside it.
        QCOMPARE(QDir(dossier.path()).entryList(QDir::Files).size(), ancienFichier ? 1 : 0);
    }
};

ORVIK_TEST_MAIN_CORE(TestCsvParticipants)
#include "test_csv_participants.moc"
