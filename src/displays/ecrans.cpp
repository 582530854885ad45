/*
 * Helpers for the audience screens: the public names of the events, chronometer and font-size
 * arithmetic, shortening of names that do not fit, and the choice of what the preparation screen
 * announces from the state of the competition. preparationAAfficher walks from the current series
 * to the next one, then to the next event, then falls back to the podium, and lignesEpreuveTriees
 * ranks one event across all of its series. Window placement works on a Bureau, whose ecrans and
 * disponibles lists run in parallel with the primary screen first. bureauActuel reads the real
 * screens unless installerBureau has put a Bureau in their place, and that Bureau must stay alive
 * while it is installed.
 */
#include "ecrans.h"
#include "classification/classement.h"
#include "classification/classement_general.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

// Indexed like the events, 0 to 4.
QStringList nomsPublicsEpreuves()
{
    return {QStringLiteral("Jugement esthétique"), QStringLiteral("Cassé de baguettes"),
            QStringLiteral("Pylône racing"), QStringLiteral("Chasse au renard"), QStringLiteral("Limbo")};
}

QString texteChronoEcran(qint64 millisecondes)
{
    // The duration is read as a UTC time and shown as minutes and seconds only, so hours drop out:
    // 125000 ms gives "02:05" and 3725000 ms also gives "02:05".
    return QDateTime::fromMSecsSinceEpoch(millisecondes, Qt::UTC).toString(QStringLiteral("mm:ss"));
}

qreal tailleTexteVisee(int hauteurFenetre, int pasFonte)
{
    const int pas = qBound(TailleFonteMin, pasFonte, TailleFonteMax);
    // Grows by 8 % per font step from a twenty-eighth of the window: height 720 at step 0 gives
    // about 25.7, at step 5 about 36.
    return hauteurFenetre / 28.0 * (1 + 0.08 * pas);
}

int taillePourLigne(int hauteurLigne, int pasFonte)
{
    const int pas = qBound(TailleFonteMin, pasFonte, TailleFonteMax);
    // Half the row height at step 0, plus 2.2 % per step, never below 1: a 40-pixel row at step 5
    // gives 24.
    return qMax(1, int(hauteurLigne * (0.5 + 0.022 * pas)));
}

// "jean-pierre" gives "J.-P." and "marie claire" gives "M. C.". A separator is kept only after an
// initial and never twice in a row, and separators at the end are removed.
QString initialesPrenom(const QString &prenom)
{
    QString initiales;
    bool debutDePartie = true;
    for (const QChar c : prenom.trimmed()) {
        if (c == QLatin1Char('-') || c.isSpace()) {
            if (!initiales.isEmpty() && !initiales.endsWith(c))
                initiales += c;
            debutDePartie = true;
        } else if (debutDePartie) {
            initiales += c.toUpper() + QLatin1Char('.');
            debutDePartie = false;
        }
    }
    while (initiales.endsWith(QLatin1Char('-')) || initiales.endsWith(QLatin1Char(' ')))
        initiales.chop(1);
    return initiales;
}

// Shortened only when "Nom Prenom" does not fit; the shortened text is not measured again, and a
// prenom with no initials leaves the nom alone.
QString nomAffiche(const QString &nom, const QString &prenom, const QFontMetrics &mesure, int largeur)
{
    const QString entier = nom + QLatin1Char(' ') + prenom;
    if (mesure.horizontalAdvance(entier) <= largeur)
        return entier;
    const QString initiales = initialesPrenom(prenom);
    return initiales.isEmpty() ? nom : nom + QLatin1Char(' ') + initiales;
}

