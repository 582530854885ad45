// Main window: the run of a flying series (take-off, chronometer, end of the series).
#include "app/feuille.h"
#include "competition/feuille_chrono.h"
#include "ui_feuillemain.h"

#include "app/boite_question.h"
#include "app/information.h"
#include "classification/classement.h"
#include "competition/arbre_epreuves.h"
#include "competition/ligne_information.h"
#include "competition/notes_vol.h"
#include "data/etat.h"
#include "modbus/operations_telecommandes.h"

#include <QDebug>
#include <QTimer>

namespace {
// The series a flight slot runs for: a series of events 2 to 5, or none (a tree item that is
// not a series was clicked). Without one, nothing of the run may act.
const Serie *serieDeVol(EtatCoupe &e) { return e.epreuveCourante >= 1 ? e.serieCouranteOuNul() : nullptr; }

// Where the flight of the series shown stands, as the information line tells it.
EtatVol etatDuVol(EtatCoupe &e, const Chronometre &chronometre, bool decollage)
{
    // The checks run in order. No flight series gives nothing; then a finished series, a running
    // chronometer, a stopped slot with time already used, and finally an armed slot waiting for
    // START.
    const Serie *serie = serieDeVol(e);
    if (!serie)
        return EtatVol::Aucun;
    if (serie->SerieTerminee)
        return EtatVol::Terminee;
    if (chronometre.enMarche())
        return EtatVol::EnVol;
    if (e.chronoEcoule > 0)
        return EtatVol::EnPause;
    return decollage ? EtatVol::EnAttente : EtatVol::Aucun;
}

// START is the operator's call; the line says which remotes are still being given their pilot.
QString informationStart(const QVector<int> &sansPilote)
{
    // With every remote carrying its pilot the text is empty, and the caller then sends nothing.
    if (sansPilote.isEmpty())
        return QString();
    QStringList numeros;
    for (int k : sansPilote)
        numeros << QString::number(k);
    // {3} gives the singular sentence with "3"; {2, 7} gives the plural sentence with "2, 7".
    return sansPilote.size() == 1
               ? QStringLiteral("START : télécommande %1 sans son pilote (numéro en cours d'envoi)").arg(numeros.first())
               : QStringLiteral("START : télécommandes %1 sans leur pilote (numéro en cours d'envoi)")
                     .arg(numeros.join(QStringLiteral(", ")));
}

// Only the take-off flag and the total points are looked at; any one of them set means the series
// has notes.
bool sansAucuneNote(const Serie &serie)
{
    for (const Evaluation &ev : serie.evaluations)
        if (ev.Decollage || ev.TotalPts != 0)
            return false;
    return true;
}
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserChrono()
{
    EtatCoupe &e = etat();
    // The slot timer runs from the window's setup, so elapsed() is always valid. The pause timer
    // stays invalid, so the first resume adds no pause.
    e.chronoTimer.start();
    e.chronoTimerPause.invalidate();
    chrono = ajouterPartie<FeuilleChrono>(e, *ui, this);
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

    // Each request of the run part goes to the window slot that carries it out.
    connect(chrono, &FeuilleChrono::sonDecollageDemande, this, &Feuille::jouerSonDecollage);
    connect(chrono, &FeuilleChrono::sonFinDemande, this, &Feuille::jouerSonFin);
    connect(chrono, &FeuilleChrono::sonDecollageArrete, this, &Feuille::arreterSonDecollage);
    connect(chrono, &FeuilleChrono::chronoAffiche, this, &Feuille::afficherChronoFenetres);
    connect(chrono, &FeuilleChrono::preparationARafraichir, this, &Feuille::rafraichirPreparation);
    connect(chrono, &FeuilleChrono::information, this, &Feuille::afficherInformation);
    connect(chrono, &FeuilleChrono::enregistrementDemande, this, &Feuille::enregistrerCoupeEtSauvegarde);
    connect(chrono, &FeuilleChrono::impressionClassementSerieDemandee, this,
            &Feuille::demanderImpressionClassementSerie);
    connect(chrono, &FeuilleChrono::arbreAAfficher, this, &Feuille::mainTabEpreuvesMainTreeViewAfficherSlot);
    connect(chrono, &FeuilleChrono::serieAOuvrir, this, &Feuille::ouvrirSerieArbre);
    connect(chrono, &FeuilleChrono::epreuveAOuvrir, this, &Feuille::ouvrirEpreuveArbre);
    connect(chrono, &FeuilleChrono::serieARouvrir, this, &Feuille::rouvrirSerieEtEnregistrer);
}

// The window's own slots only forward to the run part, which holds all the logic.
void Feuille::arreterCreneauEnCours() { chrono->arreterCreneauEnCours(); }
void Feuille::terminerSerieParLeTemps() { chrono->terminerSerieParLeTemps(); }
void Feuille::mainTabEpreuvesChronoResetToolButtonSlot() { chrono->mainTabEpreuvesChronoResetToolButtonSlot(); }
void Feuille::mainTabEpreuvesResetOkSlot() { chrono->mainTabEpreuvesResetOkSlot(); }
void Feuille::mainTabEpreuvesDecollageToolButtonSlot() { chrono->mainTabEpreuvesDecollageToolButtonSlot(); }
void Feuille::mainTabEpreuvesChronoStartToolButtonSlot() { chrono->mainTabEpreuvesChronoStartToolButtonSlot(); }
void Feuille::mainTabEpreuvesHorlogeSlot() { chrono->mainTabEpreuvesHorlogeSlot(); }
void Feuille::mainTabEpreuvesPause1Slot() { chrono->mainTabEpreuvesPause1Slot(); }
void Feuille::mainTabEpreuvesPause2Slot() { chrono->mainTabEpreuvesPause2Slot(); }
void Feuille::mainTabEpreuvesFinEpreuveSlot() { chrono->mainTabEpreuvesFinEpreuveSlot(); }
void Feuille::mainTabEpreuvesTerminerEpreuveToolButtonSlot() { chrono->mainTabEpreuvesTerminerEpreuveToolButtonSlot(); }
void Feuille::mainTabEpreuvesResetEpreuveToolButtonSlot() { chrono->mainTabEpreuvesResetEpreuveToolButtonSlot(); }

// ---------------------------------------------------------------- the part

FeuilleChrono::FeuilleChrono(EtatChrono &etat, Ui::feuillemain &ui, QWidget *fenetre)
    : chronometre(etat), tickChrono(new QTimer(this)), ui(ui), fenetre(fenetre)
{
    // The tick is single-shot and re-armed by mainTabEpreuvesHorlogeSlot each 100 ms while
    // running, so at most one tick is ever pending.
    tickChrono->setSingleShot(true);
    connect(tickChrono, &QTimer::timeout, this, &FeuilleChrono::mainTabEpreuvesHorlogeSlot);
}

void FeuilleChrono::afficherChrono()
{
    const EtatCoupe &e = etat();
    ui.mainTabEpreuvesChronoEcouleLabel->setText(texteMinutesSecondes(e.chronoEcoule));
    ui.mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoRestant));
    emit chronoAffiche();
    afficherEtatVol();
}

