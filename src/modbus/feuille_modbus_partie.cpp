// The remote-control room's part: the serial link, the polling and the Modbus tab.
#include "modbus/feuille_modbus.h"
#include "ui_feuillemain.h"

#include "app/styles.h"
#include "classification/classement.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/icones.h"
#include "modbus/liaison_serie.h"
#include "modbus/modele_table_modbus.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QStringListModel>
#include <QTimer>

namespace {
// Applied again whenever the journal view's style has been replaced.
const QString StyleJournal = QStringLiteral(
    "QListView::item:selected { border-color:red; border-style:outset; border-width:2px; color:red;}");
const QString FormatHeure = QStringLiteral("hh:mm:ss.zzz");
// A full status pass of 10 remotes spans 9 gaps, about 900 ms.
constexpr int DelaiEntreStatutsMs = 100;
constexpr int DureeClignotementMs = 250;

// Times come from Horloge::courante, not straight from the system clock.
QTime heureCourante() { return Horloge::courante().dateHeure().time(); }
QString maintenant() { return heureCourante().toString(FormatHeure); }

// The number a lamp button shows, plus one.
void compter(QToolButton *bouton)
{
    // A text that is not a number reads as 0, so the counter then shows "1".
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setText(QString::number(bouton->text().toInt() + 1));
}
}  // namespace

FeuilleModbus::FeuilleModbus(Ui::feuillemain &ui, QWidget *fenetre) : QObject(fenetre), ui(ui)
{
    // The port, journal model and timers are children of this part and go with it.
    portSerie = new LiaisonSerie(this);
    connect(portSerie, &LiaisonSerie::donneesRecues, this, &FeuilleModbus::lireDonnees);
    connect(portSerie, &LiaisonSerie::perdu, this, &FeuilleModbus::portPerdu);
    modeleJournal = new ModeleTableModbus(this);

    timerReponse = new QTimer(this);
    timerReponse->setSingleShot(true);
    // The timeout of an awaited answer counts the missing remote and moves the loop on.
    connect(timerReponse, &QTimer::timeout, this, &FeuilleModbus::absenceDeReponse);
    pasSuivant = new QTimer(this);
    pasSuivant->setSingleShot(true);
    // A coarse timer may fire 5 % late: 25 ms on every cycle's opening step, 5 ms on every pause.
    pasSuivant->setTimerType(Qt::PreciseTimer);
    connect(pasSuivant, &QTimer::timeout, this, &FeuilleModbus::pasDeScrutation);
}

FeuilleModbus::~FeuilleModbus() = default;

void FeuilleModbus::demarrer()
{
    ui.mainTabOptionsModbusReceptionListView->setModel(modeleJournal);
    ui.mainTabOptionsModbusReceptionListView->setStyleSheet(StyleJournal);
    // Set before actualiserPorts, which casts the view's model to a QStringListModel.
    ui.mainTabOptionsModbusSerialPortListView->setModel(new QStringListModel(ui.mainTabOptionsModbusSerialPortListView));
    actualiserPorts();
    // Every lamp stays red until its remote answers a read.
    toutesLampesRouges();


    // Clicks the connection button after 100 ms; through the window's slot this opens the stored
    // port.
    ui.mainTabOptionsModbusConnexionToolButton->animateClick(100);
    // The first polling step, 2000 ms after start-up by default.
    pasSuivant->start(delais.premierPasMs);
}

void FeuilleModbus::reglerDelais(const Delais &nouveaux)
{
    delais = nouveaux;
    // Only while the first step is still pending; once a step has run, the timer carries ordinary
    // steps and is left alone.
    if (!premierPasFait && pasSuivant->isActive())
        pasSuivant->start(delais.premierPasMs);
}

const QStringList &FeuilleModbus::journal() const { return modeleJournal->lignes(); }

