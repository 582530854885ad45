// Main window: the run of a flying series (take-off, chronometer, end of the series).
#include "app/feuille.h"
#include "competition/feuille_chrono.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "classification/classement.h"
#include "competition/arbre_epreuves.h"
#include "competition/notes_vol.h"
#include "data/etat.h"
#include "modbus/operations_telecommandes.h"

#include <QDebug>
#include <QTimer>

namespace {
// The series a flight slot runs for: a series of events 2 to 5, or none (a tree item that is
// not a series was clicked). Without one, nothing of the run may act.
const Serie *serieDeVol(EtatCoupe &e) { return e.epreuveCourante >= 1 ? e.serieCouranteOuNul() : nullptr; }
}

void Feuille::initialiserChrono()
{
    EtatCoupe &e = etat();
    e.chronoTimer.start();
    e.chronoTimerPause.invalidate();
    chrono = ajouterPartie<FeuilleChrono>(e);
    chrono->tickChrono = new QTimer(this);
    chrono->tickChrono->setSingleShot(true);
    connect(chrono->tickChrono, &QTimer::timeout, this, &Feuille::mainTabEpreuvesHorlogeSlot);
}

void Feuille::connecterChrono()
{
    connect(ui->mainTabEpreuvesChronoResetToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesChronoResetToolButtonSlot);
    connect(ui->mainTabEpreuvesChronoStartToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesChronoStartToolButtonSlot);
    connect(ui->mainTabEpreuvesDecollageToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesDecollageToolButtonSlot);
    connect(ui->mainTabEpreuvesResetEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesResetEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuvesTerminerEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesTerminerEpreuveToolButtonSlot);
}

void Feuille::afficherChrono()
{
    const EtatCoupe &e = etat();
    ui->mainTabEpreuvesChronoEcouleLabel->setText(texteMinutesSecondes(e.chronoEcoule));
    ui->mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoRestant));
    afficherChronoFenetres();
}

void Feuille::reinitialiserCreneau(bool serieTerminee)
{
    EtatCoupe &e = etat();
    ui->mainTabEpreuvesChronoStartToolButton->setChecked(false);
    ui->mainTabEpreuvesDecollageToolButton->setChecked(false);
    ui->mainTabEpreuvesSaveToolButton->setEnabled(true);
    e.decollageDonne = false;
    ui->mainTabEpreuvesChronoStartToolButton->setText(QStringLiteral("  START"));
    ui->mainTabEpreuvesTreeView->setEnabled(true);
    chrono->tickChrono->stop();
    chrono->chronometre.reinitialiser(qint64(ui->mainTabOptionsEpreuvesDureeSpinBox->value()) * 60000, serieTerminee);
    afficherChrono();
    rafraichirPreparation();
    arreterSonDecollage();
}

void Feuille::arreterCreneauEnCours()
{
    // With no slot engaged there is nothing to stop, and music the operator paused stays paused.
    if (!ui->mainTabEpreuvesDecollageToolButton->isChecked()
        && !ui->mainTabEpreuvesChronoStartToolButton->isChecked() && !chrono->chronometre.enMarche()
        && ui->mainTabEpreuvesTreeView->isEnabled())
        return;
    reinitialiserCreneau(false);
}

void Feuille::mainTabEpreuvesChronoResetToolButtonSlot()
{
    const Serie *serie = serieDeVol(etat());
    if (!serie) {
        ui->mainTabEpreuvesChronoResetToolButton->setChecked(false);
        return;
    }
    const bool terminee = serie->SerieTerminee;
    reinitialiserCreneau(terminee);
    if (terminee)
        ui->mainTabEpreuvesChronoResetToolButton->setChecked(false);
    else
        QTimer::singleShot(1000, this, &Feuille::mainTabEpreuvesResetOkSlot);
}

void Feuille::mainTabEpreuvesResetOkSlot() { ui->mainTabEpreuvesChronoResetToolButton->setChecked(false); }

void Feuille::mainTabEpreuvesDecollageToolButtonSlot()
{
    EtatCoupe &e = etat();
    QToolButton *decollage = ui->mainTabEpreuvesDecollageToolButton;
    const Serie *serie = e.serieCouranteOuNul();
    if (!serie || serie->SerieTerminee || e.epreuveCourante < 1) {
        decollage->setChecked(false);
        return;
    }
    // Only the take-off that arms the slot resets the remotes: a later click would zero the
    // judges' counts in the middle of the series.
    const bool dejaArme = e.decollageDonne;
    e.decollageDonne = decollage->isChecked();
    if (ui->mainTabEpreuvesChronoStartToolButton->isChecked() || e.chronoRestant != 0) {
        decollage->setChecked(true);
        e.decollageDonne = true;
        jouerSonDecollage();
        rafraichirPreparation();
        ui->mainTabEpreuvesSaveToolButton->setEnabled(false);
        if (!dejaArme)
            Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Reset);
    }
}

