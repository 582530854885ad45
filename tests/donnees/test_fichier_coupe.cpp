/*
 * Tests the cup file layer: writing with xmlCoupe, reading with lireXmlCoupe and lireFichierCoupe,
 * the header peek lireEnteteXml and its decoder texteEntete, the path and automatic-name helpers,
 * and participant sorting. Written bytes are checked against a fixture file, against a reference
 * built on QXmlStreamWriter and against a rewrite through Qt's Latin-1 codec. Reading is checked
 * by round trips, by hand-made documents and by a one-line summary of what was kept. Before each
 * read the destination holds a witness cup, so a refused read can be shown to leave it untouched
 * and an accepted one to replace it whole. The anonymous-namespace helpers build cups and expected
 * values, and the slots combine them.
 */
#include "commun/environnement_test.h"
#include "commun/constructeurs.h"
#include "data/ecriture_atomique.h"
#include "data/fichier_coupe.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// Every mark set and distinct, so that a field the reader should not keep shows up.
Evaluation evaluationPleine(int orvik, int graine)
{
    Evaluation e;
    e.Orvik = orvik;
    e.TotalPts = 100 + graine;
    // Double spaces, outer spaces and the control character U+0007 test what evaluations keep:
    // evaluationRelue expects the control character dropped but the spaces left, because only
    // participant texts are simplified.
    e.Club = QStringLiteral("  Club  d\u2019\u0152uvre\u0007 ");
    e.Nom = QStringLiteral("\u0141ysy %1").arg(orvik);
    e.Prenom = QStringLiteral("Ren\u00e9e \u20ac");
    // Criteria get graine+1 to graine+11 and the counters below get graine+20 to graine+25, so no
    // two numeric fields share a value. With graine 51, Critere1 is 52, Critere11 is 62 and
    // TouchAndGo is 71.
    int *criteres[] = {&e.Critere1, &e.Critere2, &e.Critere3, &e.Critere4, &e.Critere5, &e.Critere6,
                       &e.Critere7, &e.Critere8, &e.Critere9, &e.Critere10, &e.Critere11};
    for (int i = 0; i < 11; ++i)
        *criteres[i] = graine + i + 1;
    // These flags are the opposite of what evaluationRelue expects for event 1 (EtatDeVol true,
    // Decollage false), so a flag wrongly read there would show.
    e.Decollage = true;
    e.EtatDeVol = false;
    e.TouchAndGo = graine + 20;
    e.Baguettes = graine + 21;
    e.Pylones = graine + 22;
    e.Coupes = graine + 23;
    e.LimboEnLooping = graine + 24;
    e.LimboEnVol = graine + 25;
    return e;
}

// What the reader keeps of an evaluation written in event `epreuve`.
Evaluation evaluationRelue(const Evaluation &ecrite, int epreuve)
{
    // Starts from a default Evaluation, so every field the reader must leave alone keeps its
    // default and any leak from the written value breaks the comparison.
    Evaluation e;
    e.Orvik = ecrite.Orvik;
    e.TotalPts = ecrite.TotalPts;
    e.Club = QStringLiteral("  Club  d\u2019\u0152uvre ");  // control character dropped
    e.Nom = ecrite.Nom;
    e.Prenom = ecrite.Prenom;
    // Event 1 keeps identity, total and the eleven criteria only. Its flags are expected as
    // EtatDeVol true and Decollage false, whatever was written.
    if (epreuve == 1) {
        e.Critere1 = ecrite.Critere1;
        e.Critere2 = ecrite.Critere2;
        e.Critere3 = ecrite.Critere3;
        e.Critere4 = ecrite.Critere4;
        e.Critere5 = ecrite.Critere5;
        e.Critere6 = ecrite.Critere6;
        e.Critere7 = ecrite.Critere7;
        e.Critere8 = ecrite.Critere8;
        e.Critere9 = ecrite.Critere9;
        e.Critere10 = ecrite.Critere10;
        e.Critere11 = ecrite.Critere11;
        e.EtatDeVol = true;
        e.Decollage = false;
        return e;
    }
    // Events 2 to 5 keep both flags and TouchAndGo, plus one count of their own: Baguettes for 2,
    // Pylones for 3, Coupes for 4 and the two Limbo counts for 5. The criteria stay at their
    // defaults.
    e.Decollage = ecrite.Decollage;
    e.EtatDeVol = ecrite.EtatDeVol;
    e.TouchAndGo = ecrite.TouchAndGo;
    if (epreuve == 2)
        e.Baguettes = ecrite.Baguettes;
    if (epreuve == 3)
        e.Pylones = ecrite.Pylones;
    if (epreuve == 4)
        e.Coupes = ecrite.Coupes;
    if (epreuve == 5) {
        e.LimboEnLooping = ecrite.LimboEnLooping;
        e.LimboEnVol = ecrite.LimboEnVol;
    }
    return e;
}

// Event n has n series; every other series is finished.
QVector<Epreuve> epreuvesCompletes()
{
    QVector<Epreuve> epreuves = epreuvesVides();
    // n is zero-based, so n=0 is event 1 with one series. EpreuveTerminee alternates so that the
    // writer emits both 1 and 0, even though the reader does not keep it.
    for (int n = 0; n < NombreEpreuves; ++n) {
        epreuves[n].EpreuveTerminee = n % 2 == 0;
        for (int s = 0; s <= n; ++s) {
            Serie serie;
            serie.SerieTerminee = s % 2 == 0;
            // Series s holds Orvik 1+10s to 3+10s, seeded with 50n+orvik. For n=2, s=1, orvik=2
            // that gives Orvik 12 with seed 102, hence TotalPts 202 and Critere1 103.
            for (int orvik = 1; orvik <= 3; ++orvik)
                serie.evaluations.append(evaluationPleine(orvik + 10 * s, 50 * n + orvik));
            epreuves[n].series.append(serie);
        }
    }
    return epreuves;
}

// The cup kept in fixtures/coupe_petite.xml.
void coupePetite(QString &lieu, QVector<Epreuve> &epreuves, QVector<Participant> &participants)
{
    // Quotes in the place exercise attribute escaping.
    lieu = QStringLiteral("Pr\u00e9 \"Haut\"");
    Evaluation e;
    e.Orvik = 7;
    e.Club = QStringLiteral("Club d'\u00c9t\u00e9");
    e.Nom = QStringLiteral("Lef\u00e8vre");
    e.Prenom = QStringLiteral("Zo\u00e9");
    // Only events 1 and 2 get a series, each holding a copy of the same competitor. Events 3 to 5
    // stay as epreuvesVides leaves them.
    epreuves = epreuvesVides();
    epreuves[0].EpreuveTerminee = true;
    Evaluation e1 = e;
    e1.TotalPts = 42;
    int *criteres[] = {&e1.Critere1, &e1.Critere2, &e1.Critere3, &e1.Critere4,
                       &e1.Critere5, &e1.Critere6, &e1.Critere7, &e1.Critere8,
                       &e1.Critere9, &e1.Critere10, &e1.Critere11};
    for (int i = 0; i < 11; ++i)
        *criteres[i] = i + 1;
    // Serie is brace-initialised as {SerieTerminee, evaluations}.
    epreuves[0].series = {Serie{true, {e1}}};
    Evaluation e2 = e;
    e2.TotalPts = 15;
    e2.Decollage = true;
    e2.EtatDeVol = false;
    e2.TouchAndGo = 2;
    e2.Baguettes = 3;
    epreuves[1].series = {Serie{false, {e2}}};

    Participant p = participant(7, e.Nom, e.Prenom);
    p.Serie = 1;
    p.DateNaissance = QStringLiteral("01/02/2003");
    p.Club = e.Club;
    p.LicenceFFAM = QStringLiteral("12345");
    p.TelephoneFixe = QStringLiteral("01 02 03 04 05");
    p.TelephonePortable = QStringLiteral("06 07 08 09 10");
    p.Freq24GHz = true;
    p.Frequence1 = QStringLiteral("35.010");
    p.Frequence1Active = true;
    p.RepasCdes = 2;
    p.RepasPaye = true;
    // A control character and markup characters in one field: the writer must drop the first and
    // escape the others.
    p.Moteur = QStringLiteral("OS 46\u0007 <AX>");
    p.AdresseMail = QStringLiteral("zoe@exemple.fr");
    // Leading, trailing and inner white space, including a tab, tests the simplification of
    // participant texts. The ampersand in Club tests escaping.
    Participant q = participant(9, QStringLiteral("B\u0153uf"), QStringLiteral("  Jean \t Marc "));
    q.Club = QStringLiteral("A&B");
    q.Frequence1 = QStringLiteral("0");
    q.Frequence2 = QStringLiteral("72.130");
    q.Frequence2Active = true;
    // EtatDeVolPrecedent and Position are set only to check that the writer leaves them out of the
    // fixture.
    q.EtatDeVolPrecedent = true;  // not saved
    q.Position = 3;
    participants = {p, q};
}

