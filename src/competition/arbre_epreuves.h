#pragma once
// The event tree of the Events tab: the cup, its five events, their series and competitors,
// and which page a click on an item opens.
#include "data/enregistrements.h"

struct EtatCoupe;

#include <QStandardItemModel>

namespace ArbreEpreuves {

// "Statique", "Baguettes"... for an event index 0..4.
QString nomEpreuve(int epreuve);
// "Epreuve n° 1 : Statique"...
QString texteEpreuve(int epreuve);
// Upper-cased file name without ".XML": "finale.xml" -> "FINALE".
QString titreDeFichier(const QString &fichierCoupe);

// An event is finished when it has series and all of them are.
void recalculerTerminees(QVector<Epreuve> &epreuves);
// What follows from the state of the cup: which events are finished, and, once the cup has a
// file, its title and place for the print-outs. Run wherever series end or reopen, the events
// are replaced, or the cup is renamed.
void actualiserEtatEpreuves(EtatCoupe &etat, const QString &lieu);

struct Entete {
    QString titre;        // "Orvik's Cup" or the file's title
    bool titreDeFichier;  // shown in blue
    QString lieu;
    QString date;         // dd/MM/yyyy
};

// Row 0: the cup (venue, date); row 1: "Epreuves" with the events, series and competitors;
// 64 rows in all.
void remplir(QStandardItemModel &modele, const QVector<Epreuve> &epreuves, const Entete &entete);

QModelIndex indexEpreuves(const QStandardItemModel &modele);
QModelIndex indexEpreuve(const QStandardItemModel &modele, int epreuve);
QModelIndex indexSerie(const QStandardItemModel &modele, int epreuve, int serie);

enum class Page {
    Aucune,             // the item opens nothing
    ClassementGeneral,
    ClassementEpreuve,  // final classification of `epreuve`
    NotesEpreuve1,
    NotesEpreuves2a5,
    Preparation
};

// What a click on an item means.
struct Decision {
    int serie = -1;         // the new current series
    int epreuve = 0;        // the new current event, when `changeEpreuve`
    bool changeEpreuve = false;
    int ouvrirAPlace = -1;  // event whose item must be opened instead, or -1
    Page page = Page::Aucune;
};

// `texte` is the clicked item's text, `parent` its parent's (empty for top-level items).
Decision decider(const QString &texte, const QString &parent, const QVector<Epreuve> &epreuves);

// The item to show after a load or a save: the first unfinished series of the first
// unfinished event ({-1, -1}: "Epreuves"; {e, -1}: the event itself).
struct Emplacement {
    int epreuve = -1;
    int serie = -1;
};
Emplacement travailEnCours(const QVector<Epreuve> &epreuves);

// Whether any competitor of the event already has a mark, a take-off or a changed flight state.
bool contientDesNotes(const Epreuve &epreuve);

}  // namespace ArbreEpreuves