namespace {
// The competitors of a series, at most ten in stored order, then by Nom and Prenom.
QVector<LignePreparation> lignesDeSerie(const Serie &serie)
{
    // Only the first ten evaluations are kept, before the sort, so the cut follows the stored
    // order and not the alphabet.
    QVector<LignePreparation> lignes;
    for (const Evaluation &ev : serie.evaluations) {
        if (lignes.size() == 10)
            break;
        lignes.append(LignePreparation{ev.Orvik, ev.Club, ev.Nom, ev.Prenom});
    }
    // QString compares by code units, so capitals sort before lower case and accented letters
    // after z; the stable sort keeps the stored order for identical names.
    std::stable_sort(lignes.begin(), lignes.end(), [](const LignePreparation &a, const LignePreparation &b) {
        if (a.Nom != b.Nom)
            return a.Nom < b.Nom;
        return a.Prenom < b.Prenom;
    });
    return lignes;
}

// The first three places of the general classification, ties included (at most ten rows).
void podium(const EtatCompetition &c, Preparation &p)
{
    for (const ClassementGeneral &g : calculerClassementGeneral(c.epreuves)) {
        // section() keeps "3" from "3 ex aequo". The loop stops at the first rank above 3 or at
        // the tenth row.
        if (p.lignes.size() == 10 || g.Classement.section(QLatin1Char(' '), 0, 0).toInt() > 3)
            break;
        p.lignes.append(LignePreparation{g.Orvik, g.Club, g.Nom, g.Prenom});
        p.rangs.append(g.Classement);
    }
}
}  // namespace

Preparation preparationAAfficher(const EtatCompetition &c)
{
    Preparation p;
    // An event or series index out of range returns a default Preparation.
    if (c.epreuveCourante < 0 || c.serieCourante < 0 || c.epreuveCourante >= c.epreuves.size())
        return p;
    const QStringList noms = nomsPublicsEpreuves();
    p.aChanger = true;
    p.titreAChanger = true;
    // During event 0, the first series of event 0 is always shown, whatever serieCourante is.
    if (c.epreuveCourante == 0) {
        p.titre = noms.at(1) + QStringLiteral(" - Série n° ") + QString::number(1);
        if (!c.epreuves.at(0).series.isEmpty())
            p.lignes = lignesDeSerie(c.epreuves.at(0).series.at(0));
        return p;
    }
    const QVector<Serie> &series = c.epreuves.at(c.epreuveCourante).series;
    if (c.serieCourante >= series.size()) {
        // Resets the flags already set, so that nothing is announced.
        p = {};
        return p;  // a series index left from another event: nothing to announce
    }
    // Once the current series has taken off or is over, the pilots of the next one get ready.
    const bool passee = c.decollageDonne || series.at(c.serieCourante).SerieTerminee;
    // With serieCourante 2 and the takeoff given, indice is 3 and the title reads "Série n° 4".
    const int indice = c.serieCourante + (passee ? 1 : 0);
    if (indice < series.size()) {
        p.titre = noms.at(c.epreuveCourante) + QStringLiteral(" - Série n° ") + QString::number(indice + 1);
        p.lignes = lignesDeSerie(series.at(indice));
        return p;
    }
    const int suivante = c.epreuveCourante + 1;
    // The next event's series 1 is announced only once its series exist.
    if (suivante < c.epreuves.size() && !c.epreuves.at(suivante).series.isEmpty()) {
        p.titre = noms.at(suivante) + QStringLiteral(" - Série n° 1");
        p.lignes = lignesDeSerie(c.epreuves.at(suivante).series.at(0));
        return p;
    }
    // Nothing left to fly yet (the next event's series not drawn) or at all (the cup is
    // over): the podium as it stands.
    p.titre = suivante < c.epreuves.size() ? QStringLiteral("Podium provisoire de la Orvik's Cup")
                                           : QStringLiteral("Podium de la Orvik's Cup");
    p.podium = true;
    podium(c, p);
    return p;
}