QList<QLabel *> FeuilleModbus::voyants() const
{
    // Index k - 1 is remote k; the label named 0 is remote 10.
    return {ui.mainTabOptionsModbusLed1Label, ui.mainTabOptionsModbusLed2Label, ui.mainTabOptionsModbusLed3Label,
            ui.mainTabOptionsModbusLed4Label, ui.mainTabOptionsModbusLed5Label, ui.mainTabOptionsModbusLed6Label,
            ui.mainTabOptionsModbusLed7Label, ui.mainTabOptionsModbusLed8Label, ui.mainTabOptionsModbusLed9Label,
            ui.mainTabOptionsModbusLed0Label};
}

QList<QLabel *> FeuilleModbus::etiquettesJuges() const
{
    return {ui.mainTabEpreuvesJuge1Label, ui.mainTabEpreuvesJuge2Label, ui.mainTabEpreuvesJuge3Label,
            ui.mainTabEpreuvesJuge4Label, ui.mainTabEpreuvesJuge5Label, ui.mainTabEpreuvesJuge6Label,
            ui.mainTabEpreuvesJuge7Label, ui.mainTabEpreuvesJuge8Label, ui.mainTabEpreuvesJuge9Label,
            ui.mainTabEpreuvesJuge0Label};
}

QList<QToolButton *> FeuilleModbus::boutonsJuges() const
{
    return {ui.mainTabEpreuvesJuge1ToolButton, ui.mainTabEpreuvesJuge2ToolButton, ui.mainTabEpreuvesJuge3ToolButton,
            ui.mainTabEpreuvesJuge4ToolButton, ui.mainTabEpreuvesJuge5ToolButton, ui.mainTabEpreuvesJuge6ToolButton,
            ui.mainTabEpreuvesJuge7ToolButton, ui.mainTabEpreuvesJuge8ToolButton, ui.mainTabEpreuvesJuge9ToolButton,
            ui.mainTabEpreuvesJuge0ToolButton};
}

void FeuilleModbus::toutesLampesRouges()
{
    for (QLabel *voyant : voyants())
        voyant->setPixmap(image(QStringLiteral("statutrouge")));
}

// ---- Framing, send and receive -------------------------------------------------------------

void FeuilleModbus::journaliser(const QString &ligne)
{
    modeleJournal->ajouter(ligne);
    QListView *vue = ui.mainTabOptionsModbusReceptionListView;
    if (vue->styleSheet() != StyleJournal)
        vue->setStyleSheet(StyleJournal);
    // Follows the end of the journal only when the box is checked and the Modbus tab is showing.
    if (ui.mainTabModbusScrollingJournalCheckBox->isChecked() && ui.mainTabWidget->currentWidget() == ui.mainTabModbus)
        vue->scrollToBottom();
}

void FeuilleModbus::ecrire(const QString &instruction)
{
    // An empty instruction builds and sends nothing.
    if (instruction.isEmpty())
        return;
    QByteArray octets = TramesModbus::octetsInstruction(instruction);
    TramesModbus::ajouterCrc(octets);
    // The frame is built before the check, but on a closed port nothing is sent or journaled and
    // heureEmission stays as it was.
    if (!portSerie->estOuvert())
        return;
    portSerie->ecrire(octets);
    if (!ui.mainTabModbusAfficherTramesCheckBox->isChecked())
        return;
    const QString texte = TramesModbus::texteOctets(octets);
    const QString suffixe = TramesModbus::suffixeEmission(texte);
    // Taken only when frames are displayed; analyser measures answer times from it under the same
    // condition.
    heureEmission = heureCourante();
    const QString heure = heureEmission.toString(FormatHeure);
    // Frames whose text contains "BC 0" also go to the debug output.
    if (texte.contains(QLatin1String("BC 0")))
        qDebug() << heure << suffixe.mid(3);
    journaliser(QStringLiteral("W -> ") + heure + QStringLiteral(" : ") + texte + suffixe);
}

void FeuilleModbus::lireDonnees()
{
    // Bytes of an answer not yet complete stay in tampon_ for the next read.
    tampon_ += portSerie->lireTout();
    // Every complete answer present is taken: two answers arriving together are two answers.
    const QList<QByteArray> trames = reassemblage.extraire(tampon_);
    for (const QByteArray &trame : trames) {
        analyser(trame);
        // Only the remote the loop waits for moves it on; a late answer of the remote before,
        // or an answer to a manual command or to the status pass, is applied and nothing more.
        if (quint8(trame.at(0)) != boucle.indexDernierPas() || !boucle.attendReponse())
            continue;
        boucle.reponseRecue();
        timerReponse->stop();
        if (!cycleurArrete())
            pasSuivant->start(ui.mainTabOptionsModbusDureePauseSpinBox->value());
    }
}