// lieu | one field per event, its series separated by ";", "*" marking a finished series,
// then the Orvik numbers | the competitors' Orvik numbers.
QString resume(const CoupeLue &coupe)
{
    // The place comes first, so an empty first field in a summary shows that the reader reset the
    // place.
    QStringList champs{coupe.lieu};
    for (const Epreuve &epreuve : coupe.epreuves) {
        QStringList series;
        for (const Serie &serie : epreuve.series) {
            QStringList orviks;
            for (const Evaluation &e : serie.evaluations)
                orviks << QString::number(e.Orvik);
            // A finished series is prefixed with *, so "1;*" means an unfinished series holding
            // Orvik 1 followed by a finished empty series.
            series << (serie.SerieTerminee ? QStringLiteral("*") : QString()) + orviks.join(',');
        }
        champs << series.join(';');
    }
    QStringList orviks;
    for (const Participant &p : coupe.participants)
        orviks << QString::number(p.Orvik);
    champs << orviks.join(',');
    return champs.join('|');
}

// Filled in every part (place "avant", all events with series, one participant), so a read that
// resets the destination and one that leaves it alone give different results.
CoupeLue coupeTemoin()
{
    return CoupeLue{QStringLiteral("avant"), epreuvesCompletes(), {participant(1, "A", "B")}};
}

// Relies on the operator== of Epreuve and Participant for the nested comparisons.
bool memeCoupe(const CoupeLue &a, const CoupeLue &b)
{
    return a.lieu == b.lieu && a.epreuves == b.epreuves && a.participants == b.participants;
}

// The same document passed through QXmlStreamWriter with the Latin-1 codec on a device, as
// the files were always written: same elements, same attributes, its own formatting.
QByteArray reecritParLeCodecLatin1(const QByteArray &document, bool &erreur)
{
    // Writes to a device so that the codec set below actually encodes the output, unlike a writer
    // on a QString.
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    QXmlStreamWriter ecrivain(&tampon);
    ecrivain.setCodec(QTextCodec::codecForName("ISO 8859-1"));
    ecrivain.setAutoFormatting(true);
    QXmlStreamReader lecteur(document);
    // Copies only the document start, elements and attributes; text, comments and other tokens
    // fall to default. That is enough because the documents passed here carry all their data in
    // attributes.
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartDocument:
            ecrivain.writeStartDocument();
            break;
        case QXmlStreamReader::StartElement:
            ecrivain.writeStartElement(lecteur.name().toString());
            ecrivain.writeAttributes(lecteur.attributes());
            break;
        case QXmlStreamReader::EndElement:
            ecrivain.writeEndElement();
            break;
        default:
            break;
        }
    }
    // A parse error or a write error is reported through erreur. The bytes are returned
    // regardless, and the caller compares them with the input.
    erreur = lecteur.hasError() || ecrivain.hasError();
    return tampon.data();
}

