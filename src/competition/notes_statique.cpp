/*
 * Turns a series' static-judging marks into a QStandardItemModel grid and writes typed marks back
 * into its Evaluation records. The criteria table pairs each criterion column with its Evaluation
 * member and maximum; critere, champCritere, maximum and borner read it, and total sums it.
 * remplir builds the rows, and ecrireNote stores an edit and rewrites the cell and total.
 * rafraichir rewrites the texts after the records changed elsewhere, and celluleSuivante gives the
 * next cell to edit. Rows are tied to records by their Orvik number, not only by position.
 */
#include "notes_statique.h"

#include <QColor>


namespace NotesStatique {
namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor Magenta(255, 0, 255);
const QColor VertClair(192, 255, 192);
const QColor Rose(255, 192, 192);

struct Critere {
    int Evaluation::*champ;
    int maximum;
};
// In column order, from ColCritere1.
const Critere criteres[] = {
    {&Evaluation::Critere1, 1}, {&Evaluation::Critere2, 3},  {&Evaluation::Critere3, 1},
    {&Evaluation::Critere4, 3}, {&Evaluation::Critere5, 1},  {&Evaluation::Critere6, 3},
    {&Evaluation::Critere7, 1}, {&Evaluation::Critere8, 2},  {&Evaluation::Critere9, 1},
    {&Evaluation::Critere10, 4}, {&Evaluation::Critere11, 5},
};

// Columns before ColCritere1 (number, name, total) have no criterion and give null.
const Critere *critere(int colonne)
{
    if (colonne < ColCritere1 || colonne >= NombreColonnes)
        return nullptr;
    return &criteres[colonne - ColCritere1];
}

QStandardItem *celluleLecture(const QString &texte)
{
    auto *item = new QStandardItem(texte);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

// Keeps QStandardItem's default flags, so mark cells stay editable.
QStandardItem *celluleCentree(const QString &texte)
{
    auto *item = new QStandardItem(texte);
    item->setTextAlignment(Centre);
    return item;
}

// The row's own record when the series has not moved since the fill, otherwise the first
// with that number.
Evaluation *evaluation(Serie &serie, int ligne, int orvik)
{
    QVector<Evaluation> &liste = serie.evaluations;
    // Fast path: the row still holds its own record.
    if (ligne < liste.size() && liste[ligne].Orvik == orvik)
        return &liste[ligne];
    for (Evaluation &ev : liste)
        if (ev.Orvik == orvik)
            return &ev;
    return nullptr;
}
}  // namespace

QStringList entetes()
{
    return {QStringLiteral("Orvik\nn°"),
            QStringLiteral("Nom"),
            QStringLiteral("Total\npoints\n(20 pts)"),
            QStringLiteral("Présence\ndu capot\n(1 pts)"),
            QStringLiteral("Esthétique\ndu capot\n(3 pts)"),
            QStringLiteral("Présence\ndu pilote\n(1 pts)"),
            QStringLiteral("Esthétique\ndu pilote\n(3 pts)"),
            QStringLiteral("Présence\nmitrailleuse\n(1 pts)"),
            QStringLiteral("Esthétique\nmitrailleuse\n(3 pts)"),
            QStringLiteral("Présence\nde roues\n(1 pts)"),
            QStringLiteral("Esthétique\ndes roues\n(2 pts)"),
            QStringLiteral("Présence\nde haubans\n(1 pts)"),
            QStringLiteral("Déco\ngénérale\n(4 pts)"),
            QStringLiteral("Construction\nPlan Dravel\n(5 pts)")};
}

int Evaluation::*champCritere(int colonne)
{
    const Critere *c = critere(colonne);
    return c ? c->champ : nullptr;
}

int maximum(int colonne)
{
    const Critere *c = critere(colonne);
    return c ? c->maximum : 0;
}

int borner(int colonne, int valeur)
{
    // Negatives give 0 in every column. Criterion 11 is all or nothing: typing 3 stores its
    // maximum, 0 stores 0. Elsewhere larger values are cut down, so 7 in a criterion worth 3
    // stores 3.
    if (valeur < 0)
        return 0;
    if (colonne == ColCritere11)
        return valeur != 0 ? maximum(colonne) : 0;
    if (!critere(colonne))
        return valeur;
    return qMin(valeur, maximum(colonne));
}

int total(const Evaluation &ev)
{
    // Typed marks are bounded, but a cup file may hold any int: eleven of them always fit in
    // 64 bits, and the sum is bounded to what TotalPts holds.
    qint64 somme = 0;
    for (const Critere &c : criteres)
        somme += ev.*c.champ;
    return bornerPoints(somme);
}

void remplir(QStandardItemModel &modele, const Serie &serie)
{
    modele.clear();
    modele.setColumnCount(NombreColonnes);
    modele.setHorizontalHeaderLabels(entetes());
    // Whole rows are appended: setting cells one by one would signal dataChanged, and a
    // connected write-through would run on half-built rows.
    for (const Evaluation &ev : serie.evaluations) {
        QList<QStandardItem *> ligne;
        QStandardItem *numero = celluleLecture(QString::number(ev.Orvik));
        numero->setTextAlignment(Centre);
        numero->setForeground(Magenta);
        ligne << numero << celluleLecture(ev.Nom + QLatin1Char(' ') + ev.Prenom);
        QStandardItem *points = celluleLecture(QString::number(ev.TotalPts));
        points->setTextAlignment(Centre);
        // A zero total shows pink, any other total green.
        points->setBackground(ev.TotalPts != 0 ? VertClair : Rose);
        ligne << points;
        // Each criterion column gets an editable centred cell; the number, name and total cells
        // are read-only.
        for (int colonne = ColCritere1; colonne < NombreColonnes; ++colonne)
            ligne << celluleCentree(QString::number(ev.*champCritere(colonne)));
        modele.appendRow(ligne);
    }
    // Spare rows follow the records; ecrireNote blanks whatever is typed in them.
    modele.setRowCount(serie.evaluations.size() + LignesLibres);
}

void rafraichir(QStandardItemModel &modele, const Serie &serie)
{
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        bool numeroLu = false;
        // Matching by Orvik number finds the record even when rows and records no longer line up;
        // spare rows, whose number cell is empty, are skipped.
        const int orvik = modele.index(ligne, ColOrvik).data().toString().toInt(&numeroLu);
        const Evaluation *ev = nullptr;
        for (const Evaluation &candidat : serie.evaluations)
            if (numeroLu && candidat.Orvik == orvik) {
                ev = &candidat;
                break;
            }
        if (!ev)
            continue;
        // Only existing items are rewritten; setText keeps their flags and alignment.
        if (QStandardItem *points = modele.item(ligne, ColTotal)) {
            points->setText(QString::number(ev->TotalPts));
            points->setBackground(ev->TotalPts != 0 ? VertClair : Rose);
        }
        for (int colonne = ColCritere1; colonne < NombreColonnes; ++colonne)
            if (QStandardItem *note = modele.item(ligne, colonne))
                note->setText(QString::number(ev->*champCritere(colonne)));
    }
}