void FeuilleModbus::analyser(const QByteArray &data)
{
    const bool trames = ui.mainTabModbusAfficherTramesCheckBox->isChecked();
    const bool erreurs = ui.mainTabModbusAfficherTramesErreurCheckBox->isChecked();
    const QString texte = TramesModbus::texteOctets(data);
    if (trames) {
        const QTime reception = heureCourante();
        // 0 until some frame has been journaled as sent.
        int ecoule = heureEmission.isValid() ? heureEmission.msecsTo(reception) : 0;
        if (ecoule < 0)
            ecoule += 24 * 3600 * 1000;  // over midnight
        // The longest time moves only on answers displayed in the journal.
        if (ecoule > dureeMaxiReponseMs_) {
            dureeMaxiReponseMs_ = ecoule;
            ui.mainTabModbusDureeMaxiReponseLabel->setText(QString::number(ecoule) + QStringLiteral(" ms"));
        }
        journaliser(QStringLiteral("R <- ") + reception.toString(FormatHeure) + QStringLiteral(" : ") + texte.toUpper()
                    + QStringLiteral("[") + QString::number(ecoule) + QStringLiteral(" ms") + QStringLiteral("]"));
    }
    TramesModbus::Registres registres;
    if (!TramesModbus::crcValide(data)) {
        // A bad CRC drops every buffered byte, not only this frame's.
        tampon_.clear();
        compter(ui.mainErreurCrcToolButton);
        if (trames || erreurs)
            journaliser(QStringLiteral("Erreur CRC        : ") + texte);
    } else if (TramesModbus::estException(data)) {
        // The function code is shown without its high bit; an exception applies nothing to the
        // marks.
        journaliser(QStringLiteral("Exception Modbus : télécommande #%1, fonction %2, code %3")
                        .arg(quint8(data.at(0)))
                        .arg(quint8(data.at(1)) & 0x7F)
                        .arg(quint8(data.at(2))));
    } else if (TramesModbus::decoderLecture(data, registres)) {
        if (trames)
            journaliser(TramesModbus::texteRegistres(registres));
        // Checked first because appliquerLecture indexes the lamps by address - 1.
        if (registres.adresse >= 1 && registres.adresse <= Scrutation::NombreTelecommandes)
            appliquerLecture(registres);
        else
            journaliser(QStringLiteral("Réponse ignorée : adresse %1 hors des télécommandes 1 à 10").arg(registres.adresse));
    }
    QToolButton *connexion = ui.mainTabOptionsModbusConnexionToolButton;
    // Any analysed frame, even one with a bad CRC, turns the checked yellow connection button
    // green and unchecked.
    if (connexion->isChecked()) {
        connexion->setIcon(icone(QStringLiteral("ledvert")));
        connexion->setChecked(false);
    }
}

// ---- Connection and port list -----------------------------------------------------------

void FeuilleModbus::basculerConnexion()
{
    QToolButton *bouton = ui.mainTabOptionsModbusConnexionToolButton;
    if (!portSerie->estOuvert()) {
        // Opens the port named in the cup state.
        const LiaisonSerie::Ouverture ouverture = portSerie->ouvrir(etat().portCom);
        // A port not found changes nothing, not even the button's lamp.
        if (ouverture == LiaisonSerie::Ouverture::Introuvable)
            return;
        if (ouverture == LiaisonSerie::Ouverture::Echec) {
            bouton->setIcon(icone(QStringLiteral("ledrouge")));
            return;
        }
        bouton->setIcon(icone(QStringLiteral("ledjaune")));
        // Checked until the first valid answer turns it green.
        bouton->setChecked(true);
        ui.mainTabModbusEmissionLineEdit->setFocus();
        // The status pass starts 1000 ms after the opening by default.
        QTimer::singleShot(delais.passeStatutMs, this, &FeuilleModbus::passeStatut);
        return;
    }
    // An open port is closed, and every lamp goes red.
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setChecked(false);
    portSerie->fermer();
    toutesLampesRouges();
}