QVector<LigneEpreuve> lignesEpreuveTriees(const Epreuve &epreuve)
{
    // All series of the event are merged before ranking, so the ranking spans the whole event.
    QVector<Evaluation> evaluations;
    for (const Serie &serie : epreuve.series)
        evaluations += serie.evaluations;
    // The ranking rule's order; equal totals keep the series' order between equal names.
    std::stable_sort(evaluations.begin(), evaluations.end(),
                     [](const Evaluation &a, const Evaluation &b) { return ordreClassement(a, b); });
    QVector<LigneEpreuve> lignes;
    lignes.reserve(evaluations.size());
    for (const Evaluation &ev : qAsConst(evaluations))
        lignes.append(LigneEpreuve{ev.Orvik, ev.TotalPts, ev.Nom, ev.Prenom});
    return lignes;
}

QRect placementFenetre(const FenetreInfo &info, const QSize &taille, const Bureau &bureau)
{
    const QRect principal = bureau.principal();
    // As QStyle::alignedRect centres, with the size bounded to the area.
    const auto centree = [&principal](QSize t) {
        t = t.boundedTo(principal.size());
        return QRect(principal.x() + (principal.width() - t.width()) / 2,
                     principal.y() + (principal.height() - t.height()) / 2, t.width(), t.height());
    };
    // A position of 0,0 is read as none stored: the window is centred on the primary screen.
    if (info.X == 0 && info.Y == 0)
        return centree(taille);
    // The stored size is raised to at least the requested one.
    const QRect stockee(QPoint(info.X, info.Y), QSize(info.L, info.H).expandedTo(taille));
    // A sliver left on a screen is out of reach of the mouse as well: a piece the size of a
    // hand's grab is wanted.
    const QSize prise = QSize(100, 100).boundedTo(stockee.size());
    // An 800-wide window stored at x 1870 on a 1920-wide screen shows 50 pixels, less than the 100
    // of prise: it is centred instead.
    const bool atteignable = std::any_of(bureau.disponibles.begin(), bureau.disponibles.end(), [&](const QRect &ecran) {
        const QRect vu = ecran.intersected(stockee);
        return vu.width() >= prise.width() && vu.height() >= prise.height();
    });
    return atteignable ? stockee : centree(stockee.size());
}

QRect Bureau::disponibleEn(const QPoint &point) const
{
    // ecrans and disponibles share indices; value() gives an empty rectangle if disponibles is
    // shorter.
    for (int i = 0; i < ecrans.size(); ++i)
        if (ecrans.at(i).contains(point))
            return disponibles.value(i);
    return principal();
}

namespace {
const Bureau *bureauInstalle = nullptr;
}

Bureau bureauActuel()
{
    // The installed Bureau is copied only here, so its owner must keep it alive until
    // installerBureau(nullptr).
    if (bureauInstalle)
        return *bureauInstalle;
    Bureau b;
    QList<QScreen *> ecrans = QGuiApplication::screens();
    QScreen *principal = QGuiApplication::primaryScreen();
    // The primary screen is moved to index 0 of both lists.
    if (principal) {
        ecrans.removeAll(principal);
        ecrans.prepend(principal);
    }
    for (const QScreen *ecran : qAsConst(ecrans)) {
        b.ecrans.append(ecran->geometry());
        b.disponibles.append(ecran->availableGeometry());
    }
    return b;
}

void installerBureau(const Bureau *bureau) { bureauInstalle = bureau; }

PremiereOuverture premiereOuverture(const Bureau &bureau, const QRect &fenetrePrincipale, const QSize &taille)
{
    PremiereOuverture ouverture;
    ouverture.geometrie = placementFenetre(FenetreInfo{}, taille, bureau);
    // With two or more screens, the first screen that does not hold the centre of the main window
    // is taken whole, in full screen.
    if (bureau.ecrans.size() < 2)
        return ouverture;
    const QPoint centre = fenetrePrincipale.center();
    for (const QRect &ecran : bureau.ecrans)
        if (!ecran.contains(centre)) {
            ouverture.geometrie = ecran;
            ouverture.pleinEcran = true;
            break;
        }
    return ouverture;
}
