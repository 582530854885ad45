#include "ports_serie.h"

#include <algorithm>

namespace PortsSerie {

namespace {
// Compares runs of digits by their value and the rest character by character.
bool avant(const QString &a, const QString &b)
{
    int i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            int fi = i, fj = j;
            while (fi < a.size() && a.at(fi).isDigit())
                ++fi;
            while (fj < b.size() && b.at(fj).isDigit())
                ++fj;
            // Leading zeros aside, a longer run is a larger number.
            QString na = a.mid(i, fi - i), nb = b.mid(j, fj - j);
            while (na.size() > 1 && na.startsWith(QLatin1Char('0')))
                na.remove(0, 1);
            while (nb.size() > 1 && nb.startsWith(QLatin1Char('0')))
                nb.remove(0, 1);
            if (na.size() != nb.size())
                return na.size() < nb.size();
            if (na != nb)
                return na < nb;
            i = fi;
            j = fj;
        } else {
            if (a.at(i) != b.at(j))
                return a.at(i) < b.at(j);
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}
}  // namespace

QStringList trier(QStringList noms)
{
    noms.removeDuplicates();
    std::stable_sort(noms.begin(), noms.end(), avant);
    return noms;
}

}  // namespace PortsSerie