bool ecrireNote(QStandardItemModel &modele, int ligne, int colonne, Serie &serie)
{
    const QModelIndex cellule = modele.index(ligne, colonne);
    if (!cellule.isValid())
        return false;
    bool numeroLu = false;
    const int orvik = modele.index(ligne, ColOrvik).data().toString().toInt(&numeroLu);
    // Spare cells are editable like any other; whatever is typed there must not stay.
    if (!numeroLu || ligne >= serie.evaluations.size()) {
        modele.setData(cellule, QString());
        return false;
    }
    int Evaluation::*champ = champCritere(colonne);
    Evaluation *ev = evaluation(serie, ligne, orvik);
    if (!champ || !ev)
        return false;

    const Evaluation avant = *ev;
    // Text that is not an integer reads as 0, then is bounded like any value.
    const int valeur = borner(colonne, cellule.data().toString().toInt());
    ev->*champ = valeur;
    ev->TotalPts = total(*ev);
    // Compares the whole record, so retyping a stored value reports no change.
    const bool modifie = *ev != avant;
    // The write-backs come back through dataChanged; the values are then already stored.
    const int points = ev->TotalPts;
    modele.setData(cellule, QString::number(valeur));
    modele.setData(modele.index(ligne, ColTotal), QString::number(points));
    return modifie;
}

QPoint celluleSuivante(int ligne, int colonne, int nombreEvaluations)
{
    // From the number, name or total column the next cell is the first criterion. Example with 5
    // records: after row 2's last criterion comes row 3's first; after row 4's comes row 0's.
    int suivante = qMax(colonne + 1, int(ColCritere1));
    if (suivante >= NombreColonnes) {
        suivante = ColCritere1;
        ++ligne;
    }
    if (ligne >= nombreEvaluations || ligne < 0)
        ligne = 0;
    // The point carries the row in x and the column in y.
    return QPoint(ligne, suivante);
}

void noterAuHasard(Evaluation &ev, QRandomGenerator &generateur)
{
    // Criteria 1 to 10 get a uniform value from 0 to their maximum inclusive.
    for (int colonne = ColCritere1; colonne < ColCritere11; ++colonne)
        ev.*champCritere(colonne) = int(generateur.bounded(maximum(colonne) + 1));
    // bounded(100) gives 0 to 99, so 79 of the 100 values award full marks for criterion 11.
    ev.Critere11 = generateur.bounded(100) > 20 ? maximum(ColCritere11) : 0;
    ev.TotalPts = total(ev);
}

void effacerNotes(Serie &serie)
{
    for (Evaluation &ev : serie.evaluations) {
        for (const Critere &c : criteres)
            ev.*c.champ = 0;
        ev.TotalPts = 0;
    }
}

// A negative count gives 0 judges, and more than NombreJuges gives NombreJuges.
int jugesActifs(int nombreSeries) { return qBound(0, nombreSeries, NombreJuges); }

}  // namespace NotesStatique