void FeuilleChrono::afficherEtatVol()
{
    EtatCoupe &e = etat();
    const EtatVol vol = etatDuVol(e, chronometre, ui.mainTabEpreuvesDecollageToolButton->isChecked());
    Information::etatVol(ui.mainTabEpreuvesInfoLabel,
                         texteEtatVol(e.epreuveCourante, e.serieCourante, vol, e.chronoRestant));
}

void FeuilleChrono::reinitialiserCreneau(bool serieTerminee)
{
    EtatCoupe &e = etat();
    ui.mainTabEpreuvesChronoStartToolButton->setChecked(false);
    ui.mainTabEpreuvesDecollageToolButton->setChecked(false);
    ui.mainTabEpreuvesSaveToolButton->setEnabled(true);
    e.decollageDonne = false;
    ui.mainTabEpreuvesChronoStartToolButton->setText(QStringLiteral("  START"));
    ui.mainTabEpreuvesTreeView->setEnabled(true);
    // The tick stops before the chronometer resets, so no pending tick can write old times over
    // the new ones.
    tickChrono->stop();
    // The duration is set in minutes: 5 gives 300000 ms.
    chronometre.reinitialiser(qint64(ui.mainTabOptionsEpreuvesDureeSpinBox->value()) * 60000, serieTerminee);
    afficherChrono();
    emit preparationARafraichir();
    emit sonDecollageArrete();
}