void FeuilleModbus::portPerdu()
{
    // The adapter went away under use: shown as a closed port, which the button reopens.
    QToolButton *bouton = ui.mainTabOptionsModbusConnexionToolButton;
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setChecked(false);
    toutesLampesRouges();
    // Journaled whether frames are displayed or not.
    journaliser(QStringLiteral("Erreur port série : ") + portSerie->erreur());
}

void FeuilleModbus::actualiserPorts()
{
    QStringList noms = LiaisonSerie::portsDisponibles();
    const QString &portCom = etat().portCom;
    // A stored device path the system does not list (a virtual pair, a udev link) is offered
    // too, so that the operator sees which port is in use.
    if (!portCom.isEmpty() && !noms.contains(portCom) && portCom.startsWith(QLatin1Char('/')) && QFile::exists(portCom))
        noms << portCom;
    auto *modele = qobject_cast<QStringListModel *>(ui.mainTabOptionsModbusSerialPortListView->model());
    modele->setStringList(noms);
    // With the stored port absent from the list, the selection is left as it was.
    const int ligne = noms.indexOf(portCom);
    if (ligne >= 0)
        ui.mainTabOptionsModbusSerialPortListView->setCurrentIndex(modele->index(ligne));
}

// Only the name is stored; the port opens on the next connection click.
void FeuilleModbus::choisirPort(const QModelIndex &index) { etat().portCom = index.data().toString(); }

// ---- Polling ----------------------------------------------------------------------------

void FeuilleModbus::passeStatut()
{
    // Remotes 1 to 10, 100 ms apart, then back to 1 for the next pass; answers are applied but
    // never move the polling loop.
    ecrire(TramesModbus::instructionLecture(compteurStatut));
    if (++compteurStatut <= Scrutation::NombreTelecommandes)
        QTimer::singleShot(DelaiEntreStatutsMs, this, &FeuilleModbus::passeStatut);
    else
        compteurStatut = 1;
}

bool FeuilleModbus::cycleurArrete() const { return ui.mainTabModbusArretCycleurTramesCheckBox->isChecked(); }

void FeuilleModbus::pasDeScrutation()
{
    // Set even when the cycle is stopped, so reglerDelais stops re-arming from then on.
    premierPasFait = true;
    // A step falling due while the cycle is stopped does nothing: unchecking the box restarts
    // the loop from here.
    if (cycleurArrete())
        return;
    // A step run at once (the cycle restarted, a timeout) replaces whatever was pending, so
    // there is never more than one chain of steps.
    pasSuivant->stop();
    timerReponse->stop();
    // The series tracking is brought up to date before the step, so flags of another series never
    // outlive it.
    suivreSerie();
    // executer arms exactly one of the two timers: the answer timeout or the next step.
    executer(boucle.pas(contexte(), etat().modbusInstructions));
    marquerEtiquettesSansPilote();
}

void FeuilleModbus::suivreSerie()
{
    const EtatCoupe &e = etat();
    // Counts made before the slot ran, or for another series, say nothing of this flight.
    if (e.epreuveCourante != suivi.epreuve || e.serieCourante != suivi.serie || e.chronoEcoule == 0)
        suivi = {e.epreuveCourante, e.serieCourante, false, false};
}

QVector<int> FeuilleModbus::telecommandesSansLeurPilote() const
{
    return portSerie->estOuvert() ? Scrutation::sansLeurPilote(contexte()) : QVector<int>();
}

bool FeuilleModbus::telecommandesEnLigneSansNote() const
{
    const EtatCoupe &e = etat();
    // Only while the tracking follows the current event and series.
    return portSerie->estOuvert() && suivi.epreuve == e.epreuveCourante && suivi.serie == e.serieCourante
           && suivi.reponses && !suivi.notes;
}

