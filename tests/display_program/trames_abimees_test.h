#pragma once
// Malformed datagrams made from real ones of the program's frame builders: a field missing or
// added, a number that is not one, an index out of range, a frame cut or glued to more. Not one
// of them may change what the display program shows.
#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <functional>

struct TrameAbimee {
    QString nom;
    QByteArray octets;
};

namespace TramesAbimeesTest {
inline QStringList champs(const QByteArray &trame)
{
    QStringList c = QString::fromUtf8(trame).split(QLatin1Char(';'));
    c.removeLast();  // what follows the last ";"
    return c;
}
inline QByteArray trame(const QStringList &c) { return (c.join(QLatin1Char(';')) + QLatin1Char(';')).toUtf8(); }
}  // namespace TramesAbimeesTest

// `vol`: a flight datagram whose current series is not the first, of at least three series of two
// competitors or more; `epreuve1`: an event-1 datagram carrying judge 1's list; `coupe`: a cup frame
// of at least two rows.
inline QVector<TrameAbimee> tramesAbimees(const QByteArray &vol, const QByteArray &epreuve1, const QByteArray &coupe)
{
    using namespace TramesAbimeesTest;
    QVector<TrameAbimee> t;
    auto changer = [&](const QString &nom, const QByteArray &base, const std::function<void(QStringList &, int)> &f) {
        QStringList c = champs(base);
        f(c, int(c.indexOf(QStringLiteral("<SERIES>"))));
        t.append({nom, trame(c)});
    };
    // Flight frame: "<EPREUVE>", 6 header fields, records of 11 (name, first name, number, points…).
    changer(QStringLiteral("vol : champ d'en-tête manquant"), vol, [](QStringList &c, int) { c.removeAt(3); });
    changer(QStringLiteral("vol : champ d'en-tête en plus"), vol, [](QStringList &c, int) { c.insert(5, QStringLiteral("00:00")); });
    changer(QStringLiteral("vol : champ de compétiteur manquant"), vol, [](QStringList &c, int) { c.removeAt(7 + 11 + 4); });
    changer(QStringLiteral("vol : champ de compétiteur en plus"), vol, [](QStringList &c, int) { c.insert(7 + 1, QStringLiteral("Jr")); });
    changer(QStringLiteral("vol : points qui ne sont pas un nombre"), vol, [](QStringList &c, int) { c[7 + 3] = QStringLiteral("12a"); });
    changer(QStringLiteral("vol : nombre avec un signe +"), vol, [](QStringList &c, int) { c[7 + 5] = QStringLiteral("+3"); });
    changer(QStringLiteral("vol : épreuve 10"), vol, [](QStringList &c, int) { c[1] = QStringLiteral("9"); });
    changer(QStringLiteral("vol : chronomètre dans un état inconnu"), vol, [](QStringList &c, int) { c[3] = QStringLiteral("7"); });
    changer(QStringLiteral("vol : autre série que celle des séries"), vol, [](QStringList &c, int) { c[2] = QStringLiteral("1"); });
    changer(QStringLiteral("vol : un compétiteur de moins"), vol, [](QStringList &c, int) {
        for (int k = 0; k < 11; ++k)
            c.removeAt(7);
    });
    // Series frame: "<SERIES>", 5 header fields, then "<0>", event, finished, records of 6.
    changer(QStringLiteral("séries : épreuve 10"), vol, [](QStringList &c, int s) { c[s + 1] = QStringLiteral("9"); });
    changer(QStringLiteral("séries : épreuve négative"), vol, [](QStringList &c, int s) { c[s + 1] = QStringLiteral("-1"); });
    changer(QStringLiteral("séries : série courante au-delà des séries"), vol, [](QStringList &c, int s) { c[s + 2] = QStringLiteral("99"); });
    changer(QStringLiteral("séries : série courante qui n'est pas un nombre"), vol, [](QStringList &c, int s) { c[s + 2] = QStringLiteral("deux"); });
    changer(QStringLiteral("séries : club manquant"), vol, [](QStringList &c, int s) { c.removeAt(s + 9 + 3); });
    changer(QStringLiteral("séries : champ en plus dans un nom"), vol, [](QStringList &c, int s) { c.insert(s + 9 + 2, QStringLiteral("Virgule")); });
    changer(QStringLiteral("séries : état de vol qui n'est pas un drapeau"), vol, [](QStringList &c, int s) { c[s + 9 + 5] = QStringLiteral("oui"); });
    changer(QStringLiteral("séries : série terminée valant 2"), vol, [](QStringList &c, int s) { c[s + 8] = QStringLiteral("2"); });
    changer(QStringLiteral("séries : une série d'une autre épreuve"), vol, [](QStringList &c, int s) { c[s + 7] = QStringLiteral("0"); });
    changer(QStringLiteral("séries : séries dans le désordre"), vol, [](QStringList &c, int) {
        c[c.indexOf(QStringLiteral("<1>"))] = QStringLiteral("<2>");
        c[c.indexOf(QStringLiteral("</1>"))] = QStringLiteral("</2>");
    });
    changer(QStringLiteral("séries : fin manquante"), vol, [](QStringList &c, int) { c.removeLast(); });
    changer(QStringLiteral("séries : champs après la fin"), vol, [](QStringList &c, int) { c << QStringLiteral("<COUPE>"); });
    t.append({QStringLiteral("dernier « ; » manquant"), vol.left(vol.size() - 1)});
    t.append({QStringLiteral("coupée au milieu"), vol.left(vol.size() / 2)});
    {
        QByteArray abime = vol;
        abime.replace(abime.indexOf("</EPREUVE>") - 3, 1, "\xff");
        t.append({QStringLiteral("octets qui ne sont pas de l'UTF-8"), abime});
    }
    // Event-1 frame: "<EPREUVE1>", judges' lists "<j>" (number, name, first name)… "</j>".
    changer(QStringLiteral("épreuve 1 : juge 11"), epreuve1, [](QStringList &c, int) {
        c[1] = QStringLiteral("<11>");
        c[c.indexOf(QStringLiteral("</1>"))] = QStringLiteral("</11>");
    });
    changer(QStringLiteral("épreuve 1 : liste sans prénom"), epreuve1, [](QStringList &c, int) { c.removeAt(4); });
    changer(QStringLiteral("épreuve 1 : réponse sans numéro"), epreuve1, [](QStringList &c, int s) {
        c = c.mid(s);
        c[0] = QStringLiteral("NOTATIONS_ACQ_<SERIES>");
    });
    changer(QStringLiteral("épreuve 1 : réponse séparée des séries"), epreuve1, [](QStringList &c, int s) {
        c = c.mid(s);
        c.prepend(QStringLiteral("NOTATIONS_ACQ_2"));
    });
    // The lists of event 1 before the series of event 3, every series block saying event 3.
    changer(QStringLiteral("épreuve 1 : suivie des séries d'une épreuve de vol"), epreuve1, [](QStringList &c, int s) {
        c[s + 1] = QStringLiteral("2");
        for (int serie = 0, i; (i = c.indexOf(QStringLiteral("<%1>").arg(serie), s)) > 0; ++serie)
            c[i + 1] = QStringLiteral("2");
    });
    // Cup frame: "<COUPE>", venue, rows of 5 (number, points, rank, name, first name).
    changer(QStringLiteral("coupe : lieu coupé en deux"), coupe, [](QStringList &c, int) { c.insert(2, QStringLiteral("Nord")); });
    changer(QStringLiteral("coupe : ligne sans prénom"), coupe, [](QStringList &c, int) { c.removeAt(2 + 5 + 4); });
    changer(QStringLiteral("coupe : rang qui n'en est pas un"), coupe, [](QStringList &c, int) { c[2 + 2] = QStringLiteral("premier"); });
    changer(QStringLiteral("coupe : points qui ne sont pas un nombre"), coupe, [](QStringList &c, int) { c[2 + 1] = QStringLiteral("1.5"); });
    changer(QStringLiteral("coupe : fin manquante"), coupe, [](QStringList &c, int) { c.removeLast(); });
    changer(QStringLiteral("coupe : sans aucune ligne"), coupe, [](QStringList &c, int) { c = QStringList{c.at(0), c.at(1), c.last()}; });
    t.append({QStringLiteral("trame inconnue"), QByteArray("TABLETTE;1;")});
    t.append({QStringLiteral("vide"), QByteArray()});
    return t;
}