void FeuilleChrono::arreterCreneauEnCours()
{
    // With no slot engaged there is nothing to stop, and music the operator paused stays paused.
    if (!ui.mainTabEpreuvesDecollageToolButton->isChecked()
        && !ui.mainTabEpreuvesChronoStartToolButton->isChecked() && !chronometre.enMarche()
        && ui.mainTabEpreuvesTreeView->isEnabled())
        return;
    // This is a new slot of an unfinished series, with its full time remaining.
    reinitialiserCreneau(false);
}

void FeuilleChrono::mainTabEpreuvesChronoResetToolButtonSlot()
{
    const Serie *serie = serieDeVol(etat());
    if (!serie) {
        ui.mainTabEpreuvesChronoResetToolButton->setChecked(false);
        return;
    }
    // For a finished series the button is released at once. Otherwise it stays checked for one
    // second, and during that second any tick shows 00:00 and the full duration and releases
    // START.
    const bool terminee = serie->SerieTerminee;
    reinitialiserCreneau(terminee);
    if (terminee)
        ui.mainTabEpreuvesChronoResetToolButton->setChecked(false);
    else
        QTimer::singleShot(1000, this, &FeuilleChrono::mainTabEpreuvesResetOkSlot);
}

void FeuilleChrono::mainTabEpreuvesResetOkSlot() { ui.mainTabEpreuvesChronoResetToolButton->setChecked(false); }

void FeuilleChrono::mainTabEpreuvesDecollageToolButtonSlot()
{
    EtatCoupe &e = etat();
    QToolButton *decollage = ui.mainTabEpreuvesDecollageToolButton;
    const Serie *serie = e.serieCouranteOuNul();
    // A take-off needs a current series of events 2 to 5 that is not finished.
    if (!serie || serie->SerieTerminee || e.epreuveCourante < 1) {
        decollage->setChecked(false);
        return;
    }
    // Only the take-off that arms the slot resets the remotes: a later click would zero the
    // judges' counts in the middle of the series.
    const bool dejaArme = e.decollageDonne;
    e.decollageDonne = decollage->isChecked();
    // The take-off holds only while START is on or time remains: the button is forced back on, so
    // a click cannot release it. Otherwise the flag just follows the button.
    if (ui.mainTabEpreuvesChronoStartToolButton->isChecked() || e.chronoRestant != 0) {
        decollage->setChecked(true);
        e.decollageDonne = true;
        emit sonDecollageDemande();
        emit preparationARafraichir();
        afficherEtatVol();
        // Saving is blocked while a slot is armed and comes back in reinitialiserCreneau or at the
        // end by time.
        ui.mainTabEpreuvesSaveToolButton->setEnabled(false);
        if (!dejaArme)
            Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Reset);
    }
}

