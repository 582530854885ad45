/*
 * Builds and edits the Series tab grid on a QStandardItemModel. remplir lays out one row per
 * competitor and stores each record's list index in hidden column 0, which indexDeLigne and fiche
 * read to find the record after a sort. Small cell builders apply the display rules: series
 * colour, position in green or white on red, and frequency icons, with conflicts computed once per
 * fill by frequencesEnService. Edits come back through ecrireSerie for a typed series and cliquer
 * for the icon cells. Both change the list and return whether it changed; colours wait for the
 * next remplir.
 */
#include "grille_series.h"
#include "data/icones.h"

#include "data/etat_competition.h"

#include <QIcon>

namespace GrilleSeries {
namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor Magenta(255, 0, 255);
const QColor BleuFonce(0, 0, 192);
const QColor Vert(0, 192, 0);
const QColor Rouge(255, 0, 0);
constexpr int PositionsParSerie = 10;

// Ties a frequency column to its text and active-flag members, so the three frequencies are read,
// drawn and switched by the same loops.
struct Frequence {
    int colonne;
    QString Participant::*texte;
    bool Participant::*active;
};
const Frequence frequences[] = {
    {ColFrequence1, &Participant::Frequence1, &Participant::Frequence1Active},
    {ColFrequence2, &Participant::Frequence2, &Participant::Frequence2Active},
    {ColFrequence3, &Participant::Frequence3, &Participant::Frequence3Active},
};

// Drops everything from the first dot, so "actif.png" asks ::icone for "actif".
QIcon icone(const char *nom) { return ::icone(QString::fromLatin1(nom).section(QLatin1Char('.'), 0, 0)); }

QIcon iconeEtat(bool vrai) { return icone(vrai ? "actif.png" : "inactif.png"); }

QIcon iconeFrequence(bool active) { return icone(active ? "actif.png" : "vide.png"); }

// Read-only cell: the flags are replaced by enabled alone, so it is neither selectable nor
// editable.
QStandardItem *celluleLecture(const QString &texte = QString())
{
    auto *item = new QStandardItem(texte);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QStandardItem *celluleCentree(const QString &texte)
{
    QStandardItem *item = celluleLecture(texte);
    item->setTextAlignment(Centre);
    return item;
}

void blancSurRouge(QStandardItem *item)
{
    item->setForeground(QColor(Qt::white));
    item->setBackground(Rouge);
}

QStandardItem *celluleSerie(const Participant &p, const QStringList &couleurs, bool couleur)
{
    auto *item = new QStandardItem(QString::number(p.Serie));
    item->setTextAlignment(Centre);
    item->setForeground(BleuFonce);
    if (couleur) {
        // Series 0 gets white so that unplaced competitors stand out among the coloured rows.
        const QString fond = p.Serie == 0 ? QStringLiteral("#FFFFFF") : couleurSerie(couleurs, p.Serie);
        // An empty colour from couleurSerie leaves the default background.
        if (!fond.isEmpty())
            item->setBackground(QColor(fond));
    }
    return item;
}

QStandardItem *cellulePosition(const Participant &p)
{
    QStandardItem *item = celluleCentree(QString::number(p.Position));
    // Example: position 10 in series 3 is green; position 11, or any position in series 0, is
    // white on red.
    if (p.Position <= PositionsParSerie && p.Serie != 0)
        item->setForeground(Vert);
    else
        blancSurRouge(item);
    return item;
}

QStandardItem *celluleFrequence(const Participant &p, const Frequence &f, const QStringList &enService)
{
    const QString &texte = p.*f.texte;
    QStandardItem *item = celluleCentree(texte);
    // An empty frequency gets neither an icon nor a conflict check.
    if (texte.isEmpty())
        return item;
    // Example: two competitors not on 2.4 GHz both active on the same text put it twice in
    // enService, so both their cells turn white on red.
    const bool active = p.*f.active;
    item->setIcon(iconeFrequence(active));
    // A 2.4 GHz competitor keeps its old flags but is not on that frequency: never a conflict.
    if (active && !p.Freq24GHz && enService.count(texte) >= 2)
        blancSurRouge(item);
    return item;
}

// The record behind a clicked or edited cell of this model, null for a spare row or a
// record the list no longer has.
Participant *fiche(const QStandardItemModel &modele, const QModelIndex &index,
                   QVector<Participant> &participants)
{
    // Refuses an index from another model, whose row would point at an unrelated record; a stored
    // index beyond the list also gives null.
    if (!index.isValid() || index.model() != &modele)
        return nullptr;
    const int k = indexDeLigne(modele, index.row());
    if (k < 0 || k >= participants.size())
        return nullptr;
    return &participants[k];
}
}  // namespace

QStringList entetes()
{
    return {QStringLiteral("index"), QStringLiteral("Orvik\nn°"), QStringLiteral(" Série n° "),
            QStringLiteral("Position"), QStringLiteral("Nom"), QStringLiteral("Prénom"),
            QStringLiteral("Club"), QStringLiteral("2,4\nGHz "), QStringLiteral("Fréquence\n1"),
            QStringLiteral("Fréquence\n2"), QStringLiteral("Fréquence\n3"),
            QStringLiteral("Caractéristiques\ndu moteur")};
}

QStringList frequencesEnService(const QVector<Participant> &participants)
{
    QStringList liste;
    for (const Participant &p : participants) {
        if (p.Freq24GHz)
            continue;
        // Only the first active frequency counts, so a competitor adds at most one entry; 2.4 GHz
        // competitors add none.
        for (const Frequence &f : frequences)
            if (p.*f.active) {
                liste.append(p.*f.texte);
                break;
            }
    }
    return liste;
}

void remplir(QStandardItemModel &modele, const QVector<Participant> &participants,
             const QStringList &couleursSeries, bool couleur)
{
    // clear() also drops the headers and the column count, so both are set again before the rows.
    modele.clear();
    modele.setColumnCount(NombreColonnes);
    modele.setRowCount(32);
    modele.setHorizontalHeaderLabels(entetes());
    const QStringList enService = frequencesEnService(participants);

    // Row numbers equal list indices here; only a later sort of the view separates them, which is
    // why column 0 keeps the index.
    for (int ligne = 0; ligne < participants.size(); ++ligne) {
        const Participant &p = participants.at(ligne);
        modele.setItem(ligne, ColIndex, celluleLecture(QString::number(ligne)));
        QStandardItem *numero = celluleCentree(QString::number(p.Orvik));
        numero->setForeground(Magenta);
        modele.setItem(ligne, ColOrvik, numero);
        modele.setItem(ligne, ColSerie, celluleSerie(p, couleursSeries, couleur));
        modele.setItem(ligne, ColPosition, cellulePosition(p));
        modele.setItem(ligne, ColNom, celluleLecture(p.Nom));
        modele.setItem(ligne, ColPrenom, celluleLecture(p.Prenom));
        modele.setItem(ligne, ColClub, celluleLecture(p.Club));
        QStandardItem *ghz = celluleCentree(QString());
        ghz->setIcon(iconeEtat(p.Freq24GHz));
        modele.setItem(ligne, Col24GHz, ghz);
        for (const Frequence &f : frequences)
            modele.setItem(ligne, f.colonne, celluleFrequence(p, f, enService));
        modele.setItem(ligne, ColMoteur, celluleLecture(p.Moteur));
    }
    // Set last, so the rows after the competitors stay spare rows with no item in column 0.
    modele.setRowCount(participants.size() + LignesLibres);
}

int indexDeLigne(const QStandardItemModel &modele, int ligne)
{
    bool ok = false;
    // A spare row has no item in column 0, so the text is empty, toInt fails and -1 comes back; a
    // negative text gives -1 too.
    const int index = modele.index(ligne, ColIndex).data().toString().toInt(&ok);
    return ok && index >= 0 ? index : -1;
}

bool ecrireSerie(const QStandardItemModel &modele, const QModelIndex &index,
                 QVector<Participant> &participants)
{
    if (index.column() != ColSerie)
        return false;
    Participant *p = fiche(modele, index, participants);
    if (!p)
        return false;
    // The typed text is read back from the model; toInt gives 0 for anything that is not an
    // integer.
    const int serie = modele.index(index.row(), ColSerie).data().toString().toInt();
    if (p->Serie == serie)
        return false;
    p->Serie = serie;
    return true;
}

bool cliquer(QStandardItemModel &modele, const QModelIndex &index, QVector<Participant> &participants)
{
    Participant *p = fiche(modele, index, participants);
    if (!p)
        return false;
    const int ligne = index.row();
    // The record is settled before the model is touched: a slot on dataChanged may act on the list.
    if (index.column() == Col24GHz) {
        p->Freq24GHz = !p->Freq24GHz;
        modele.setData(modele.index(ligne, Col24GHz), iconeEtat(p->Freq24GHz), Qt::DecorationRole);
        return true;
    }
    // Column numbers are distinct, so at most one entry matches.
    const Frequence *choisie = nullptr;
    for (const Frequence &f : frequences)
        if (f.colonne == index.column())
            choisie = &f;
    // Only a switch to another filled frequency: the one in use cannot be cleared by a click.
    if (!choisie || (p->*choisie->texte).isEmpty() || p->*choisie->active)
        return false;
    QVector<int> remplies;
    // Sets exactly the chosen flag and clears the others, while collecting the filled columns
    // whose icons must follow; empty frequencies keep no icon.
    for (const Frequence &f : frequences) {
        p->*f.active = &f == choisie;
        if (!(p->*f.texte).isEmpty())
            remplies.append(f.colonne);
    }
    for (int colonne : remplies)
        modele.setData(modele.index(ligne, colonne), iconeFrequence(colonne == choisie->colonne),
                       Qt::DecorationRole);
    return true;
}

}  // namespace GrilleSeries
