#pragma once
// The Participants and Series tabs' part of the main window: their grids, rebuilt from the
// list of competitors, and their save buttons. The cup file is reached through its services.
#include "app/partie_feuille.h"
#include "competition/feuille_competition.h"

#include <QObject>

namespace Ui {
class feuillemain;
}
class QModelIndex;
class QWidget;

class FeuilleParticipants : public QObject, public PartieFeuille {
    Q_OBJECT
public:
    FeuilleParticipants(Ui::feuillemain &ui, QWidget *fenetre);

    ServicesCoupe services;

    // Participants tab (feuille_participants.cpp).
    void participantsAfficherTableViewSlot();
    void participantsTableViewDataChangedSlot(const QModelIndex &topLeft);
    void mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex);
    void participantsTableViewLayoutChangedSlot();
    void mainTabParticipantsDeleteToolButtonSlot();
    void mainTabParticipantsSaveToolButtonSlot();
    void mainTabParticipantsSaveOkSlot();

    // Series tab (feuille_series.cpp).
    void seriesAfficherTableViewSlot();
    void seriesTableViewDataChangedSlot(const QModelIndex &topLeft);
    void mainTabSeriesTableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabSeriesTableViewDoubleClickedSlot(const QModelIndex &modelIndex);
    void mainTabSeriesShortcutSlot();
    void seriesTableViewLayoutChangedSlot();
    void mainTabSeriesSaveToolButtonSlot();
    void mainTabSeriesSaveOkSlot();
    void mainTabSeriesTriToolButtonSlot();
    void mainTabSeriesStartToolButtonSlot();

signals:
    // "Start" replaced the events: a slot in progress stops, the tree shows the new cup.
    void creneauAArreter();
    void arbreAAfficher();
    void serieAOuvrir(int epreuve, int serie);

private:
    // The list is written to the cup file, then takes the file's order.
    bool enregistrerListe();

    Ui::feuillemain &ui;
    QWidget *fenetre;
};
