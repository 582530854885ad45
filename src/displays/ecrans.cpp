#include "ecrans.h"
#include "classification/classement.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

QStringList nomsPublicsEpreuves()
{
    return {QStringLiteral("Jugement esthétique"), QStringLiteral("Cassé de baguettes"),
            QStringLiteral("Pylône racing"), QStringLiteral("Chasse au renard"), QStringLiteral("Limbo")};
}

QString texteChronoEcran(qint64 millisecondes)
{
    return QDateTime::fromMSecsSinceEpoch(millisecondes, Qt::UTC).toString(QStringLiteral("mm:ss"));
}

Preparation preparationAAfficher(const EtatCompetition &c)
{
    Preparation p;
    if (c.epreuveCourante < 0 || c.serieCourante < 0 || c.epreuveCourante >= c.epreuves.size())
        return p;
    const QStringList noms = nomsPublicsEpreuves();
    const Serie *annoncee = nullptr;
    if (c.epreuveCourante == 0) {
        p.aChanger = true;
        p.titreAChanger = true;
        p.titre = noms.at(1) + QStringLiteral(" - Série n° ") + QString::number(1);
        if (!c.epreuves.at(0).series.isEmpty())
            annoncee = &c.epreuves.at(0).series.at(0);
    } else {
        const QVector<Serie> &series = c.epreuves.at(c.epreuveCourante).series;
        if (c.serieCourante >= series.size())
            return p;  // a series index left from another event: nothing to announce
        p.aChanger = true;
        if (series.at(c.serieCourante).SerieTerminee)
            return p;  // emptied, the title stays
        p.titreAChanger = true;
        const int indice = c.serieCourante + (c.decollageDonne ? 1 : 0);
        if (indice >= series.size()) {
            p.titre = c.epreuveCourante == 4
                          ? QStringLiteral("...")
                          : noms.at(c.epreuveCourante + 1) + QStringLiteral(" - Série n° 1");
        } else {
            p.titre = noms.at(c.epreuveCourante) + QStringLiteral(" - Série n° ") + QString::number(indice + 1);
            annoncee = &series.at(indice);
        }
    }
    if (annoncee) {
        for (const Evaluation &ev : annoncee->evaluations) {
            if (p.lignes.size() == 10)
                break;
            p.lignes.append(LignePreparation{ev.Orvik, ev.Club, ev.Nom, ev.Prenom});
        }
        std::stable_sort(p.lignes.begin(), p.lignes.end(), [](const LignePreparation &a, const LignePreparation &b) {
            if (a.Nom != b.Nom)
                return a.Nom < b.Nom;
            return a.Prenom < b.Prenom;
        });
    }
    return p;
}

QVector<LigneEpreuve> lignesEpreuveTriees(const Epreuve &epreuve)
{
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
    if (info.X == 0 && info.Y == 0)
        return centree(taille);
    const QRect stockee(QPoint(info.X, info.Y), QSize(info.L, info.H).expandedTo(taille));
    // A sliver left on a screen is out of reach of the mouse as well: a piece the size of a
    // hand's grab is wanted.
    const QSize prise = QSize(100, 100).boundedTo(stockee.size());
    const bool atteignable = std::any_of(bureau.disponibles.begin(), bureau.disponibles.end(), [&](const QRect &ecran) {
        const QRect vu = ecran.intersected(stockee);
        return vu.width() >= prise.width() && vu.height() >= prise.height();
    });
    return atteignable ? stockee : centree(stockee.size());
}

QRect Bureau::disponibleEn(const QPoint &point) const
{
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
    if (bureauInstalle)
        return *bureauInstalle;
    Bureau b;
    QList<QScreen *> ecrans = QGuiApplication::screens();
    QScreen *principal = QGuiApplication::primaryScreen();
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