void FeuilleModbus::marquerEtiquettesSansPilote()
{
    const QVector<int> sans = telecommandesSansLeurPilote();
    const QList<QLabel *> etiquettes = etiquettesJuges();
    // k runs 1 to 10 like the remote numbers; the tooltip is set only when it changes.
    for (int k = 1; k <= etiquettes.size(); ++k) {
        QLabel *etiquette = etiquettes.at(k - 1);
        const bool marquee = sans.contains(k);
        appliquerStyle(etiquette, marquee ? styleEtiquetteSansPilote() : QString());
        const QString bulle = marquee ? QStringLiteral("Ce boîtier n'affiche pas encore le numéro de son pilote") : QString();
        if (etiquette->toolTip() != bulle)
            etiquette->setToolTip(bulle);
    }
}

Scrutation::Contexte FeuilleModbus::contexte() const
{
    EtatCoupe &e = etat();
    Scrutation::Contexte c;
    // No current flight when the event number is 0 or below, or no series is current.
    const Serie *serie = e.epreuveCourante > 0 ? e.serieCouranteOuNul() : nullptr;
    c.volCourant = serie != nullptr;
    c.epreuve = e.epreuveCourante;
    c.serie = e.serieCourante;
    if (serie)
        c.affectation = Scrutation::affectation(*serie);
    for (int k = 0; k < Scrutation::NombreTelecommandes; ++k)
        c.numerosAffiches[k] = numerosAffiches[k].value_or(0);
    c.chronoEcoule = e.chronoEcoule;
    c.chronoRestant = e.chronoRestant;
    c.startCoche = ui.mainTabEpreuvesChronoStartToolButton->isChecked();
    return c;
}

void FeuilleModbus::executer(const Scrutation::Pas &pas)
{
    if (pas.commande)
        qDebug() << "écriture synchrone commande : " + pas.instruction;
    ecrire(pas.instruction);
    if (pas.finDeSerie)
        emit serieTermineeParLeTemps();
    if (pas.ouvertureDeCycle)
        emit cycleOuvert();
    // The marks table follows the remotes once per cycle, not once per answer.
    const int epreuve = etat().epreuveCourante;
    const bool creneauArme = ui.mainTabEpreuvesDecollageToolButton->isChecked()
                             || ui.mainTabEpreuvesChronoStartToolButton->isChecked();
    // Once per cycle end, only while the take-off or start button is checked, and only for flight
    // events 1 to 4.
    if (pas.finDeCycle && creneauArme && epreuve >= 1 && epreuve <= 4)
        emit notesAActualiser(epreuve);
    if (pas.reponseAttendue)
        timerReponse->start(ui.mainTabOptionsModbusDelaiReponseSpinBox->value());
    else
        pasSuivant->start(pas.delaiMs);
}

void FeuilleModbus::absenceDeReponse()
{
    timerReponse->stop();
    // The loop names the remote it waited for; a number outside 1 to 10 only counts the error.
    const int k = boucle.delaiDepasse();
    if (ui.mainTabModbusAfficherTramesCheckBox->isChecked())
        journaliser(QStringLiteral("     ") + maintenant() + QStringLiteral(" : ")
                    + QStringLiteral("Pas de réponse de la télécommande #") + QString::number(k));
    compter(ui.mainErreurAbsenceReponseLedToolButton);
    if (k >= 1 && k <= Scrutation::NombreTelecommandes) {
        voyants().at(k - 1)->setPixmap(image(QStringLiteral("statutrouge")));
        clignoterJuge(k, false, std::nullopt);
    }
    // The loop moves on at once instead of waiting for a pause.
    pasDeScrutation();
}

void FeuilleModbus::cycleurBascule()
{
    // Checking the box does nothing here: a pending step finds the cycle stopped and returns.
    if (!cycleurArrete())
        pasDeScrutation();
}

void FeuilleModbus::clignoterJuge(int k, bool coche, std::optional<int> numero)
{
    // k must be 1 to 10.
    QToolButton *juge = boutonsJuges().at(k - 1);
    juge->setChecked(coche);
    juge->setText(QString());
    numerosAffiches[k - 1] = numero;
    etiquettesJuges().at(k - 1)->setText(numero ? QString::number(*numero) : QStringLiteral("---"));
    marquerEtiquettesSansPilote();
    // The number comes back 250 ms later; the lambda dies with this part.
    QTimer::singleShot(DureeClignotementMs, this, [this, k] { retablirJuge(k); });
}

