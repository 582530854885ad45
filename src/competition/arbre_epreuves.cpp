/*
 * Builds the Qt item model behind the Events tab tree from the cup's events, and turns a click on
 * one of its items into a Decision. Items are recognised by their text. decider looks for the same
 * "Série " and "Epreuve n° " prefixes and the same "Epreuves" root text that remplir writes, so a
 * change to one must be made in both. remplir puts the cup at row 0 and the events root at row 1,
 * and the index functions depend on that layout. recalculerTerminees sets each event's finished
 * flag from its series, and actualiserEtatEpreuves, travailEnCours and decider all read that flag.
 */
#include "arbre_epreuves.h"
#include "data/etat.h"
#include "data/icones.h"

#include <QFileInfo>
#include <QIcon>

namespace ArbreEpreuves {
namespace {
// These three texts are written by remplir and parsed back by decider and numeroEpreuveDans;
// changing one changes how clicks are recognised.
const QString prefixeSerie = QStringLiteral("Série ");
const QString prefixeEpreuve = QStringLiteral("Epreuve n° ");
const QString racineEpreuves = QStringLiteral("Epreuves");

// Every tree item is read-only, and it gets an icon only when a name is passed. The caller holds
// the item until appendRow hands it to a parent item or to the model.
QStandardItem *element(const QString &texte, const char *icone = nullptr)
{
    auto *item = new QStandardItem(texte);
    item->setEditable(false);
    if (icone)
        item->setIcon(::icone(QLatin1String(icone)));
    return item;
}

// Yellow for an event with no series yet, red once it is finished, green while its series are
// under way.
const char *iconeEpreuve(const Epreuve &e)
{
    if (e.series.isEmpty())
        return "statutjaune";
    return e.EpreuveTerminee ? "statutrouge" : "statutvert";
}

// The event number k (1..5) that `texte` names after "Epreuve n° ", or 0.
int numeroEpreuveDans(const QString &texte, bool auDebut)
{
    // The first k whose key matches wins. With auDebut the clicked item's own text must begin with
    // the key; otherwise the key may appear anywhere, as in a parent's text.
    for (int k = 1; k <= NombreEpreuves; ++k) {
        const QString cle = prefixeEpreuve + QString::number(k);
        if (auDebut ? texte.startsWith(cle) : texte.contains(cle))
            return k;
    }
    return 0;
}
}  // namespace

QString nomEpreuve(int epreuve)
{
    static const QStringList noms = {QStringLiteral("Statique"), QStringLiteral("Baguettes"),
                                     QStringLiteral("Pylônes"), QStringLiteral("Chasse"),
                                     QStringLiteral("Limbo")};
    // QStringList::value returns an empty string for an index outside 0..4, so nomEpreuve(5) or
    // nomEpreuve(-1) gives "".
    return noms.value(epreuve);
}

QString texteEpreuve(int epreuve)
{
    // The index is 0-based and the shown number is 1-based: texteEpreuve(2) gives "Epreuve n° 3 :
    // Pylônes".
    return prefixeEpreuve + QString::number(epreuve + 1) + QStringLiteral(" : ") + nomEpreuve(epreuve);
}

QString titreDeFichier(const QString &fichierCoupe)
{
    // The name is upper-cased before the extension is removed, so any case of ".xml" goes:
    // "finale.xml" becomes "FINALE.XML", then "FINALE".
    return QFileInfo(fichierCoupe).fileName().toUpper().remove(QStringLiteral(".XML"));
}

void recalculerTerminees(QVector<Epreuve> &epreuves)
{
    for (Epreuve &e : epreuves) {
        // The flag starts true only when there are series and then takes the AND of every series.
        // With two series, one finished, it ends false; with none, it is false.
        e.EpreuveTerminee = !e.series.isEmpty();
        for (const Serie &s : e.series)
            e.EpreuveTerminee = e.EpreuveTerminee && s.SerieTerminee;
    }
}

void actualiserEtatEpreuves(EtatCoupe &etat, const QString &lieu)
{
    // The finished flags are always recomputed. Title and place change only once the cup has a
    // file; before that, their earlier values stay.
    recalculerTerminees(etat.epreuves);
    if (etat.fichierCoupe.isEmpty())
        return;
    etat.titreCoupe = titreDeFichier(etat.fichierCoupe);
    etat.lieuCourse = lieu;
}

void remplir(QStandardItemModel &modele, const QVector<Epreuve> &epreuves, const Entete &entete)
{
    // Every earlier item is dropped, so indexes taken from the old tree no longer hold.
    modele.clear();
    QStandardItem *coupe = element(entete.titre);
    if (entete.titreDeFichier)
        coupe->setForeground(QColor(0, 0, 255));
    coupe->appendRow(element(entete.lieu, "statutbleu"));
    coupe->appendRow(element(entete.date, "statutbleu"));
    modele.appendRow(coupe);

    QStandardItem *racine = element(racineEpreuves);
    for (int e = 0; e < epreuves.size() && e < NombreEpreuves; ++e) {
        const Epreuve &epreuve = epreuves.at(e);
        QStandardItem *itemEpreuve = element(texteEpreuve(e), iconeEpreuve(epreuve));
        for (int s = 0; s < epreuve.series.size(); ++s) {
            const Serie &serie = epreuve.series.at(s);
            // The series text is 1-based; decider subtracts 1 to get the index back.
            QStandardItem *itemSerie = element(prefixeSerie + QString::number(s + 1),
                                               serie.SerieTerminee ? "statutrouge" : "statutvert");
            for (const Evaluation &ev : serie.evaluations)
                itemSerie->appendRow(element(ev.Nom + QLatin1Char(' ') + ev.Prenom, "statutbleu"));
            itemEpreuve->appendRow(itemSerie);
        }
        racine->appendRow(itemEpreuve);
    }
    modele.appendRow(racine);
    // Pads the top level with empty rows after the cup and the events root.
    modele.setRowCount(64);
}

// Row 1 is the "Epreuves" root because remplir appends the cup item first.
QModelIndex indexEpreuves(const QStandardItemModel &modele) { return modele.index(1, 0); }

QModelIndex indexEpreuve(const QStandardItemModel &modele, int epreuve)
{
    // Events are appended in index order under the root, so event e is row e there.
    return modele.index(epreuve, 0, indexEpreuves(modele));
}

QModelIndex indexSerie(const QStandardItemModel &modele, int epreuve, int serie)
{
    return modele.index(serie, 0, indexEpreuve(modele, epreuve));
}

Decision decider(const QString &texte, const QString &parent, const QVector<Epreuve> &epreuves)
{
    Decision d;
    // The series is parsed from the text whatever branch is taken below: "Série 3" gives 2, and a
    // text that does not parse gives -1.
    if (texte.startsWith(prefixeSerie)) {
        bool ok = false;
        const int numero = texte.mid(prefixeSerie.size()).toInt(&ok);
        d.serie = ok ? numero - 1 : -1;
    }
    const auto epreuveChoisie = [&d](int e, Page page) {
        d.epreuve = e;
        d.changeEpreuve = true;
        d.page = page;
    };
    const auto aDesSeries = [&epreuves](int e) { return !epreuves.value(e).series.isEmpty(); };

    // epreuveNommee is read from the start of the clicked text and epreuveParente from anywhere in
    // the parent text. sousEpreuves is true only for children of the "Epreuves" root.
    const int epreuveNommee = numeroEpreuveDans(texte, true);
    const int epreuveParente = numeroEpreuveDans(parent, false);
    const bool sousEpreuves = parent.contains(racineEpreuves);

    // The branch order matters. An event item is told apart from a series item by its prefix, and
    // its event number is taken from its own text or from its parent's.
    if (texte == racineEpreuves) {
        epreuveChoisie(-1, Page::ClassementGeneral);
    } else if (epreuveNommee == 1 && sousEpreuves) {
        epreuveChoisie(0, Page::ClassementEpreuve);
    } else if (texte.startsWith(prefixeSerie) && epreuveParente == 1) {
        epreuveChoisie(0, Page::NotesEpreuve1);
    } else if (epreuveNommee == 2 && sousEpreuves) {
        epreuveChoisie(1, Page::ClassementEpreuve);
        if (!aDesSeries(1)) {
            d.page = Page::Aucune;
            d.ouvrirAPlace = 0;
        }
    } else if (texte.startsWith(prefixeSerie) && epreuveParente >= 2) {
        epreuveChoisie(epreuveParente - 1, Page::NotesEpreuves2a5);
    } else if (epreuveNommee >= 3 && sousEpreuves) {
        const int e = epreuveNommee - 1;
        epreuveChoisie(e, Page::Preparation);
        bool uneSerieTerminee = false;
        for (const Serie &s : epreuves.value(e).series)
            uneSerieTerminee = uneSerieTerminee || s.SerieTerminee;
        if (!epreuves.value(e - 1).EpreuveTerminee) {
            d.page = Page::Aucune;
            d.ouvrirAPlace = e - 1;
        } else if (uneSerieTerminee) {
            d.page = Page::ClassementEpreuve;
        }
    }
    return d;
}

// Scans the events in order and stops at the first one not flagged finished. It returns {e, -1}
// when that event has no series and its first unfinished series otherwise. If every series is
// finished but the flag is still false, it returns series 0. If no event is unfinished, it returns
// {-1, -1}.
Emplacement travailEnCours(const QVector<Epreuve> &epreuves)
{
    for (int e = 0; e < epreuves.size(); ++e) {
        const Epreuve &epreuve = epreuves.at(e);
        if (epreuve.EpreuveTerminee)
            continue;
        if (epreuve.series.isEmpty())
            return {e, -1};
        for (int s = 0; s < epreuve.series.size(); ++s)
            if (!epreuve.series.at(s).SerieTerminee)
                return {e, s};
        return {e, 0};
    }
    return {};
}

bool contientDesNotes(const Epreuve &epreuve)
{
    for (const Serie &s : epreuve.series)
        for (const Evaluation &ev : s.evaluations) {
            // OR-ing the counts gives nonzero as soon as any one of them is nonzero, so a single
            // criterion mark counts as a note.
            const int criteres = ev.Critere1 | ev.Critere2 | ev.Critere3 | ev.Critere4 | ev.Critere5
                                 | ev.Critere6 | ev.Critere7 | ev.Critere8 | ev.Critere9
                                 | ev.Critere10 | ev.Critere11;
            const int marques = ev.TouchAndGo | ev.Baguettes | ev.Pylones | ev.Coupes
                                | ev.LimboEnVol | ev.LimboEnLooping;
            // Besides marks and points, a finished series, a take-off or a flight state of false
            // each count as existing notes.
            if (s.SerieTerminee || ev.TotalPts != 0 || criteres != 0 || marques != 0
                || ev.Decollage || !ev.EtatDeVol)
                return true;
        }
    return false;
}

}  // namespace ArbreEpreuves
