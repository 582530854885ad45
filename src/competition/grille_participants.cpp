/*
 * Builds and reads back the Participants grid: a QStandardItemModel is filled from the participant
 * list, one row per participant plus blank rows for new entries, and each edit is written back
 * into that list. A hidden index column ties a row to its position in the list; a row without a
 * valid index is a new entry, appended on its first edit. Text and frequency columns map to
 * Participant fields through member-pointer tables shared by the reading and the rewriting code.
 * The 2.4 GHz and meals-paid columns hold icons, flipped by basculer instead of being edited.
 */
#include "grille_participants.h"
#include "data/icones.h"

#include <QIcon>

namespace GrilleParticipants {
namespace {
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;
const QColor Magenta(255, 0, 255);
const QColor BleuFonce(0, 0, 192);

// Plain text columns and their fields.
struct ChampTexte {
    int colonne;
    QString Participant::*champ;
};
// Date of birth is listed here for reading, while reecrireCellule handles it in its switch first
// so that it is centred.
const ChampTexte champsTexte[] = {
    {ColPrenom, &Participant::Prenom},         {ColDateNaissance, &Participant::DateNaissance},
    {ColClub, &Participant::Club},             {ColLicence, &Participant::LicenceFFAM},
    {ColTelFixe, &Participant::TelephoneFixe}, {ColTelPortable, &Participant::TelephonePortable},
    {ColMoteur, &Participant::Moteur},         {ColMail, &Participant::AdresseMail},
};
// Frequencies are normalised as they are read and centred as they are rewritten.
const ChampTexte champsFrequence[] = {
    {ColFrequence1, &Participant::Frequence1},
    {ColFrequence2, &Participant::Frequence2},
    {ColFrequence3, &Participant::Frequence3},
};

QIcon iconeEtat(bool vrai)
{
    return icone(vrai ? QStringLiteral("actif") : QStringLiteral("inactif"));
}

int entier(const QStandardItemModel &m, int ligne, int colonne)
{
    // Text that is not a number gives 0: an empty cell reads as 0.
    return m.index(ligne, colonne).data().toString().toInt(nullptr, 10);
}

QString texte(const QStandardItemModel &m, int ligne, int colonne)
{
    return m.index(ligne, colonne).data().toString();
}

QStandardItem *celluleIcone(bool vrai)
{
    auto *item = new QStandardItem(iconeEtat(vrai), QString());
    // No editable flag: these cells change only through basculer.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(Centre);
    return item;
}

// Rewrites one cell from the stored record; columns without a stored text are left alone.
void reecrireCellule(QStandardItemModel &m, int ligne, int colonne, const Participant &p)
{
    const QModelIndex i = m.index(ligne, colonne);
    switch (colonne) {
    case ColOrvik:
        m.setData(i, QString::number(p.Orvik));
        m.setData(i, int(Centre), Qt::TextAlignmentRole);
        return;
    case ColNom:
        m.setData(i, p.Nom);
        return;
    case ColRepasCdes:
        m.setData(i, QString::number(p.RepasCdes));
        m.setData(i, int(Centre), Qt::TextAlignmentRole);
        return;
    case ColDateNaissance:
        m.setData(i, p.DateNaissance);
        m.setData(i, int(Centre), Qt::TextAlignmentRole);
        return;
    default:
        break;
    }
    // Frequency columns are centred; plain text columns below keep the default alignment.
    for (const ChampTexte &f : champsFrequence)
        if (f.colonne == colonne) {
            m.setData(i, p.*f.champ);
            m.setData(i, int(Centre), Qt::TextAlignmentRole);
            return;
        }
    for (const ChampTexte &t : champsTexte)
        if (t.colonne == colonne)
            m.setData(i, p.*t.champ);
}

void lireLigne(const QStandardItemModel &m, int ligne, Participant &p)
{
    p.Orvik = entier(m, ligne, ColOrvik);
    // The name is stored in upper case whatever was typed; the series and the flag fields are not
    // read, so an edit keeps them.
    p.Nom = texte(m, ligne, ColNom).toUpper();
    for (const ChampTexte &t : champsTexte)
        p.*t.champ = texte(m, ligne, t.colonne);
    for (const ChampTexte &f : champsFrequence)
        p.*f.champ = frequenceNormalisee(texte(m, ligne, f.colonne));
    p.RepasCdes = entier(m, ligne, ColRepasCdes);
}
}  // namespace

QStringList entetes()
{
    return {QStringLiteral("index"), QStringLiteral("Orvik\nn°"), QStringLiteral("Nom"),
            QStringLiteral("Prénom"), QStringLiteral("Date de\nnaissance"), QStringLiteral("Club"),
            QStringLiteral("Licence\nFFAM"), QStringLiteral("Téléphone\nfixe"),
            QStringLiteral("Téléphone\nportable"), QStringLiteral("2,4\nGHz"),
            QStringLiteral("Fréquence\n1"), QStringLiteral("Fréquence\n2"),
            QStringLiteral("Fréquence\n3"), QStringLiteral("Repas\ncdés"),
            QStringLiteral("Repas\npayés"), QStringLiteral("Caractéristiques\ndu moteur"),
            QStringLiteral("Adresse\nmail")};
}

void remplir(QStandardItemModel &modele, const QVector<Participant> &participants)
{
    modele.clear();
    modele.setColumnCount(NombreColonnes);
    // The final row count set at the end decides the table's size.
    modele.setRowCount(32);
    modele.setHorizontalHeaderLabels(entetes());
    QHash<int, int> occurrences;
    // Counting Orvik numbers first lets each row know whether its number is shared: two
    // participants numbered 12 both get white on red.
    for (const Participant &p : participants)
        ++occurrences[p.Orvik];

    for (int ligne = 0; ligne < participants.size(); ++ligne) {
        const Participant &p = participants.at(ligne);
        modele.setItem(ligne, ColIndex, new QStandardItem(QString::number(ligne)));
        // The two icon columns are skipped here and given icon cells below.
        for (int colonne = ColOrvik; colonne < NombreColonnes; ++colonne)
            if (colonne != Col24GHz && colonne != ColRepasPaye) {
                modele.setItem(ligne, colonne, new QStandardItem);
                reecrireCellule(modele, ligne, colonne, p);
            }
        QStandardItem *numero = modele.item(ligne, ColOrvik);
        const bool doublon = occurrences.value(p.Orvik) > 1;
        numero->setForeground(doublon ? QColor(Qt::white) : Magenta);
        if (doublon)
            numero->setBackground(QColor(255, 0, 0));
        modele.item(ligne, ColNom)->setForeground(BleuFonce);
        modele.item(ligne, ColPrenom)->setForeground(BleuFonce);
        modele.setItem(ligne, Col24GHz, celluleIcone(p.Freq24GHz));
        modele.setItem(ligne, ColRepasPaye, celluleIcone(p.RepasPaye));
    }
    // LignesLibres blank rows follow the participants; typing into one creates a participant.
    modele.setRowCount(participants.size() + LignesLibres);
}

int indexDeLigne(const QStandardItemModel &modele, int ligne)
{
    // A blank or non-numeric index gives -1, marking a row not yet linked to a participant.
    const QString texteIndex = texte(modele, ligne, ColIndex);
    bool ok = false;
    const int index = texteIndex.toInt(&ok);
    return ok ? index : -1;
}

void ecrireModification(QStandardItemModel &modele, int ligne, int colonne,
                        QVector<Participant> &participants)
{
    const int index = indexDeLigne(modele, ligne);
    // A row linked past the end of the list is ignored.
    if (index >= participants.size())
        return;
    if (index < 0) {
        // A new participant is read from the row, gets series 0 and the 2.4 GHz and first
        // frequency flags, then is appended.
        Participant p;
        lireLigne(modele, ligne, p);
        p.Serie = 0;
        p.Freq24GHz = true;
        p.Frequence1Active = true;
        participants.append(p);
        const int nouvel = participants.size() - 1;
        // The index goes in first: the rewrites below then update a linked row.
        modele.setItem(ligne, ColIndex, new QStandardItem(QString::number(nouvel)));
        // Only these columns are rewritten, so the new row shows centred numbers and normalised
        // frequencies.
        for (int c : {int(ColOrvik), int(ColNom), int(ColFrequence1), int(ColFrequence2),
                      int(ColFrequence3), int(ColRepasCdes)})
            reecrireCellule(modele, ligne, c, participants.at(nouvel));
        modele.setItem(ligne, Col24GHz, celluleIcone(true));
        modele.setItem(ligne, ColRepasPaye, celluleIcone(false));
        return;
    }
    Participant &p = participants[index];
    lireLigne(modele, ligne, p);
    reecrireCellule(modele, ligne, colonne, p);
}

bool basculer(QStandardItemModel &modele, const QModelIndex &index, QVector<Participant> &participants)
{
    const int k = indexDeLigne(modele, index.row());
    if (k < 0 || k >= participants.size())
        return false;
    // Only the 2.4 GHz and meals-paid columns toggle; any other column, or an unlinked row,
    // returns false with nothing changed.
    bool *champ = index.column() == Col24GHz      ? &participants[k].Freq24GHz
                  : index.column() == ColRepasPaye ? &participants[k].RepasPaye
                                                   : nullptr;
    if (!champ)
        return false;
    *champ = !*champ;
    // The icon is updated in the model's decoration role right after the field is flipped, so the
    // two stay in step.
    modele.setData(modele.index(index.row(), index.column()), iconeEtat(*champ), Qt::DecorationRole);
    return true;
}

}  // namespace GrilleParticipants