// The button named 0 shows "10".
void FeuilleModbus::retablirJuge(int k) { boutonsJuges().at(k - 1)->setText(QString::number(k)); }

void FeuilleModbus::appliquerLecture(const TramesModbus::Registres &r)
{
    EtatCoupe &e = etat();
    const int a = r.adresse;
    // Any valid read in range turns its lamp green, even with no series running.
    voyants().at(a - 1)->setPixmap(image(QStringLiteral("statutvert")));
    Serie *serie = e.epreuveCourante > 0 ? e.serieCouranteOuNul() : nullptr;
    if (!serie)
        return;
    boucle.numeroLu(a, r.orvik, Scrutation::affectation(*serie));
    const Scrutation::Application application =
        Scrutation::appliquerLecture(*serie, e.epreuveCourante, coefficients ? coefficients() : Coefficients(), r);
    // Tracking is updated first, so a read arriving on a new series clears the old flags before
    // setting them.
    suivreSerie();
    suivi.reponses = true;
    // A count is noted only for an evaluated read that brings a take-off, points, a touch-and-go
    // or loopings.
    if (application.evaluation >= 0 && (r.decollage || r.points || r.touchAndGo || r.loopings))
        suivi.notes = true;
    // A read beyond the series blinks unchecked, with its number; an evaluated read then blinks
    // checked, and the last call sets the state kept.
    if (application.auDelaDeLaSerie)
        clignoterJuge(a, false, r.orvik);
    if (application.evaluation >= 0) {
        clignoterJuge(a, true, r.orvik);
        if (!serie->SerieTerminee)
            trierSerieEnCours(e);
    } else if (!application.auDelaDeLaSerie) {
        // A read neither evaluated nor beyond the series blinks unchecked, showing "---".
        clignoterJuge(a, false, std::nullopt);
    }
}

void FeuilleModbus::remettreAZero(QToolButton *compteur)
{
    compteur->setText(QStringLiteral("0"));
    compteur->setIcon(icone(QStringLiteral("ledvert")));
}

// ---- Modbus tab -------------------------------------------------------------------------

QString FeuilleModbus::telecommandeChoisie() const
{
    const QList<QRadioButton *> boutons{
        ui.mainTabModbusTelecommande1OrvikRadioButton, ui.mainTabModbusTelecommande2OrvikRadioButton,
        ui.mainTabModbusTelecommande3OrvikRadioButton, ui.mainTabModbusTelecommande4OrvikRadioButton,
        ui.mainTabModbusTelecommande5OrvikRadioButton, ui.mainTabModbusTelecommande6OrvikRadioButton,
        ui.mainTabModbusTelecommande7OrvikRadioButton, ui.mainTabModbusTelecommande8OrvikRadioButton,
        ui.mainTabModbusTelecommande9OrvikRadioButton};
    for (int i = 0; i < boutons.size(); ++i)
        if (boutons.at(i)->isChecked())
            return QStringLiteral("0") + QString::number(i + 1);
    return QStringLiteral("0A");
}

void FeuilleModbus::envoyerATelecommandeChoisie(const QString &suite) { ecrire(telecommandeChoisie() + suite); }

void FeuilleModbus::copierJournal() const
{
    QString texte;
    // Each line ends with a newline, the last one too.
    for (const QString &ligne : journal())
        texte += ligne + QLatin1Char('\n');
    QApplication::clipboard()->setText(texte);
}

void FeuilleModbus::effacerJournal()
{
    // Clearing the journal also drops any partial answer still buffered.
    tampon_.clear();
    modeleJournal->effacer();
    ui.mainTabOptionsModbusReceptionListView->setStyleSheet(StyleJournal);
}

void FeuilleModbus::remettreDureeMaxiAZero()
{
    // The longest answer time starts again from 0, label included.
    dureeMaxiReponseMs_ = 0;
    ui.mainTabModbusDureeMaxiReponseLabel->setText(QStringLiteral("0 ms"));
}
