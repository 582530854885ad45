#pragma once
// The application's part of the main window: the clock, the tab changes, the settings file
// to and from the widgets, the logo and the Options tab's own buttons.
#include "app/partie_feuille.h"
#include "settings/parametres.h"

#include <QObject>

class QTimer;
class QWidget;
namespace Ui {
class feuillemain;
}

struct FeuilleOptions : QObject, PartieFeuille {
    Q_OBJECT

public:
    // The form's pictures are set and the clock starts. `fenetre`: the main window, whose
    // placement the settings keep.
    FeuilleOptions(Ui::feuillemain &ui, QWidget *fenetre);
    // The tabs and the Options tab's buttons, once every widget holds its value.
    void connecter();

    // Settings file <-> widgets and shared state.
    void chargerParametres();
    void enregistrerParametres();
    Parametres parametres() const;
    // The coefficients of the Options tab as they stand now.
    Coefficients coefficients() const;
    // The logo of the Options tab: the operator's file, written from the shipped one if missing.
    void chargerLogo();

    void seconde();
    void eteindreVoyantSeconde();
    void ongletChange();
    void enregistrerOptions();
    void finSaveOk();
    void ouvrirDossierAppli();
    // The venue typed in the Options tab, confirmed by Enter.
    void validerLieuCourse();

signals:
    // Each second of the clock.
    void secondePassee();
    // A tab came to the front: its grid is rebuilt from the shared state.
    void fichiersAAfficher();
    void participantsAAfficher();
    void seriesAAfficher();
    void arbreAActualiser();

private:
    void appliquerParametres(const Parametres &parametres);

    Ui::feuillemain &ui;
    QWidget *fenetre;
    QTimer *horloge = nullptr;
};
