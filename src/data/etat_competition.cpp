/*
 * Gives the default series colours, and turns the operator's event and series indexes into
 * records. The lookups return empty or nullptr when an index is out of range.
 */
#include "etat_competition.h"

QStringList couleursSeriesParDefaut()
{
    return {QStringLiteral("#EEE4FD"), QStringLiteral("#CCACDE"), QStringLiteral("#98F5FC"),
            QStringLiteral("#7ED4FC"), QStringLiteral("#A9F7C5"), QStringLiteral("#94D73D"),
            QStringLiteral("#FDE550"), QStringLiteral("#FDC33B"), QStringLiteral("#FF9E23"),
            QStringLiteral("#FB4647")};
}

QString couleurSerie(const QStringList &couleurs, int serie)
{
    if (serie < 1 || couleurs.isEmpty())
        return {};
    // Colours cycle: with the ten defaults, series 11 takes (11 - 1) % 10 = 0, the first colour
    // again.
    return couleurs.at((serie - 1) % couleurs.size());
}

Epreuve *EtatCompetition::epreuveCouranteOuNul()
{
    // epreuveCourante -1 (general classification) and any index past the list both give nullptr.
    return epreuveCourante >= 0 && epreuveCourante < epreuves.size() ? &epreuves[epreuveCourante]
                                                                     : nullptr;
}

Serie *EtatCompetition::serieCouranteOuNul()
{
    Epreuve *epreuve = epreuveCouranteOuNul();
    return epreuve && serieCourante >= 0 && serieCourante < epreuve->series.size()
               ? &epreuve->series[serieCourante]
               : nullptr;
}