// The document as QXmlStreamWriter lays it out with auto-formatting, into a QString, with what
// XML 1.0 cannot carry dropped first and a character reference for anything beyond Latin-1
// last: the layout and escaping the files have always had, from Qt's own writer.
QByteArray parLeWriterDeQt(const QString &lieu, const QVector<Epreuve> &epreuves,
                           const QVector<Participant> &participants)
{
    // Removes what XML 1.0 cannot carry, applied to every text attribute below.
    const auto propre = [](const QString &t) {
        QString r;
        for (int i = 0; i < t.size(); ++i) {
            const ushort u = t.at(i).unicode();
            // A high surrogate followed by a low one is copied as a pair and the index skips both.
            // A lone surrogate of either kind fails the next test and is dropped.
            if (QChar::isHighSurrogate(u) && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
                r += t.mid(i++, 2);
                continue;
            }
            if ((u >= 0x20 || u == '\t' || u == '\n' || u == '\r') && !QChar::isSurrogate(u)
                && u < 0xFFFE)
                r += QChar(u);
        }
        return r;
    };
    // Writing into a QString means no codec is involved and no declaration is produced: both are
    // added by hand after the tree is built.
    QString texte;
    QXmlStreamWriter xml(&texte);
    xml.setAutoFormatting(true);
    const auto attribut = [&](const char *nom, const QString &valeur) {
        xml.writeAttribute(QLatin1String(nom), propre(valeur));
    };
    const auto nombre = [&](const char *nom, int valeur) {
        xml.writeAttribute(QLatin1String(nom), QString::number(valeur));
    };
    xml.writeStartElement("CoupeDesOrviks");
    xml.writeAttribute("Version", "1.0.0");
    xml.writeStartElement("ENTETE");
    attribut("Lieu", lieu);
    // Counts the participants vector, not the PARTICIPANT elements inside events.
    nombre("Participants", participants.size());
    xml.writeEndElement();
    xml.writeStartElement("EPREUVES");
    for (int n = 0; n < NombreEpreuves; ++n) {
        // value(n) returns a default Epreuve past the end, so even an empty vector yields every
        // EPREUVEn element, as coupeVide requires.
        const Epreuve epreuve = epreuves.value(n);
        xml.writeStartElement(QStringLiteral("EPREUVE%1").arg(n + 1));
        // A bool passes through nombre as 0 or 1.
        nombre("EpreuveTerminee", epreuve.EpreuveTerminee);
        for (const Serie &serie : epreuve.series) {
            xml.writeStartElement("SERIE");
            nombre("SerieTerminee", serie.SerieTerminee);
            for (const Evaluation &e : serie.evaluations) {
                // Evaluations also use the element name PARTICIPANT, inside SERIE. Their texts go
                // through propre but not simplified(), unlike the participant list below.
                xml.writeStartElement("PARTICIPANT");
                nombre("Orvik", e.Orvik);
                attribut("Club", e.Club);
                attribut("Nom", e.Nom);
                attribut("Prenom", e.Prenom);
                nombre("TotalPts", e.TotalPts);
                xml.writeStartElement("EVALUATION");
                const int criteres[] = {e.Critere1, e.Critere2, e.Critere3, e.Critere4,
                                        e.Critere5, e.Critere6, e.Critere7, e.Critere8,
                                        e.Critere9, e.Critere10, e.Critere11};
                for (int i = 0; i < 11; ++i)
                    nombre(qPrintable(QStringLiteral("Critere%1").arg(i + 1)), criteres[i]);
                nombre("Decollage", e.Decollage);
                nombre("EtatDeVol", e.EtatDeVol);
                nombre("TouchAndGo", e.TouchAndGo);
                nombre("Baguettes", e.Baguettes);
                nombre("Pylones", e.Pylones);
                nombre("Coupes", e.Coupes);
                nombre("LimboEnLooping", e.LimboEnLooping);
                nombre("LimboEnVol", e.LimboEnVol);
                xml.writeEndElement();
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement("PARTICIPANTS");
    for (const Participant &p : participants) {
        xml.writeStartElement("PARTICIPANT");
        nombre("Orvik", p.Orvik);
        nombre("Serie", p.Serie);
        // simplified() runs before propre, so "  Jean \t Marc " becomes "Jean Marc", and control
        // characters are then removed by propre.
        attribut("Nom", p.Nom.simplified());
        attribut("Prenom", p.Prenom.simplified());
        attribut("DateNaissance", p.DateNaissance.simplified());
        attribut("Club", p.Club.simplified());
        attribut("LicenceFFAM", p.LicenceFFAM.simplified());
        attribut("TelephoneFixe", p.TelephoneFixe.simplified());
        attribut("TelephonePortable", p.TelephonePortable.simplified());
        nombre("Freq24GHz", p.Freq24GHz);
        attribut("Frequence1", p.Frequence1.simplified());
        nombre("Frequence1Active", p.Frequence1Active);
        attribut("Frequence2", p.Frequence2.simplified());
        nombre("Frequence2Active", p.Frequence2Active);
        attribut("Frequence3", p.Frequence3.simplified());
        nombre("Frequence3Active", p.Frequence3Active);
        nombre("RepasCdes", p.RepasCdes);
        nombre("RepasPaye", p.RepasPaye);
        attribut("Moteur", p.Moteur.simplified());
        attribut("AdresseMail", p.AdresseMail.simplified());
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();

    // The declaration is prepended by hand and names ISO-8859-1, matching the first line that
    // coupeVide expects from xmlCoupe.
    QByteArray octets = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
    // Characters below U+0100 become one byte each, and anything else a decimal reference. U+00E9
    // gives the byte 0xE9, U+0152 gives "&#338;", and the pair for U+1D11E gives one "&#119070;".
    for (int i = 0; i < texte.size(); ++i) {
        const ushort u = texte.at(i).unicode();
        if (u < 0x100)
            octets += char(u);
        else if (QChar::isHighSurrogate(u))
            octets += "&#" + QByteArray::number(QChar::surrogateToUcs4(u, texte.at(++i).unicode())) + ';';
        else
            octets += "&#" + QByteArray::number(u) + ';';
    }
    return octets;
}

// Text drawn from the characters a writer can get wrong: markup, white space of every kind,
// controls, Latin-1, beyond Latin-1, paired and lone surrogates, non-characters.
QString texteRetors(QRandomGenerator &hasard)
{
    // The surrogates sit at the end of the palette. A random pick can place a high one before a
    // low one, so both valid pairs and lone halves occur.
    static const QString palette = QStringLiteral("aZ9 -'<>&\"\t\n\r\x01\x1f\x7f\u0085\u00a0\u00e9\u00ff"
                                                  "\u0152\u20ac\u2028\u3000\ufffe\uffff")
                                   + QChar(0xd800) + QChar(0xdc00) + QChar(0xdbff) + QChar(0xdfff);
    QString t;
    // bounded(12) gives 0 to 11 characters, so empty texts occur as well.
    const int n = hasard.bounded(12);
    for (int i = 0; i < n; ++i)
        t += palette.at(hasard.bounded(palette.size()));
    return t;
}

// One "Orvik:Nom:Prenom:Club" line per participant. Comparing these lists first makes a failure
// print readable names before the full operator== checks.
QStringList decrits(const QVector<Participant> &participants)
{
    QStringList lignes;
    for (const Participant &p : participants)
        lignes << QStringLiteral("%1:%2:%3:%4").arg(p.Orvik).arg(p.Nom, p.Prenom, p.Club);
    return lignes;
}

QVector<Participant> depuisDescriptions(const QStringList &lignes)
{
    QVector<Participant> participants;
    for (const QString &ligne : lignes) {
        // Splits on every colon, so a description must contain exactly the three separators, and
        // no text field may contain a colon.
        const QStringList champs = ligne.split(':');
        Participant p = participant(champs[0].toInt(), champs[1], champs[2]);
        p.Club = champs[3];
        participants << p;
    }
    return participants;
}
}  // namespace

// Qt Test runs each private slot, and each slot ending in _data supplies rows to the slot of the
// same name without that suffix.
class TestFichierCoupe : public QObject {
    Q_OBJECT
private slots:
    void allerRetourCoupeComplete()
    {
        // A place with quotes, a character beyond Latin-1 and Latin-1 letters.
        const QString lieu = QStringLiteral("Stade \"\u0152\" d\u2019\u00e9t\u00e9");
        const QVector<Epreuve> epreuves = epreuvesCompletes();

        // a exercises simplification (Prenom, the tab in TelephoneFixe), frequencies the reader
        // empties ("0", "abc") beside one it keeps ("72.130"), and two fields the file never holds
        // (EtatDeVolPrecedent, Position).
        Participant a =
            participant(12, QStringLiteral("\u0152uvre"), QStringLiteral("  Anne  Sophie "));
        a.Serie = 2;
        a.DateNaissance = QStringLiteral("03/04/1990");
        a.Club = QStringLiteral("Club d\u2019Orvik");
        a.LicenceFFAM = QStringLiteral("L-1");
        a.TelephoneFixe = QStringLiteral("01\t02");
        a.TelephonePortable = QStringLiteral("06 00");
        a.Freq24GHz = a.Frequence1Active = a.Frequence3Active = a.RepasPaye = true;
        a.Frequence1 = QStringLiteral("0");
        a.Frequence2 = QStringLiteral("abc");
        a.Frequence3 = QStringLiteral("72.130");
        a.RepasCdes = 3;
        a.Moteur = QStringLiteral("\u20ac 20 cc");
        a.AdresseMail = QStringLiteral("anne@exemple.fr");
        a.EtatDeVolPrecedent = true;
        a.Position = 4;
        // b has a control character in Nom that must be dropped, a character outside the basic
        // plane in Prenom that must survive, markup in Club, and frequencies "0.000" and "35,010"
        // that the reader empties.
        Participant b = participant(3, QStringLiteral("\u0141\u00f3d\u017a\u0001"),
                                    QStringLiteral("\u00c9mile \U0001D11E"));
        b.Club = QStringLiteral("\u00c7a & <L\u00e0> \"x\"");
        b.Frequence2 = QStringLiteral("0.000");
        b.Frequence3 = QStringLiteral("35,010");
        b.Frequence2Active = true;
        Participant c = participant(7, QStringLiteral("Nul"), QStringLiteral("Z"));
        c.Moteur = QStringLiteral("A") + QChar(0xd800) + QStringLiteral("B") + QChar(0xffff)
                   + QStringLiteral("C");  // lone surrogate, non-character

        // The temporary directory and the file in it are removed when the slot ends.
        QTemporaryDir dossier;
        const QString chemin = cheminFichierCoupe(dossier.path(), QStringLiteral("Essai"));
        const QByteArray octets = xmlCoupe(lieu, epreuves, {a, b, c});
        QVERIFY(ecrireFichierAtomique(chemin, octets));
        // Characters beyond Latin-1 are written as decimal references and Latin-1 ones as single
        // bytes: U+0152 is &#338;, É is the byte 0xC9, and U+1D11E is one &#119070; rather than
        // two surrogate references.
        QVERIFY(octets.contains("Nom=\"&#338;uvre\""));
        QVERIFY(octets.contains("Prenom=\"\xc9mile &#119070;\""));
        // Event 1 was built with EpreuveTerminee true, and the writer puts it as the first
        // attribute.
        QVERIFY(octets.contains("<EPREUVE1 EpreuveTerminee=\"1\">"));

        CoupeLue lue;
        QCOMPARE(lireFichierCoupe(chemin, lue), ResultatLecture::Lu);
        QCOMPARE(lue.lieu, lieu);
        QCOMPARE(lue.epreuves.size(), NombreEpreuves);
        for (int n = 0; n < NombreEpreuves; ++n) {
            Epreuve attendue;  // EpreuveTerminee is recomputed by the caller, never read
            // Each expected series keeps the written SerieTerminee, and its evaluations pass
            // through evaluationRelue with the 1-based event number.
            for (const Serie &serie : epreuves[n].series) {
                Serie relue{serie.SerieTerminee, {}};
                for (const Evaluation &e : serie.evaluations)
                    relue.evaluations << evaluationRelue(e, n + 1);
                attendue.series << relue;
            }
            QVERIFY2(lue.epreuves[n] == attendue,
                     qPrintable(QStringLiteral("EPREUVE%1").arg(n + 1)));
        }

        // After the round trip, a's texts are simplified, Frequence1 "0" and Frequence2 "abc" are
        // emptied while Frequence3 "72.130" stays, and the unsaved EtatDeVolPrecedent and Position
        // are back to false and 0.
        Participant a2 = a;
        a2.Prenom = QStringLiteral("Anne Sophie");
        a2.TelephoneFixe = QStringLiteral("01 02");
        a2.Frequence1.clear();
        a2.Frequence2.clear();
        a2.EtatDeVolPrecedent = false;
        a2.Position = 0;
        Participant b2 = b;
        // The trailing U+0001 is gone; the Prenom with a character outside the basic plane is
        // expected unchanged.
        b2.Nom = QStringLiteral("\u0141\u00f3d\u017a");
        b2.Frequence2.clear();
        b2.Frequence3.clear();
        Participant c2 = c;
        // The lone surrogate and U+FFFF between the letters are dropped.
        c2.Moteur = QStringLiteral("ABC");
        // File order: sorting is the caller's business.
        QCOMPARE(lue.participants.size(), 3);
        // Compared as descriptions first, for a readable failure; the per-participant checks then
        // cover every field.
        QCOMPARE(decrits(lue.participants), decrits({a2, b2, c2}));
        QVERIFY(lue.participants[0] == a2);
        QVERIFY(lue.participants[1] == b2);
        QVERIFY(lue.participants[2] == c2);
    }

    void octetsExactsDeLaPetiteCoupe()
    {
        // QFINDTESTDATA looks for the fixture relative to the test's source and binary, so the
        // test does not depend on the working directory.
        QFile fixture(QFINDTESTDATA("fixtures/coupe_petite.xml"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QString lieu;
        QVector<Epreuve> epreuves;
        QVector<Participant> participants;
        coupePetite(lieu, epreuves, participants);
        // Byte-for-byte equality covers indentation, attribute order, escaping and the
        // declaration.
        QCOMPARE(xmlCoupe(lieu, epreuves, participants), fixture.readAll());
    }

    // Any text, any number, any shape of cup: the bytes Qt's own writer gives.
    void memesOctetsQueLeWriterDeQt()
    {
        // A fixed seed keeps the 40 random cups the same on every run, so a failure can be
        // reproduced.
        QRandomGenerator hasard(1234);
        // The extremes include INT_MAX and INT_MIN; the latter is written as -2147483647 - 1
        // because 2147483648 is not an int literal.
        const int extremes[] = {0, 1, -1, 9, 10, -10, 2147483647, -2147483647 - 1, 123456789};
        const auto nombre = [&] {
            // One draw in three takes an extreme, and the others take a full 32-bit value
            // reinterpreted as int, so negative numbers occur often.
            return hasard.bounded(3) == 0 ? extremes[hasard.bounded(9)] : int(hasard.generate());
        };
        for (int essai = 0; essai < 40; ++essai) {
            QVector<Epreuve> epreuves = epreuvesVides();
            for (Epreuve &epreuve : epreuves) {
                epreuve.EpreuveTerminee = hasard.bounded(2);
                // Each event gets 0 to 2 series and each series 0 to 2 evaluations, so empty
                // events and empty series are covered.
                for (int s = hasard.bounded(3); s > 0; --s) {
                    Serie serie{hasard.bounded(2) != 0, {}};
                    for (int k = hasard.bounded(3); k > 0; --k) {
                        Evaluation e;
                        e.Orvik = nombre();
                        e.TotalPts = nombre();
                        e.Club = texteRetors(hasard);
                        e.Nom = texteRetors(hasard);
                        e.Prenom = texteRetors(hasard);
                        // Every counter is random in every event, because the writer writes each
                        // field in each event, whatever the reader later keeps.
                        for (int *champ : {&e.Critere1, &e.Critere2, &e.Critere3, &e.Critere4,
                                           &e.Critere5, &e.Critere6, &e.Critere7, &e.Critere8,
                                           &e.Critere9, &e.Critere10, &e.Critere11, &e.TouchAndGo,
                                           &e.Baguettes, &e.Pylones, &e.Coupes, &e.LimboEnVol,
                                           &e.LimboEnLooping})
                            *champ = nombre();
                        e.Decollage = hasard.bounded(2);
                        e.EtatDeVol = hasard.bounded(2);
                        serie.evaluations << e;
                    }
                    epreuve.series << serie;
                }
            }
            QVector<Participant> participants;
            // 0 to 3 participants, so an empty PARTICIPANTS element occurs too.
            for (int k = hasard.bounded(4); k > 0; --k) {
                Participant p = participant(nombre(), texteRetors(hasard), texteRetors(hasard));
                p.Serie = nombre();
                p.RepasCdes = nombre();
                for (QString *champ : {&p.DateNaissance, &p.Club, &p.LicenceFFAM, &p.TelephoneFixe,
                                       &p.TelephonePortable, &p.Frequence1, &p.Frequence2,
                                       &p.Frequence3, &p.Moteur, &p.AdresseMail})
                    *champ = texteRetors(hasard);
                for (bool *champ : {&p.Freq24GHz, &p.Frequence1Active, &p.Frequence2Active,
                                    &p.Frequence3Active, &p.RepasPaye})
                    *champ = hasard.bounded(2);
                participants << p;
            }
            const QString lieu = texteRetors(hasard);
            // Whatever the text, including lone surrogates, controls and non-characters, xmlCoupe
            // must match the reference exactly.
            QCOMPARE(xmlCoupe(lieu, epreuves, participants),
                     parLeWriterDeQt(lieu, epreuves, participants));
        }
    }

    void coupeVide()
    {
        // Four-space indentation, self-closed empty elements and no line break after the closing
        // root tag.
        const QByteArray attendu = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                   "<CoupeDesOrviks Version=\"1.0.0\">\n"
                                   "    <ENTETE Lieu=\"\" Participants=\"0\"/>\n"
                                   "    <EPREUVES>\n"
                                   "        <EPREUVE1 EpreuveTerminee=\"0\"/>\n"
                                   "        <EPREUVE2 EpreuveTerminee=\"0\"/>\n"
                                   "        <EPREUVE3 EpreuveTerminee=\"0\"/>\n"
                                   "        <EPREUVE4 EpreuveTerminee=\"0\"/>\n"
                                   "        <EPREUVE5 EpreuveTerminee=\"0\"/>\n"
                                   "    </EPREUVES>\n"
                                   "    <PARTICIPANTS/>\n"
                                   "</CoupeDesOrviks>";
        // epreuvesVides supplies the events with no series.
        QCOMPARE(xmlCoupe(QString(), epreuvesVides(), {}), attendu);
        // Five events even when given none, or the competitors would be unreadable.
        QCOMPARE(xmlCoupe(QString(), {}, {}), attendu);
    }

    void memesOctetsQueLeCodecLatin1()
    {
        // Tab, LF and CR, then every character from U+0020 to U+00FF, so the codec never meets a
        // character it cannot encode.
        QString latin1 = QStringLiteral("\t\n\r");
        for (ushort u = 0x20; u <= 0xff; ++u)
            latin1 += QChar(u);
        QVector<Epreuve> epreuves = epreuvesCompletes();
        for (Epreuve &epreuve : epreuves) {
            for (Serie &serie : epreuve.series) {
                for (Evaluation &e : serie.evaluations)
                    e.Club = e.Nom = e.Prenom = latin1;
            }
        }
        // A competitor whose Nom, Club and Moteur hold the whole range, plus a padded Prenom that
        // must come out simplified.
        Participant p = participant(4, latin1, QStringLiteral("  \u00c9lise  "));
        p.Moteur = p.Club = latin1;
        p.Frequence1 = QStringLiteral("35.010");
        p.Freq24GHz = true;
        // The second participant keeps default fields, so empty attributes are compared too.
        const QByteArray octets = xmlCoupe(latin1, epreuves, {p, participant(5, "N", "P")});

        // erreur starts true, so the check below shows that the rewrite cleared it.
        bool erreur = true;
        QCOMPARE(reecritParLeCodecLatin1(octets, erreur), octets);
        QVERIFY(!erreur);
    }

    void cheminsDesFichiers_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QDateTime>("moment");
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("sauvegarde");
        // Both moments have single-digit parts, to test zero padding in backup names.
        const QDateTime apresMidi(QDate(2022, 6, 12), QTime(14, 3, 59));
        const QDateTime matin(QDate(2023, 1, 2), QTime(9, 5, 7));
        QTest::newRow("points dans le nom, autre dossier")
            << "/ailleurs/Coupe.2022.xml" << apresMidi << "/d/Coupe.xml"
            << "/d/Backup/Coupe 2022_06_12 14_03_59.xml";
        QTest::newRow("nom seul") << "Coupe" << apresMidi << "/d/Coupe.xml"
                                  << "/d/Backup/Coupe 2022_06_12 14_03_59.xml";
        QTest::newRow("suffixe en capitales, espaces, heure du matin")
            << "/x/y/Ma coupe.XML" << matin << "/d/Ma coupe.xml"
            << "/d/Backup/Ma coupe 2023_01_02 09_05_07.xml";
        QTest::newRow("dossier relatif") << "sous/Finale.xml" << matin << "/d/Finale.xml"
                                         << "/d/Backup/Finale 2023_01_02 09_05_07.xml";
    }

    void cheminsDesFichiers()
    {
        QFETCH(QString, nom);
        QFETCH(QDateTime, moment);
        QFETCH(QString, fichier);
        QFETCH(QString, sauvegarde);
        // Only the base of the name counts: its folder is ignored, everything from its first dot
        // is dropped, and .xml is added in lower case. The backup goes to Backup under the given
        // folder, with the moment appended as yyyy_MM_dd HH_mm_ss.
        QCOMPARE(cheminFichierCoupe(QStringLiteral("/d"), nom), fichier);
        QCOMPARE(cheminSauvegardeCoupe(QStringLiteral("/d"), nom, moment), sauvegarde);
    }

    void nomAutomatique_data()
    {
        QTest::addColumn<QStringList>("existants");
        QTest::addColumn<QString>("attendu");
        // The automatic name is "Coupe" followed by the date as yyyy_MM_dd. When that file exists,
        // " (2)", " (3)" and so on are tried in turn.
        QTest::newRow("dossier vide") << QStringList() << "Coupe 2022_06_12";
        QTest::newRow("autre jour") << QStringList{"Coupe 2022_06_11.xml"} << "Coupe 2022_06_12";
        QTest::newRow("déjà pris") << QStringList{"Coupe 2022_06_12.xml"}
                                   << "Coupe 2022_06_12 (2)";
        QTest::newRow("deux pris")
            << QStringList{"Coupe 2022_06_12.xml", "Coupe 2022_06_12 (2).xml"}
            << "Coupe 2022_06_12 (3)";
        // The bare name is tried first, so it is chosen when free even if "(2)" is taken.
        QTest::newRow("seul le second pris")
            << QStringList{"Coupe 2022_06_12 (2).xml"} << "Coupe 2022_06_12";
        // A file of the same name under Backup does not count as taken.
        QTest::newRow("sauvegarde seulement")
            << QStringList{"Backup/Coupe 2022_06_12.xml"} << "Coupe 2022_06_12";
    }

    void nomAutomatique()
    {
        QFETCH(QStringList, existants);
        QFETCH(QString, attendu);
        QTemporaryDir dossier;
        // The Backup folder is created first, so that the rows listing a file there can write it.
        QDir().mkpath(dossier.filePath(QStringLiteral("Backup")));
        for (const QString &nom : existants)
            QVERIFY(ecrireFichierAtomique(dossier.filePath(nom), "<x/>"));
        // A fixed date is passed, so the expected names do not depend on the day the test runs.
        QCOMPARE(nomCoupeAutomatique(dossier.path(), QDate(2022, 6, 12)), attendu);
    }

    void lectureDeLaStructure_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("attendu");
        // The root is named C: these rows show that the reader does not check the root name.
        const QByteArray entete = "<C><ENTETE Lieu=\"L\" Participants=\"1\"/>";
        const auto epreuve = [](int n, const QByteArray &contenu) {
            const QByteArray nom = "EPREUVE" + QByteArray::number(n);
            return "<" + nom + ">" + contenu + "</" + nom + ">";
        };
        const auto serie = [](const QByteArray &orviks) {
            QByteArray s = "<SERIE SerieTerminee=\"0\">";
            for (const QByteArray &o : orviks.split(','))
                s += "<PARTICIPANT Orvik=\"" + o + "\"><EVALUATION/></PARTICIPANT>";
            return s + "</SERIE>";
        };
        // A competitor list after the events, with Orvik 9, appears as the last field of the
        // summary whenever the reader gets that far.
        const QByteArray participants = "<PARTICIPANTS><PARTICIPANT Orvik=\"9\"/></PARTICIPANTS>";

        // Even a document with nothing in it reads as Lu and clears the witness: place, series and
        // participants alike.
        QTest::newRow("racine seule") << QByteArray("<CoupeDesOrviks Version=\"1.0.0\"/>")
                                      << "||||||";
        QTest::newRow("autre document")
            << QByteArray("<?xml version=\"1.0\"?><html><body><p>ENTETE</p></body></html>")
            << "||||||";
        // Without ENTETE the events and participants are ignored, although the document is well
        // formed.
        QTest::newRow("sans ENTETE rien n'est lu")
            << "<C>" + epreuve(1, serie("1")) + epreuve(2, "") + epreuve(3, "") + epreuve(4, "")
                   + epreuve(5, "") + participants + "</C>"
            << "||||||";
        // With EPREUVES absent and events 1 to 5 in order, each event's series and the final
        // competitors are read; "L|1,2;3|4||5|6|9" is place, five event fields and participants.
        QTest::newRow("ordre normal")
            << entete + epreuve(1, serie("1,2") + serie("3")) + epreuve(2, serie("4"))
                   + epreuve(3, "") + epreuve(4, serie("5")) + epreuve(5, serie("6"))
                   + participants + "</C>"
            << "L|1,2;3|4||5|6|9";
        // Events must come in order: after event 1 nothing more is taken, not even participants.
        QTest::newRow("EPREUVE2 avant EPREUVE1: la suite est perdue")
            << entete + epreuve(2, serie("2")) + epreuve(1, serie("1")) + epreuve(3, serie("3"))
                   + epreuve(4, "") + epreuve(5, "") + participants + "</C>"
            << "L|1|||||";
        // A missing event stops reading at the gap, so events 4 and 5 and the participants are
        // lost.
        QTest::newRow("EPREUVE3 absente")
            << entete + epreuve(1, serie("1")) + epreuve(2, serie("2")) + epreuve(4, serie("4"))
                   + epreuve(5, serie("5")) + participants + "</C>"
            << "L|1|2||||";
        // Elements are matched by name, not by place in the tree: SERIE inside <g> still counts,
        // SerieTerminee="2" reads as finished, PARTICIPANT outside SERIE before the last event is
        // ignored, and every PARTICIPANT after event 5 counts, even inside <autres>.
        QTest::newRow("éléments reconnus par leur nom seul")
            << entete + "<PARTICIPANT Orvik=\"8\"/><EPREUVES>"
                   + epreuve(1, "<PARTICIPANT Orvik=\"6\"/><g>" + serie("1") + "</g>"
                                    + "<SERIE SerieTerminee=\"2\"/>")
                   + epreuve(2, "") + epreuve(3, "") + epreuve(4, "") + epreuve(5, "")
                   + "</EPREUVES><autres><PARTICIPANT Orvik=\"11\"/>" + participants
                   + "</autres></C>"
            << "L|1;*|||||11,9";
        // Latin-1 bytes are decoded under the declaration, and the character reference in the
        // place is resolved.
        QTest::newRow("déclaration et lieu en Latin-1")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                          "<C><ENTETE Lieu=\"\xc9t\xe9 &#338;\"/></C>")
            << QStringLiteral("\u00c9t\u00e9 \u0152||||||");
    }

    void lectureDeLaStructure()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, attendu);
        // The witness is filled, so a summary of empty fields shows that the read replaced
        // everything.
        CoupeLue coupe = coupeTemoin();
        QCOMPARE(lireXmlCoupe(xml, coupe), ResultatLecture::Lu);
        QCOMPARE(resume(coupe), attendu);
        // Five events are always left, and none marked finished, since the reader does not read
        // EpreuveTerminee.
        QCOMPARE(coupe.epreuves.size(), NombreEpreuves);
        for (const Epreuve &epreuve : coupe.epreuves)
            QVERIFY(!epreuve.EpreuveTerminee);
    }

    void lectureDesValeurs()
    {
        // ENTETE lacks Participants and events have no EPREUVES wrapper; the values test malformed
        // numbers, repeated and nested EVALUATION elements and a competitor placed directly under
        // the root.
        const QByteArray xml =
            "<C><ENTETE Lieu=\"L\"/>"
            "<EPREUVE1><SERIE><PARTICIPANT Orvik=\"1\" Nom=\"  a  b \" TotalPts=\"x\"/></SERIE>"
            "</EPREUVE1>"
            "<EPREUVE2><SERIE>"
            "<PARTICIPANT Orvik=\"2\"/>"
            "<PARTICIPANT Orvik=\"3\"><EVALUATION Baguettes=\"4\" Pylones=\"9\"/>"
            "<EVALUATION Baguettes=\"8\"/></PARTICIPANT>"
            "<PARTICIPANT Orvik=\"4\"><n><EVALUATION Decollage=\"2\" EtatDeVol=\"abc\"/></n>"
            "</PARTICIPANT>"
            "</SERIE></EPREUVE2><EPREUVE3/><EPREUVE4/><EPREUVE5/>"
            "<PARTICIPANT Orvik=\"5\" Nom=\"  a  b \" Freq24GHz=\"2\" RepasPaye=\"-1\" "
            "Frequence1=\" 35.5 \" Frequence2=\"x\" Frequence3=\"-0\" RepasCdes=\"3.5\"/></C>";
        CoupeLue coupe;
        QCOMPARE(lireXmlCoupe(xml, coupe), ResultatLecture::Lu);
        // Event 1 holds Orvik 1 and event 2 holds 2, 3 and 4. The PARTICIPANT after the events,
        // directly under the root, is the only competitor.
        QCOMPARE(resume(coupe), QStringLiteral("L|1|2,3,4||||5"));

        // Kept without EVALUATION; texts of evaluations are not simplified.
        Evaluation attendue;
        attendue.Orvik = 1;
        attendue.Nom = QStringLiteral("  a  b ");
        // TotalPts "x" leaves the default, and an evaluation's Nom keeps its spaces.
        QVERIFY(coupe.epreuves[0].series[0].evaluations[0] == attendue);
        const QVector<Evaluation> &e2 = coupe.epreuves[1].series[0].evaluations;
        attendue = Evaluation();
        attendue.Orvik = 2;
        QVERIFY(e2[0] == attendue);
        // Only the first EVALUATION counts; missing flags read false, Pylones is not event 2's.
        attendue.Orvik = 3;
        attendue.Baguettes = 4;
        attendue.EtatDeVol = false;
        QVERIFY(e2[1] == attendue);
        attendue = Evaluation();
        attendue.Orvik = 4;
        attendue.Decollage = true;
        attendue.EtatDeVol = false;
        // Decollage "2" reads as true and EtatDeVol "abc" as false, from an EVALUATION nested one
        // level inside <n>.
        QVERIFY(e2[2] == attendue);

        // A participant's Nom is simplified, any nonzero flag including -1 reads true, Frequence1
        // is trimmed, and "x", "-0" and a non-integer RepasCdes keep their defaults.
        Participant p;
        p.Orvik = 5;
        p.Nom = QStringLiteral("a b");
        p.Freq24GHz = p.RepasPaye = true;
        p.Frequence1 = QStringLiteral("35.5");
        QVERIFY(coupe.participants[0] == p);
    }

    // The writer's own declaration lets the reader decode as it parses; any other document is
    // decoded whole first. Both read ISO 8859-1, whatever is declared.
    void memeLectureQuelleQueSoitLaDeclaration_data()
    {
        QTest::addColumn<QByteArray>("corps");
        QTest::addColumn<bool>("lu");
        // Every character from U+0020 to U+00FF.
        QString latin1;
        for (ushort u = 0x20; u <= 0xff; ++u)
            latin1 += QChar(u);
        QVector<Epreuve> epreuves = epreuvesCompletes();
        QVector<Participant> participants;
        // Far more than the reader's buffer, so that characters fall across its refills.
        for (int i = 0; i < 300; ++i) {
            // Slices of different lengths move the character boundaries from one participant to
            // the next.
            Participant p = participant(i, latin1.mid(i % 200), latin1.left(i % 90));
            // Characters beyond Latin-1 in Club, so the body also holds character references.
            p.Club = QStringLiteral("\u0152 %1 \u20ac").arg(i);
            participants << p;
        }
        const QByteArray complet = xmlCoupe(latin1, epreuves, participants);
        // Only the body is kept; each declaration is put back in front of it by the test slot.
        const int finDeclaration = complet.indexOf("?>") + 2;
        const QByteArray corps = complet.mid(finDeclaration);
        QVERIFY(corps.contains("\xe9") && corps.contains("&#338;"));
        QTest::newRow("coupe entière") << corps << true;
        // Cut to two thirds, the body must be refused under every declaration.
        QTest::newRow("coupée") << corps.left(corps.size() * 2 / 3) << false;
        // Raw bytes above 0x7F under no declaration, to show how each declaration decodes them.
        QTest::newRow("octets bruts hors ASCII")
            << QByteArray("<C><ENTETE Lieu=\"\x80\x9f\xa0\xc3\xa9\xff\"/></C>") << true;
    }

    void memeLectureQuelleQueSoitLaDeclaration()
    {
        QFETCH(QByteArray, corps);
        QFETCH(bool, lu);
        // The writer's own declaration, the same with single quotes, a UTF-8 one, and none.
        const QByteArray declarations[] = {
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>",
            "<?xml version='1.0' encoding='ISO-8859-1'?>",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
            "",
        };
        // The reference is read with the writer's declaration; the loop repeats it, so a read that
        // changes with the declaration shows up.
        CoupeLue reference = coupeTemoin();
        QCOMPARE(lireXmlCoupe(declarations[0] + corps, reference),
                 lu ? ResultatLecture::Lu : ResultatLecture::Endommage);
        for (const QByteArray &declaration : declarations) {
            CoupeLue coupe = coupeTemoin();
            QCOMPARE(lireXmlCoupe(declaration + corps, coupe),
                     lu ? ResultatLecture::Lu : ResultatLecture::Endommage);
            // When every read is refused, both keep the witness and still compare equal.
            QVERIFY2(memeCoupe(coupe, reference), declaration.constData());
        }
        // The raw-bytes row is read one byte per character as Latin-1, even under the UTF-8
        // declaration.
        if (corps.startsWith("<C>"))
            QCOMPARE(reference.lieu, QString::fromLatin1("\x80\x9f\xa0\xc3\xa9\xff"));
    }

    // The reader follows the writer's order of attributes but must not depend on it.
    void attributsDansNImporteQuelOrdre()
    {
        QVector<Participant> participants;
        for (int i = 1; i <= 3; ++i) {
            Participant p = participant(i, QStringLiteral("Nom%1").arg(i), "P");
            p.Serie = i;
            p.Frequence1 = QStringLiteral("35.010");
            p.Frequence2Active = p.RepasPaye = true;
            p.Moteur = QStringLiteral("M");
            participants << p;
        }
        // Latin-1 only: the codec of Qt's writer stops at the first character beyond it.
        QVector<Epreuve> epreuves = epreuvesCompletes();
        for (Epreuve &epreuve : epreuves)
            for (Serie &serie : epreuve.series)
                for (Evaluation &e : serie.evaluations)
                    e.Club = e.Nom = e.Prenom = QStringLiteral("\u00c9t\u00e9 %1").arg(e.Orvik);
        const QByteArray ecrit = xmlCoupe(QStringLiteral("L"), epreuves, participants);
        // The same document with every element's attributes in reverse order.
        QBuffer tampon;
        tampon.open(QIODevice::WriteOnly);
        QXmlStreamWriter ecrivain(&tampon);
        // Declares ISO 8859-1 by name.
        ecrivain.setCodec("ISO 8859-1");
        QXmlStreamReader lecteur(ecrit);
        while (!lecteur.atEnd()) {
            lecteur.readNext();
            if (lecteur.isStartDocument()) {
                ecrivain.writeStartDocument();
            } else if (lecteur.isStartElement()) {
                ecrivain.writeStartElement(lecteur.name().toString());
                const QXmlStreamAttributes attributs = lecteur.attributes();
                // Writes each element's attributes from last to first.
                for (int i = attributs.size() - 1; i >= 0; --i)
                    ecrivain.writeAttribute(attributs.at(i));
            } else if (lecteur.isEndElement()) {
                ecrivain.writeEndElement();
            }
        }
        QVERIFY(!lecteur.hasError());
        // AdresseMail and Moteur were the last two attributes written for a competitor, so seeing
        // them first proves the reversal.
        QVERIFY(tampon.data().contains("<PARTICIPANT AdresseMail=\"\" Moteur=\"M\""));

        CoupeLue dansLOrdre, alEnvers;
        QCOMPARE(lireXmlCoupe(ecrit, dansLOrdre), ResultatLecture::Lu);
        QCOMPARE(lireXmlCoupe(tampon.data(), alEnvers), ResultatLecture::Lu);
        // Both documents must give the same cup even though every attribute moved.
        QVERIFY(memeCoupe(alEnvers, dansLOrdre));
        QCOMPARE(dansLOrdre.participants.size(), 3);
        // Guards against both reads being empty: the third competitor and the five series of event
        // 5 must be there.
        QVERIFY(dansLOrdre.participants.at(2).RepasPaye);
        QCOMPARE(dansLOrdre.epreuves.at(4).series.size(), 5);
    }

    void fichierEndommageRefuse_data()
    {
        QTest::addColumn<QByteArray>("octets");
        // Two competitors, so the cuts below can fall between or inside them.
        const QByteArray complet = xmlCoupe(QStringLiteral("L"), epreuvesCompletes(),
                                            {participant(1, "A", "B"), participant(2, "C", "D")});
        QTest::newRow("coupé au milieu") << complet.left(complet.size() / 2);
        QTest::newRow("coupé avant la fin de la racine") << complet.left(complet.size() - 1);
        // Cut 20 bytes into the last PARTICIPANT start tag.
        QTest::newRow("coupé dans les participants")
            << complet.left(complet.lastIndexOf("<PARTICIPANT ") + 20);
        QTest::newRow("vide") << QByteArray();
        QTest::newRow("déchets") << QByteArray("\x01\x02 pas du XML \xff");
        // Anything after the root element makes the document refused.
        QTest::newRow("contenu après la racine") << complet + "<x/>";
        QTest::newRow("balises croisées")
            << QByteArray(complet).replace("</SERIE>", "</SERI>");
    }

    void fichierEndommageRefuse()
    {
        QFETCH(QByteArray, octets);
        // A refused read must leave the destination exactly as the witness.
        const CoupeLue temoin = coupeTemoin();
        CoupeLue coupe = temoin;
        QCOMPARE(lireXmlCoupe(octets, coupe), ResultatLecture::Endommage);
        QVERIFY(memeCoupe(coupe, temoin));

        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Coupe.xml"));
        // The same bytes written to disk must be refused through the file path as well.
        QVERIFY(ecrireFichierAtomique(chemin, octets));
        QCOMPARE(lireFichierCoupe(chemin, coupe), ResultatLecture::Endommage);
        QVERIFY(memeCoupe(coupe, temoin));
    }

    void fichierInaccessible_data()
    {
        QTest::addColumn<QString>("nom");
        QTest::newRow("absent") << "absent.xml";
        QTest::newRow("dossier") << "un dossier.xml";
    }

    void fichierInaccessible()
    {
        QFETCH(QString, nom);
        QTemporaryDir dossier;
        // The directory exists in both rows, so "un dossier.xml" names a folder, and "absent.xml"
        // is never created.
        QVERIFY(QDir(dossier.path()).mkdir(QStringLiteral("un dossier.xml")));
        const QString chemin = dossier.filePath(nom);
        const CoupeLue temoin = coupeTemoin();
        CoupeLue coupe = temoin;
        // Declares the debug message the read is expected to print, with the path in quotes.
        QTest::ignoreMessage(QtDebugMsg,
                             qPrintable(QStringLiteral("fichier inaccessible \"%1\"").arg(chemin)));
        QCOMPARE(lireFichierCoupe(chemin, coupe), ResultatLecture::Inaccessible);
        QVERIFY(memeCoupe(coupe, temoin));
    }

    void lireEntete_data()
    {
        QTest::addColumn<QByteArray>("contenu");
        QTest::addColumn<bool>("lu");
        QTest::addColumn<QString>("lieu");
        QTest::addColumn<QString>("participants");
        // Both competitors give the Participants count "2".
        const QVector<Participant> deux{participant(1, "A", "B"), participant(2, "C", "D")};
        // lireEnteteXml returns the raw attribute text: &quot; stays as written, and decoding is
        // left to texteEntete.
        QTest::newRow("guillemets gardés tels qu'écrits")
            << xmlCoupe(QStringLiteral("Le \"Pr\u00e9\""), epreuvesCompletes(), deux) << true
            << QStringLiteral("Le &quot;Pr\u00e9&quot;") << "2";
        QTest::newRow("lieu vide") << xmlCoupe(QString(), epreuvesVides(), {}) << true << ""
                                   << "0";
        // Characters beyond Latin-1 come back as the references the writer put in.
        QTest::newRow("hors Latin-1")
            << xmlCoupe(QStringLiteral("\u0152 \u2019"), epreuvesVides(), deux) << true
            << "&#338; &#8217;" << "2";
        // Lieu and Participants on the root instead of ENTETE are not accepted.
        QTest::newRow("sans entête")
            << QByteArray("<CoupeDesOrviks Lieu=\"x\" Participants=\"1\"/>") << false << ""
            << "";
        QTest::newRow("entête sans attributs") << QByteArray("<C><ENTETE/></C>") << false << ""
                                               << "";
        // Lieu must come before Participants.
        QTest::newRow("attributs inversés")
            << QByteArray("<C><ENTETE Participants=\"3\" Lieu=\"x\"/></C>") << false << "" << "";
        // An ENTETE start tag that is neither self-closed nor ended is refused.
        QTest::newRow("entête jamais fermé")
            << QByteArray("<C><ENTETE Lieu=\"x\" Participants=\"3\">") << false << "" << "";
        // A null content means no file is written.
        QTest::newRow("fichier absent") << QByteArray() << false << "" << "";
        // Attribute-like text inside the place must not be taken as the Participants attribute.
        QTest::newRow("lieu contenant Participants=")
            << xmlCoupe(QStringLiteral("Salle Participants=12"), epreuvesVides(), deux) << true
            << "Salle Participants=12" << "2";
        QTest::newRow("lieu contenant Participants=\"9\"/>")
            << xmlCoupe(QStringLiteral("Participants=\"9\"/>"), epreuvesVides(), deux) << true
            << "Participants=&quot;9&quot;/&gt;" << "2";
        QTest::newRow("lieu contenant Lieu=")
            << xmlCoupe(QStringLiteral("Lieu=x"), epreuvesVides(), {}) << true << "Lieu=x" << "0";
        // Apostrophes and white space around = are accepted. The value is returned undecoded, but
        // the Latin-1 byte reads as é.
        QTest::newRow("apostrophes et blancs autour de =")
            << QByteArray("<C><ENTETE\n Lieu = 'Pr\xe9 \"A\"'\tParticipants='3' /></C>") << true
            << QStringLiteral("Pr\u00e9 \"A\"") << "3";
        // An unrelated attribute before Lieu is skipped.
        QTest::newRow("autre attribut avant")
            << QByteArray("<C><ENTETE Version=\"2\" Lieu=\"x\" Participants=\"3\"/></C>") << true
            << "x" << "3";
        // Participants on another element does not count.
        QTest::newRow("participants absent de l'entête")
            << QByteArray("<C><ENTETE Lieu=\"x\"/><P Participants=\"3\"/></C>") << false << ""
            << "";
        // A quote never closed swallows the rest, and the header is refused.
        QTest::newRow("guillemet jamais fermé")
            << QByteArray("<C><ENTETE Lieu=\"x Participants=\"3\"/></C>") << false << "" << "";
    }

    void lireEntete()
    {
        QFETCH(QByteArray, contenu);
        QFETCH(bool, lu);
        QFETCH(QString, lieu);
        QFETCH(QString, participants);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("Coupe.xml"));
        // Only the "fichier absent" row has null content, so its path never exists.
        if (!contenu.isNull())
            QVERIFY(ecrireFichierAtomique(chemin, contenu));
        QString lieuLu, participantsLus;
        // The values are compared only on success.
        QCOMPARE(lireEnteteXml(chemin, lieuLu, participantsLus), lu);
        if (lu) {
            QCOMPARE(lieuLu, lieu);
            QCOMPARE(participantsLus, participants);
        }
    }

    void texteEnteteDecode_data()
    {
        QTest::addColumn<QString>("brut");
        QTest::addColumn<QString>("affiche");
        QTest::newRow("sans entité") << "Saint-Oriel" << "Saint-Oriel";
        QTest::newRow("entités prédéfinies")
            << "&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;" << "<a> & \"b\" 'c'";
        QTest::newRow("référence décimale") << "&#338;uvre d&#8217;&#233;t&#233;"
                                              << QStringLiteral("\u0152uvre d\u2019\u00e9t\u00e9");
        QTest::newRow("référence hexadécimale") << "&#x152;&#x2019;&#xE9;&#xe9;"
                                                  << QStringLiteral("\u0152\u2019\u00e9\u00e9");
        // References above U+FFFF, in decimal or hexadecimal, become a surrogate pair.
        QTest::newRow("hors du plan de base") << "&#119070;&#x1D11E;"
                                              << QStringLiteral("\U0001D11E\U0001D11E");
        QTest::newRow("fin de ligne écrite par le writer") << "a&#10;b&#9;c" << "a\nb\tc";
        // Output is not scanned again, so "&amp;lt;" gives "&lt;" and not "<".
        QTest::newRow("décodé une seule fois") << "&amp;lt; &amp;#338;" << "&lt; &#338;";
        // An unknown name, empty or bad digits, an uppercase X, a negative number or a missing
        // semicolon leave the text exactly as typed.
        const QString malFormees =
            QStringLiteral("&nbsp; &#; &#x; &#12a; &#X41; &amp & ; &#-5; &#x41");
        QTest::newRow("entités inconnues ou mal formées laissées") << malFormees << malFormees;
        // References to characters XML forbids, or beyond U+10FFFF, are left as typed rather than
        // decoded.
        QTest::newRow("caractères interdits en XML laissés")
            << "&#0;&#1;&#xD800;&#xFFFE;&#1114112;&#99999999999999;"
            << "&#0;&#1;&#xD800;&#xFFFE;&#1114112;&#99999999999999;";
        // A lone ampersand at the end of the text is kept.
        QTest::newRow("esperluette seule en fin") << "A&" << "A&";
    }

    void texteEnteteDecode()
    {
        QFETCH(QString, brut);
        QFETCH(QString, affiche);
        QCOMPARE(texteEntete(brut), affiche);
    }

    void tri_data()
    {
        QTest::addColumn<bool>("parOrvik");
        QTest::addColumn<QStringList>("avant");
        QTest::addColumn<QStringList>("apres");
        // Equal Orvik numbers keep their order of arrival: 3:b before 3:a and 1:a before 1:d.
        QTest::newRow("Orvik, égalités dans l'ordre d'arrivée")
            << true << QStringList{"3:b:x:a", "1:a:y:b", "3:a:z:c", "2:c:w:d", "1:d:v:e"}
            << QStringList{"1:a:y:b", "1:d:v:e", "2:c:w:d", "3:b:x:a", "3:a:z:c"};
        // Plain code-unit order: capitals before small letters, accented letters after z.
        QTest::newRow("Nom puis Prénom")
            << false
            << QStringList{"1:dupont:Anne:a", "2:Dupont:Jean:b", "3:\u00c9mile:Zo\u00e9:c",
                           "4:Durand:Paul:d", "5:Dupont:Jean:e",  "6:Dupont:Anne:f",
                           "7:Zola:\u00c9mile:g", "8:Zola:Eve:h"}
            << QStringList{"6:Dupont:Anne:f", "2:Dupont:Jean:b", "5:Dupont:Jean:e",
                           "4:Durand:Paul:d", "8:Zola:Eve:h",    "7:Zola:\u00c9mile:g",
                           "1:dupont:Anne:a", "3:\u00c9mile:Zo\u00e9:c"};
        // Enough elements for an unstable sort to show.
        for (bool parOrvik : {true, false}) {
            // Three buckets, one per name group, concatenated below in the expected sorted order.
            QStringList avant, apres[3];
            const QStringList noms{"B", "A", "C"};
            // Maps group to the sorted rank of its name: group 0 is "B" (rank 1), group 1 is "A"
            // (rank 0) and group 2 is "C" (rank 2).
            const int rangDuNom[] = {1, 0, 2};
            for (int i = 0; i < 60; ++i) {
                // Interleaves the groups irregularly: i=0 to 5 gives groups 0, 2, 1, 0, 0, 2.
                const int groupe = (i * 5 + i / 4) % 3;
                // Orvik equals the group and every Prenom is "P", so groups are full of ties. Club
                // carries i, so the order within each group shows.
                const QString ligne =
                    QStringLiteral("%1:%2:P:%3").arg(groupe).arg(noms[groupe]).arg(i);
                avant << ligne;
                // Each bucket receives its lines in arrival order, which is what a stable sort
                // must keep.
                apres[parOrvik ? groupe : rangDuNom[groupe]] << ligne;
            }
            QTest::newRow(parOrvik ? "nombreuses égalités d'Orvik"
                                   : "nombreuses égalités de nom")
                << parOrvik << avant << apres[0] + apres[1] + apres[2];
        }
    }

    void tri()
    {
        QFETCH(bool, parOrvik);
        QFETCH(QStringList, avant);
        QFETCH(QStringList, apres);
        // Sorting works only on Orvik, Nom and Prenom, so the descriptions carry all the fields it
        // reads.
        QVector<Participant> participants = depuisDescriptions(avant);
        // Sorts in place; the descriptions after sorting give the resulting order.
        trierParticipants(participants,
                          parOrvik ? TriParticipants::ParOrvik : TriParticipants::ParNom);
        QCOMPARE(decrits(participants), apres);
    }
};

ORVIK_TEST_MAIN_CORE(TestFichierCoupe)
#include "test_fichier_coupe.moc"