void FeuilleChrono::mainTabEpreuvesChronoStartToolButtonSlot()
{
    EtatCoupe &e = etat();
    QToolButton *start = ui.mainTabEpreuvesChronoStartToolButton;
    if (!serieDeVol(e)) {
        // Without a flight series, the button is put back to what the chronometer is actually
        // doing.
        start->setChecked(chronometre.enMarche());
        return;
    }
    if (!ui.mainTabEpreuvesDecollageToolButton->isChecked()) {
        start->setChecked(false);
        return;
    }
    ui.mainTabEpreuvesChronoResetToolButton->setChecked(false);
    // With no time left there is nothing to start; the tree is released so the operator can move
    // on.
    if (e.chronoRestant == 0) {
        start->setChecked(false);
        ui.mainTabEpreuvesTreeView->setEnabled(true);
        return;
    }
    // The button's new checked state tells START from STOP.
    if (start->isChecked()) {
        const Chronometre::Demarrage demarrage = chronometre.demarrer(true);
        if (demarrage == Chronometre::Demarrage::SansEffet || demarrage == Chronometre::Demarrage::Refuse)
            return;  // a START repeated while running (a tablet, a double click) changes nothing
        // Only the first start of a slot sends "run" to the remotes; a resume after a pause does
        // not.
        if (demarrage == Chronometre::Demarrage::Demarre)
            Telecommandes::demander(e.modbusInstructions, Telecommandes::Operation::Marche);
        start->setText(QStringLiteral("  STOP"));
        // A new start: what the line said of an earlier one (remotes then without their pilot)
        // no longer holds.
        Information::pageChangee(ui.mainTabEpreuvesInfoLabel);
        const QString sansPilote =
            informationStart(telecommandesSansLeurPilote ? telecommandesSansLeurPilote() : QVector<int>());
        if (!sansPilote.isEmpty())
            emit information(sansPilote);
        // A first display and the start of the tick chain happen right away rather than after 100
        // ms.
        mainTabEpreuvesHorlogeSlot();
        // The tree is locked while flying so the current series cannot change under the running
        // slot.
        ui.mainTabEpreuvesTreeView->setEnabled(false);
        emit sonDecollageArrete();
        emit sonFinDemande();
    } else {
        if (!chronometre.arreter())
            return;
        start->setText(QStringLiteral("  START"));
        tickChrono->stop();
        afficherChrono();
        // The STOP shows as a blink: Pause1 blanks the colons and Pause2 restores them, every 500
        // ms.
        QTimer::singleShot(500, this, &FeuilleChrono::mainTabEpreuvesPause1Slot);
        emit sonFinDemande();
    }
}

void FeuilleChrono::mainTabEpreuvesHorlogeSlot()
{
    EtatCoupe &e = etat();
    // During the one second after a reset, the display is held at zero and START is released.
    if (ui.mainTabEpreuvesChronoResetToolButton->isChecked()) {
        ui.mainTabEpreuvesChronoStartToolButton->setChecked(false);
        ui.mainTabEpreuvesChronoEcouleLabel->setText(QStringLiteral("00:00"));
        ui.mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoDuree));
        return;
    }
    chronometre.actualiser();
    afficherChrono();
    // The end sound plays on the tick that reaches zero. No further tick follows, because
    // re-arming needs time left.
    if (e.chronoRestant <= 0) {
        emit sonFinDemande();
        qDebug() << "Fin de l'épreuve";
    }
    if (ui.mainTabEpreuvesChronoStartToolButton->isChecked() && e.chronoRestant > 0)
        tickChrono->start(100);
}

void FeuilleChrono::mainTabEpreuvesPause1Slot()
{
    for (QLabel *label : {ui.mainTabEpreuvesChronoEcouleLabel, ui.mainTabEpreuvesChronoRestantLabel})
        label->setText(label->text().replace(QLatin1Char(':'), QLatin1Char(' ')));
    QTimer::singleShot(500, this, &FeuilleChrono::mainTabEpreuvesPause2Slot);
}

void FeuilleChrono::mainTabEpreuvesPause2Slot()
{
    afficherChrono();
    // The blink stops once START is on again or a reset has brought the elapsed time back to 0.
    if (!ui.mainTabEpreuvesChronoStartToolButton->isChecked() && etat().chronoEcoule > 0)
        QTimer::singleShot(500, this, &FeuilleChrono::mainTabEpreuvesPause1Slot);
}

