/*
 * Builds the text sent each second. seconde chooses a builder from the current event, and each
 * builder joins fragments (trameEpreuve1, trameEpreuve2a5, trameSeries, trameCoupe) written
 * through Champs, which puts ';' after every field. The cup state is only read. The
 * acknowledgement lists come in as parameters, and the returned Seconde says which queued answer
 * and which judges' lists the text carries.
 */
#include "trames_udp.h"

namespace TramesUdp {
namespace {
// Appends one field and its separator. A ";" inside a text would end its field early and shift
// every later one for the receiver: texts travel with "," in its place.
struct Champs {
    // Writes straight into the caller's string.
    QString &texte;
    Champs &operator<<(const QString &champ)
    {
        // The copy lets a const field be altered: "Club; Nord" goes out as "Club, Nord;".
        texte += QString(champ).replace(QLatin1Char(';'), QLatin1Char(','));
        texte += QLatin1Char(';');
        return *this;
    }
    Champs &operator<<(int nombre) { return *this << QString::number(nombre); }
    // Flags go out as "1" or "0".
    Champs &operator<<(bool drapeau) { return *this << QString(drapeau ? QLatin1Char('1') : QLatin1Char('0')); }
    Champs &operator<<(const char *balise) { return *this << QString::fromLatin1(balise); }
};

// For example, balise("</", 3) gives "</3>".
QString balise(const char *avant, int numero) { return QString::fromLatin1(avant) + QString::number(numero) + QLatin1Char('>'); }
}  // namespace

QList<int> jugesEnAttente(const std::array<bool, NombreJuges> &coches, const QList<int> &seriesAcquittees)
{
    QList<int> enAttente;
    // Judges are listed in index order, skipping any already acknowledged.
    for (int j = 0; j < NombreJuges; ++j)
        if (coches[size_t(j)] && !seriesAcquittees.contains(j))
            enAttente << j;
    return enAttente;
}

QString trameEpreuve1(const QVector<Epreuve> &epreuves, const QList<int> &enAttente, QList<int> *envoyes)
{
    QString trame;
    Champs c{trame};
    c << "<EPREUVE1>";
    const QVector<Serie> aucune;
    // With no events, only the opening and closing tags are written.
    const QVector<Serie> &series = epreuves.isEmpty() ? aucune : epreuves.at(0).series;
    for (int j : enAttente) {
        // break, not continue: with 4 series and judges {2, 5, 6} pending, only judge 2 is listed.
        if (j < 0 || j >= series.size())
            break;
        // Judge j's block is tagged j + 1 and carries the pilots of series j.
        c << balise("<", j + 1);
        for (const Evaluation &ev : series.at(j).evaluations)
            c << ev.Orvik << ev.Nom << ev.Prenom;
        c << balise("</", j + 1);
        if (envoyes)
            *envoyes << j;
    }
    c << "</EPREUVE1>";
    return trame;
}

QString trameEpreuve2a5(const Entree &entree)
{
    const EtatCompetition &e = *entree.competition;
    // Event 1 (index 0) or an unknown event gives no flight frame.
    if (e.epreuveCourante < 1 || e.epreuveCourante >= e.epreuves.size())
        return {};
    const Epreuve &epreuve = e.epreuves.at(e.epreuveCourante);
    if (epreuve.series.isEmpty() || e.serieCourante < 0 || e.serieCourante >= epreuve.series.size())
        return {};
    QString trame;
    Champs c{trame};
    // The series number is sent counted from 1, and each time label is cut to its last 5
    // characters.
    c << "<EPREUVE>" << e.epreuveCourante << e.serieCourante + 1 << entree.chronoEnPause << entree.startCoche
      << entree.ecoule.right(5) << entree.restant.right(5);
    for (const Evaluation &ev : epreuve.series.at(e.serieCourante).evaluations)
        c << ev.Nom << ev.Prenom << ev.Orvik << ev.TotalPts << ev.Decollage << ev.TouchAndGo << ev.Baguettes
          << ev.Pylones << ev.Coupes << ev.LimboEnVol << ev.LimboEnLooping;
    c << "</EPREUVE>";
    return trame;
}

QString trameSeries(const Entree &entree)
{
    const EtatCompetition &e = *entree.competition;
    // serieCourante is sent as is, counted from 0, unlike the flight frame.
    if (e.epreuveCourante < 0 || e.serieCourante < 0 || e.epreuveCourante >= e.epreuves.size())
        return {};
    const QVector<Serie> &series = e.epreuves.at(e.epreuveCourante).series;
    if (series.isEmpty())
        return {};
    QString trame;
    Champs c{trame};
    c << "<SERIES>" << e.epreuveCourante << e.serieCourante << e.decollageDonne << entree.ecoule << entree.restant;
    for (int s = 0; s < series.size(); ++s) {
        // Each series block is tagged with its 0-based index and carries the event number and the
        // done flag.
        c << balise("<", s) << e.epreuveCourante << series.at(s).SerieTerminee;
        for (const Evaluation &ev : series.at(s).evaluations)
            c << ev.Orvik << ev.Nom << ev.Prenom << ev.Club << ev.TotalPts << ev.EtatDeVol;
        c << balise("</", s);
    }
    c << "</SERIES>";
    return trame;
}

QString trameCoupe(const QString &lieu, const QVector<ClassementGeneral> &classement)
{
    if (classement.isEmpty())
        return {};
    QString trame;
    Champs c{trame};
    c << "<COUPE>" << lieu;
    for (const ClassementGeneral &ligne : classement)
        c << ligne.Orvik << ligne.TotalPts << ligne.Classement << ligne.Nom << ligne.Prenom;
    c << "</COUPE>";
    return trame;
}

Seconde secondeEpreuve1(const Entree &entree, const QList<int> &seriesAcquittees,
                        const QStringList &acquittementsNotations)
{
    Seconde s;
    const QString series = trameSeries(entree);
    if (series.isEmpty())
        return s;
    // A queued answer takes the place of the judges' lists, so jugesEnvoyes stays empty and no
    // button blinks.
    if (!acquittementsNotations.isEmpty()) {
        // One answer a second, and no list that second.
        s.reponse = acquittementsNotations.first();
        s.trame = s.reponse + series;
        return s;
    }
    s.trame = trameEpreuve1(entree.competition->epreuves, jugesEnAttente(entree.jugesCoches, seriesAcquittees),
                            &s.jugesEnvoyes)
              + series;
    return s;
}

Seconde secondeEpreuve2a5(const Entree &entree)
{
    Seconde s;
    const QString vol = trameEpreuve2a5(entree);
    // The series frame is built only when a flight frame exists.
    const QString series = vol.isEmpty() ? QString() : trameSeries(entree);
    if (!series.isEmpty())
        s.trame = vol + series;
    return s;
}

Seconde secondeCoupe(const Entree &entree)
{
    Seconde s;
    s.trame = trameCoupe(entree.competition->lieuCourse, entree.competition->classementGeneral);
    return s;
}

Seconde seconde(const Entree &entree, const QList<int> &seriesAcquittees, const QStringList &acquittementsNotations)
{
    const EtatCompetition &e = *entree.competition;
    // Event index 0 is event 1 and positive indexes are flights. A negative index gives the cup
    // only when no series is current, and nothing otherwise.
    if (e.epreuveCourante == 0)
        return secondeEpreuve1(entree, seriesAcquittees, acquittementsNotations);
    if (e.epreuveCourante > 0)
        return secondeEpreuve2a5(entree);
    if (e.serieCourante < 0)
        return secondeCoupe(entree);
    return {};
}

}  // namespace TramesUdp