void Feuille::mainTabEpreuvesChronoStartToolButtonSlot()
{
    EtatCoupe &e = etat();
    QToolButton *start = ui->mainTabEpreuvesChronoStartToolButton;
    if (!serieDeVol(e)) {
        start->setChecked(chrono->chronometre.enMarche());
        return;
    }
    if (!ui->mainTabEpreuvesDecollageToolButton->isChecked()) {
        start->setChecked(false);
        return;
    }
    ui->mainTabEpreuvesChronoResetToolButton->setChecked(false);
    if (e.chronoRestant == 0) {
        start->setChecked(false);
        ui->mainTabEpreuvesTreeView->setEnabled(true);
        return;
    }
    if (start->isChecked()) {
        const Chronometre::Demarrage demarrage = chrono->chronometre.demarrer(true);
        if (demarrage == Chronometre::Demarrage::SansEffet || demarrage == Chronometre::Demarrage::Refuse)
            return;  // a START repeated while running (a tablet, a double click) changes nothing
        if (demarrage == Chronometre::Demarrage::Demarre)
            Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Marche);
        start->setText(QStringLiteral("  STOP"));
        afficherInformation(QStringLiteral(">"));
        mainTabEpreuvesHorlogeSlot();
        ui->mainTabEpreuvesTreeView->setEnabled(false);
        arreterSonDecollage();
        jouerSonFin();
    } else {
        if (!chrono->chronometre.arreter())
            return;
        start->setText(QStringLiteral("  START"));
        chrono->tickChrono->stop();
        afficherChrono();
        QTimer::singleShot(500, this, &Feuille::mainTabEpreuvesPause1Slot);
        jouerSonFin();
    }
}

void Feuille::mainTabEpreuvesHorlogeSlot()
{
    EtatCoupe &e = etat();
    if (ui->mainTabEpreuvesChronoResetToolButton->isChecked()) {
        ui->mainTabEpreuvesChronoStartToolButton->setChecked(false);
        ui->mainTabEpreuvesChronoEcouleLabel->setText(QStringLiteral("00:00"));
        ui->mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoDuree));
        return;
    }
    chrono->chronometre.actualiser();
    afficherChrono();
    if (e.chronoRestant <= 0) {
        jouerSonFin();
        qDebug() << "Fin de l'épreuve";
    }
    if (ui->mainTabEpreuvesChronoStartToolButton->isChecked() && e.chronoRestant > 0)
        chrono->tickChrono->start(100);
}

void Feuille::mainTabEpreuvesPause1Slot()
{
    for (QLabel *label : {ui->mainTabEpreuvesChronoEcouleLabel, ui->mainTabEpreuvesChronoRestantLabel})
        label->setText(label->text().replace(QLatin1Char(':'), QLatin1Char(' ')));
    QTimer::singleShot(500, this, &Feuille::mainTabEpreuvesPause2Slot);
}

void Feuille::mainTabEpreuvesPause2Slot()
{
    afficherChrono();
    if (!ui->mainTabEpreuvesChronoStartToolButton->isChecked() && etat().chronoEcoule > 0)
        QTimer::singleShot(500, this, &Feuille::mainTabEpreuvesPause1Slot);
}

// Run by the remote-control polling when its end-of-slot counter says the time is over
// (modbus/compteur_fin_creneau.h).
void Feuille::terminerSerieParLeTemps()
{
    EtatCoupe &e = etat();
    e.chronoRestant = 0;
    Serie *serie = e.serieCouranteOuNul();
    // A series already ended (by the time limit, by hand, or reopened for review) is not
    // saved, printed and chained a second time.
    if (e.epreuveCourante <= 0 || !serie || e.chronoEnPause == 2 || serie->SerieTerminee)
        return;
    serie->SerieTerminee = true;
    e.chronoEnPause = 2;
    const int epreuve = e.epreuveCourante;
    mainTabEpreuvesMainTreeViewAfficherSlot();
    ui->mainTabEpreuvesSaveToolButton->setEnabled(true);
    ouvrirElementArbre(ArbreEpreuves::indexSerie(*modeleArbre, epreuve, e.serieCourante));
    enregistrerCoupeEtSauvegarde();

    if (ui->mainTabEpreuvesImprimerAutoCheckBox->isChecked())
        demanderImpressionClassementSerie();
    // The tree rebuild above recomputed whether the event is now finished.
    if (e.epreuves.at(epreuve).EpreuveTerminee)
        QTimer::singleShot(3000, this, &Feuille::mainTabEpreuvesFinEpreuveSlot);
}

void Feuille::mainTabEpreuvesFinEpreuveSlot()
{
    if (modeleArbre && etat().epreuveCourante >= 0)
        ouvrirElementArbre(ArbreEpreuves::indexEpreuve(*modeleArbre, etat().epreuveCourante));
}

void Feuille::mainTabEpreuvesTerminerEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    Serie *serie = e.serieCouranteOuNul();
    if (!serie || e.epreuveCourante < 1
        || BoiteQuestion::demander(this, QStringLiteral("Voulez-vous terminer l'épreuve pour cette série ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    serie->SerieTerminee = true;
    rouvrirSerieEtEnregistrer(e.epreuveCourante, e.serieCourante);
}

void Feuille::mainTabEpreuvesResetEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    Serie *serie = e.serieCouranteOuNul();
    if (!serie || e.epreuveCourante < 1
        || BoiteQuestion::demander(this, QStringLiteral("Attention : toutes les données de cette série "
                                                        "seront effacées ; voulez-vous poursuivre ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    NotesVol::effacerNotes(*serie);
    serie->SerieTerminee = false;
    trierSerieEnCours(etat());
    rouvrirSerieEtEnregistrer(e.epreuveCourante, e.serieCourante);
}