// Run by the remote-control polling when its end-of-slot counter says the time is over
// (modbus/compteur_fin_creneau.h).
void FeuilleChrono::terminerSerieParLeTemps()
{
    EtatCoupe &e = etat();
    // The remaining time is zeroed before the checks, so even an end that is ignored shows no time
    // left.
    e.chronoRestant = 0;
    Serie *serie = e.serieCouranteOuNul();
    // A series already ended (by the time limit, by hand, or reopened for review) is not
    // saved, printed and chained a second time.
    if (e.epreuveCourante <= 0 || !serie || e.chronoEnPause == 2 || serie->SerieTerminee)
        return;
    // Remotes on the bus and not one count: more likely a link that failed than a series where
    // nobody flew. The operator decides; kept open, the series takes the marks still to come.
    if (telecommandesEnLigneSansNote && telecommandesEnLigneSansNote() && sansAucuneNote(*serie)
        && BoiteQuestion::demander(fenetre, QStringLiteral("Aucune note n'a été reçue des télécommandes pour cette "
                                                           "série. Terminer quand même ?"))
               == BoiteQuestion::Reponse::Non) {
        emit information(QStringLiteral("> Série laissée ouverte : les notes des télécommandes comptent encore ; "
                                        "« Terminer » la clôt"));
        return;
    }
    // chronoEnPause 2 marks an end by time; the guard above uses it to keep a second end call from
    // acting.
    serie->SerieTerminee = true;
    e.chronoEnPause = 2;
    // The event is kept now because the delayed open below reads the current event again, three
    // seconds later.
    const int epreuve = e.epreuveCourante;
    // The last series ended finishes its event, before anything shows or saves the cup.
    ArbreEpreuves::recalculerTerminees(e.epreuves);
    emit arbreAAfficher();
    ui.mainTabEpreuvesSaveToolButton->setEnabled(true);
    emit serieAOuvrir(epreuve, e.serieCourante);
    emit enregistrementDemande();

    if (ui.mainTabEpreuvesImprimerAutoCheckBox->isChecked())
        emit impressionClassementSerieDemandee();
    // When this series finishes its event, the event item opens three seconds later, as a click
    // would.
    if (e.epreuves.at(epreuve).EpreuveTerminee)
        QTimer::singleShot(3000, this, &FeuilleChrono::mainTabEpreuvesFinEpreuveSlot);
}

void FeuilleChrono::mainTabEpreuvesFinEpreuveSlot()
{
    // The event is read when the timer fires, and nothing happens if no event is current then.
    if (etat().epreuveCourante >= 0)
        emit epreuveAOuvrir(etat().epreuveCourante);
}

void FeuilleChrono::mainTabEpreuvesTerminerEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    Serie *serie = e.serieCouranteOuNul();
    if (!serie || e.epreuveCourante < 1
        || BoiteQuestion::demander(fenetre, QStringLiteral("Voulez-vous terminer l'épreuve pour cette série ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    // The series is marked finished here; rebuilding the tree and saving the cup are left to the
    // serieARouvrir handler.
    serie->SerieTerminee = true;
    emit serieARouvrir(e.epreuveCourante, e.serieCourante);
}

void FeuilleChrono::mainTabEpreuvesResetEpreuveToolButtonSlot()
{
    EtatCoupe &e = etat();
    Serie *serie = e.serieCouranteOuNul();
    if (!serie || e.epreuveCourante < 1
        || BoiteQuestion::demander(fenetre, QStringLiteral("Attention : toutes les données de cette série "
                                                           "seront effacées ; voulez-vous poursuivre ?"))
               == BoiteQuestion::Reponse::Non)
        return;
    // All notes of the series are erased and it opens again before the series is sorted and shown.
    NotesVol::effacerNotes(*serie);
    serie->SerieTerminee = false;
    trierSerieEnCours(etat());
    emit serieARouvrir(e.epreuveCourante, e.serieCourante);
}
