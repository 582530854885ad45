// Main window: the remote controls' serial link (framing, polling, Modbus tab).
#include "app/feuille.h"
#include "modbus/feuille_modbus.h"
#include "ui_feuillemain.h"

#include "classification/classement.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/icones.h"
#include "modbus/liaison_serie.h"
#include "modbus/model_table_modbus.h"

#include <QApplication>
#include <QClipboard>
#include <QDebug>
#include <QFile>
#include <QStringListModel>
#include <QTimer>

namespace {
const QString StyleJournal = QStringLiteral(
    "QListView::item:selected { border-color:red; border-style:outset; border-width:2px; color:red;}");
const QString FormatHeure = QStringLiteral("hh:mm:ss.zzz");

QString maintenant() { return Horloge::courante().dateHeure().time().toString(FormatHeure); }

// The number a lamp button shows, plus one.
void compter(QToolButton *bouton)
{
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setText(QString::number(bouton->text().toInt() + 1));
}
}  // namespace

FeuilleModbus::FeuilleModbus() = default;
FeuilleModbus::~FeuilleModbus() = default;

void Feuille::initialiserModbus()
{
    modbus = ajouterPartie<FeuilleModbus>();
    modbus->portSerie = new LiaisonSerie(this);
    connect(modbus->portSerie, &LiaisonSerie::donneesRecues, this, &Feuille::modbusReadDataSlot);
    connect(modbus->portSerie, &LiaisonSerie::perdu, this, &Feuille::modbusPortPerdu);

    modbus->modeleJournal = std::make_unique<ModelTableModbus>(etat().modbusJournal);
    ui->mainTabOptionsModbusReceptionListView->setModel(modbus->modeleJournal.get());
    ui->mainTabOptionsModbusReceptionListView->setStyleSheet(StyleJournal);
    ui->mainTabOptionsModbusSerialPortListView->setModel(new QStringListModel(ui->mainTabOptionsModbusSerialPortListView));
    mainTabOptionsModbusActualiserToolButtonSlot();
    for (QLabel *voyant : voyantsTelecommandes())
        voyant->setPixmap(imageStatutRouge);

    connect(ui->mainErreurCrcToolButton, &QToolButton::clicked, this, &Feuille::mainErreurCrcToolButtonSlot);
    connect(ui->mainErreurAbsenceReponseLedToolButton, &QToolButton::clicked, this,
            &Feuille::mainErreurAbsenceReponseLedToolButtonSlot);
    connect(ui->mainTabOptionsModbusActualiserToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsModbusActualiserToolButtonSlot);
    connect(ui->mainTabOptionsModbusConnexionToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsModbusConnexionToolButtonSlot);
    connect(ui->mainTabOptionsModbusSerialPortListView, &QListView::clicked, this,
            &Feuille::mainTabOptionsModbusSerialPortListViewSlot);
    connect(ui->mainTabModbusEffacerToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusEffacerToolButtonSlot);
    connect(ui->mainTabModbusLectureRegistresToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusLectureRegistresToolButtonSlot);
    connect(ui->mainTabModbusPauseToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusPauseToolButtonSlot);
    connect(ui->mainTabModbusResetToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusResetToolButtonSlot);
    connect(ui->mainTabModbusResumeToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusResumeToolButtonSlot);
    connect(ui->mainTabModbusRunToolButton, &QToolButton::clicked, this, &Feuille::mainTabModbusRunToolButtonSlot);
    connect(ui->mainTabModbusArretCycleurTramesCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabModbusArretCycleurTramesCheckBoxSlot);
    connect(ui->mainTabModbusCopierJournalToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusCopierJournalToolButtonSlot);
    connect(ui->mainTabModbusDureeMaxResetToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabModbusDureeMaxResetToolButtonSlot);
    connect(ui->mainTabModbusEmissionLineEdit, &QLineEdit::returnPressed, this,
            &Feuille::mainTabModbusEmissionLineEditSlot);

    modbus->timerReponseModbus = new QTimer(this);
    modbus->timerReponseModbus->setSingleShot(true);
    connect(modbus->timerReponseModbus, &QTimer::timeout, this, &Feuille::modbusAbsenceReponseTelecommandeSlot);
    modbus->pasSuivant = new QTimer(this);
    modbus->pasSuivant->setSingleShot(true);
    // A coarse timer may fire 5 % late: 25 ms on every housekeeping step, 5 ms on every pause.
    modbus->pasSuivant->setTimerType(Qt::PreciseTimer);
    connect(modbus->pasSuivant, &QTimer::timeout, this, &Feuille::modbusBouclePrincipaleSlot);

    ui->mainTabOptionsModbusConnexionToolButton->animateClick(100);
    modbus->pasSuivant->start(2000);
}

QList<QLabel *> Feuille::voyantsTelecommandes() const
{
    return {ui->mainTabOptionsModbusLed1Label, ui->mainTabOptionsModbusLed2Label, ui->mainTabOptionsModbusLed3Label,
            ui->mainTabOptionsModbusLed4Label, ui->mainTabOptionsModbusLed5Label, ui->mainTabOptionsModbusLed6Label,
            ui->mainTabOptionsModbusLed7Label, ui->mainTabOptionsModbusLed8Label, ui->mainTabOptionsModbusLed9Label,
            ui->mainTabOptionsModbusLed0Label};
}

QList<QLabel *> Feuille::etiquettesJuges() const
{
    return {ui->mainTabEpreuvesJuge1Label, ui->mainTabEpreuvesJuge2Label, ui->mainTabEpreuvesJuge3Label,
            ui->mainTabEpreuvesJuge4Label, ui->mainTabEpreuvesJuge5Label, ui->mainTabEpreuvesJuge6Label,
            ui->mainTabEpreuvesJuge7Label, ui->mainTabEpreuvesJuge8Label, ui->mainTabEpreuvesJuge9Label,
            ui->mainTabEpreuvesJuge0Label};
}

// ---- Framing, send and receive -------------------------------------------------------------

void Feuille::modbusCalculCrc(QByteArray &tamponData) { TramesModbus::ajouterCrc(tamponData); }

void Feuille::journalModbus(const QString &ligne)
{
    modbus->modeleJournal->ajouter(ligne);
    QListView *vue = ui->mainTabOptionsModbusReceptionListView;
    if (vue->styleSheet() != StyleJournal)
        vue->setStyleSheet(StyleJournal);
    if (ui->mainTabModbusScrollingJournalCheckBox->isChecked() && ui->mainTabWidget->currentWidget() == ui->mainTabModbus)
        vue->scrollToBottom();
}

void Feuille::modbusWriteDataSlot(QString instruction)
{
    if (instruction.isEmpty())
        return;
    QByteArray octets = TramesModbus::octetsInstruction(instruction);
    modbusCalculCrc(octets);
    if (!modbus->portSerie->estOuvert())
        return;
    modbus->portSerie->ecrire(octets);
    if (!ui->mainTabModbusAfficherTramesCheckBox->isChecked())
        return;
    const QString texte = TramesModbus::texteOctets(octets);
    const QString suffixe = TramesModbus::suffixeEmission(texte);
    if (texte.contains(QLatin1String("BC 0")))
        qDebug() << maintenant() << suffixe.mid(3);
    etat().modbusHeureEmission = maintenant();
    journalModbus(QStringLiteral("W -> ") + etat().modbusHeureEmission + QStringLiteral(" : ") + texte + suffixe);
}

void Feuille::modbusReadDataSlot()
{
    EtatCoupe &e = etat();
    e.modbusTampon += modbus->portSerie->lireTout();
    // Every complete answer present is taken: two answers arriving together are two answers.
    const QList<QByteArray> trames = modbus->reassemblage.extraire(e.modbusTampon);
    for (const QByteArray &trame : trames) {
        modBusAnalyseDataSlot(trame);
        // Only the remote the loop waits for moves it on; a late answer of the remote before,
        // or an answer to a manual command or to the status pass, is applied and nothing more.
        if (quint8(trame.at(0)) != modbus->boucle.indexDernierPas() || !modbus->boucle.attendReponse())
            continue;
        modbus->boucle.reponseRecue();
        modbus->timerReponseModbus->stop();
        if (!ui->mainTabModbusArretCycleurTramesCheckBox->isChecked())
            modbus->pasSuivant->start(ui->mainTabOptionsModbusDureePauseSpinBox->value());
    }
}

void Feuille::modBusAnalyseDataSlot(QByteArray data)
{
    EtatCoupe &e = etat();
    const bool trames = ui->mainTabModbusAfficherTramesCheckBox->isChecked();
    const bool erreurs = ui->mainTabModbusAfficherTramesErreurCheckBox->isChecked();
    const QString texte = TramesModbus::texteOctets(data);
    if (trames) {
        const QTime emission = QTime::fromString(e.modbusHeureEmission, FormatHeure);
        const QTime reception = Horloge::courante().dateHeure().time();
        int ecoule = emission.isValid() ? emission.msecsTo(reception) : 0;
        if (ecoule < 0)
            ecoule += 24 * 3600 * 1000;  // over midnight
        QLabel *maxi = ui->mainTabModbusDureeMaxiReponseLabel;
        if (ecoule > maxi->text().remove(QStringLiteral(" ms")).toInt())
            maxi->setText(QString::number(ecoule) + QStringLiteral(" ms"));
        journalModbus(QStringLiteral("R <- ") + reception.toString(FormatHeure) + QStringLiteral(" : ") + texte.toUpper()
                      + QStringLiteral("[") + QString::number(ecoule) + QStringLiteral(" ms") + QStringLiteral("]"));
    }
    TramesModbus::Registres registres;
    if (!TramesModbus::crcValide(data)) {
        e.modbusTampon.clear();
        compter(ui->mainErreurCrcToolButton);
        if (trames || erreurs)
            journalModbus(QStringLiteral("Erreur CRC        : ") + texte);
    } else if (TramesModbus::estException(data)) {
        journalModbus(QStringLiteral("Exception Modbus : télécommande #%1, fonction %2, code %3")
                          .arg(quint8(data.at(0)))
                          .arg(quint8(data.at(1)) & 0x7F)
                          .arg(quint8(data.at(2))));
    } else if (TramesModbus::decoderLecture(data, registres)) {
        if (trames)
            journalModbus(TramesModbus::texteRegistres(registres));
        if (registres.adresse >= 1 && registres.adresse <= Scrutation::NombreTelecommandes)
            appliquerLectureTelecommande(registres);
        else
            journalModbus(QStringLiteral("Réponse ignorée : adresse %1 hors des télécommandes 1 à 10")
                              .arg(registres.adresse));
    }
    QToolButton *connexion = ui->mainTabOptionsModbusConnexionToolButton;
    if (connexion->isChecked()) {
        connexion->setIcon(icone(QStringLiteral("ledvert")));
        connexion->setChecked(false);
    }
}

// ---- Connection and port list -----------------------------------------------------------

void Feuille::mainTabOptionsModbusConnexionToolButtonSlot()
{
    QToolButton *bouton = ui->mainTabOptionsModbusConnexionToolButton;
    if (!modbus->portSerie->estOuvert()) {
        const LiaisonSerie::Ouverture ouverture = modbus->portSerie->ouvrir(etat().portCom);
        if (ouverture == LiaisonSerie::Ouverture::Introuvable)
            return;
        if (ouverture == LiaisonSerie::Ouverture::Echec) {
            bouton->setIcon(icone(QStringLiteral("ledrouge")));
            return;
        }
        bouton->setIcon(icone(QStringLiteral("ledjaune")));
        // Checked until the first valid answer turns it green.
        bouton->setChecked(true);
        ui->mainTabModbusEmissionLineEdit->setFocus();
        QTimer::singleShot(1000, this, &Feuille::modbusBoucleStatutSlot);
        return;
    }
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setChecked(false);
    modbus->portSerie->fermer();
    for (QLabel *voyant : voyantsTelecommandes())
        voyant->setPixmap(imageStatutRouge);
}

void Feuille::modbusPortPerdu()
{
    // The adapter went away under use: shown as a closed port, which the button reopens.
    QToolButton *bouton = ui->mainTabOptionsModbusConnexionToolButton;
    bouton->setIcon(icone(QStringLiteral("ledrouge")));
    bouton->setChecked(false);
    for (QLabel *voyant : voyantsTelecommandes())
        voyant->setPixmap(imageStatutRouge);
    journalModbus(QStringLiteral("Erreur port série : ") + modbus->portSerie->erreur());
}

void Feuille::mainTabOptionsModbusActualiserToolButtonSlot()
{
    QStringList noms = LiaisonSerie::portsDisponibles();
    const QString &portCom = etat().portCom;
    // A stored device path the system does not list (a virtual pair, a udev link) is offered
    // too, so that the operator sees which port is in use.
    if (!portCom.isEmpty() && !noms.contains(portCom) && portCom.startsWith(QLatin1Char('/')) && QFile::exists(portCom))
        noms << portCom;
    auto *modele = qobject_cast<QStringListModel *>(ui->mainTabOptionsModbusSerialPortListView->model());
    modele->setStringList(noms);
    const int ligne = noms.indexOf(portCom);
    if (ligne >= 0)
        ui->mainTabOptionsModbusSerialPortListView->setCurrentIndex(modele->index(ligne));
}

void Feuille::mainTabOptionsModbusSerialPortListViewSlot(const QModelIndex &modelIndex)
{
    etat().portCom = modelIndex.data().toString();
}

// ---- Polling ----------------------------------------------------------------------------

void Feuille::modbusBoucleStatutSlot()
{
    modbusWriteDataSlot(TramesModbus::instructionLecture(modbus->compteurStatut));
    if (++modbus->compteurStatut <= Scrutation::NombreTelecommandes)
        QTimer::singleShot(100, this, &Feuille::modbusBoucleStatutSlot);
    else
        modbus->compteurStatut = 1;
}

void Feuille::modbusBouclePrincipaleSlot()
{
    // A step falling due while the cycle is stopped does nothing: unchecking the box restarts
    // the loop from here.
    if (ui->mainTabModbusArretCycleurTramesCheckBox->isChecked())
        return;
    // A step run at once (the cycle restarted, a timeout) replaces whatever was pending, so
    // there is never more than one chain of steps.
    modbus->pasSuivant->stop();
    modbus->timerReponseModbus->stop();
    EtatCoupe &e = etat();
    Scrutation::Contexte c;
    const Serie *serie = e.epreuveCourante > 0 ? e.serieCouranteOuNul() : nullptr;
    c.volCourant = serie != nullptr;
    c.epreuve = e.epreuveCourante;
    c.serie = e.serieCourante;
    if (serie)
        c.affectation = Scrutation::affectation(*serie);
    const QList<QLabel *> etiquettes = etiquettesJuges();
    for (int k = 0; k < Scrutation::NombreTelecommandes; ++k)
        c.numerosAffiches[k] = etiquettes.at(k)->text().toInt();
    c.chronoEcoule = e.chronoEcoule;
    c.chronoRestant = e.chronoRestant;
    c.startCoche = ui->mainTabEpreuvesChronoStartToolButton->isChecked();

    const Scrutation::Pas pas = modbus->boucle.pas(c, e.modbusInstructions);
    if (pas.commande)
        qDebug() << "écriture synchrone commande : " + pas.instruction;
    modbusWriteDataSlot(pas.instruction);
    if (pas.finDeSerie)
        terminerSerieParLeTemps();
    if (pas.menage) {
        ui->mainTabOptionsUdpLedVerteLabel->show();
        QTimer::singleShot(250, this, &Feuille::mainHorlogeOkSlot);
    }
    // The marks table follows the remotes once per cycle, not once per answer.
    if (pas.finDeCycle
        && (ui->mainTabEpreuvesDecollageToolButton->isChecked() || ui->mainTabEpreuvesChronoStartToolButton->isChecked())) {
        switch (e.epreuveCourante) {
        case 1: mainTabEpreuve2AfficherTableViewSlot(); break;
        case 2: mainTabEpreuve3AfficherTableViewSlot(); break;
        case 3: mainTabEpreuve4AfficherTableViewSlot(); break;
        case 4: mainTabEpreuve5AfficherTableViewSlot(); break;
        default: break;
        }
    }
    if (pas.reponseAttendue)
        modbus->timerReponseModbus->start(ui->mainTabOptionsModbusDelaiReponseSpinBox->value());
    else
        modbus->pasSuivant->start(pas.delaiMs);
}

void Feuille::modbusAbsenceReponseTelecommandeSlot()
{
    modbus->timerReponseModbus->stop();
    const int k = modbus->boucle.delaiDepasse();
    if (ui->mainTabModbusAfficherTramesCheckBox->isChecked())
        journalModbus(QStringLiteral("     ") + maintenant() + QStringLiteral(" : ")
                      + QStringLiteral("Pas de réponse de la télécommande #") + QString::number(k));
    compter(ui->mainErreurAbsenceReponseLedToolButton);
    if (k >= 1 && k <= Scrutation::NombreTelecommandes) {
        voyantsTelecommandes().at(k - 1)->setPixmap(imageStatutRouge);
        clignoterJuge(k, false, QStringLiteral("---"));
    }
    modbusBouclePrincipaleSlot();
}

void Feuille::clignoterJuge(int k, bool coche, const QString &numero)
{
    QToolButton *juge = jugesVol().at(k - 1);
    juge->setChecked(coche);
    juge->setText(QString());
    etiquettesJuges().at(k - 1)->setText(numero);
    static void (Feuille::*const retours[])() = {
        &Feuille::modBusAnalyseDataJuge1OkSlot, &Feuille::modBusAnalyseDataJuge2OkSlot,
        &Feuille::modBusAnalyseDataJuge3OkSlot, &Feuille::modBusAnalyseDataJuge4OkSlot,
        &Feuille::modBusAnalyseDataJuge5OkSlot, &Feuille::modBusAnalyseDataJuge6OkSlot,
        &Feuille::modBusAnalyseDataJuge7OkSlot, &Feuille::modBusAnalyseDataJuge8OkSlot,
        &Feuille::modBusAnalyseDataJuge9OkSlot, &Feuille::modBusAnalyseDataJuge0OkSlot};
    QTimer::singleShot(250, this, retours[k - 1]);
}

void Feuille::appliquerLectureTelecommande(const TramesModbus::Registres &r)
{
    EtatCoupe &e = etat();
    const int a = r.adresse;
    voyantsTelecommandes().at(a - 1)->setPixmap(imageStatutVert);
    Serie *serie = e.epreuveCourante > 0 ? e.serieCouranteOuNul() : nullptr;
    if (!serie)
        return;
    const Scrutation::Application application = Scrutation::appliquerLecture(*serie, e.epreuveCourante, coefficients(), r);
    if (application.auDelaDeLaSerie)
        clignoterJuge(a, false, QString::number(r.orvik));
    if (application.evaluation >= 0) {
        clignoterJuge(a, true, QString::number(r.orvik));
        if (!serie->SerieTerminee)
            trierSerieEnCours(e);
    } else if (!application.auDelaDeLaSerie) {
        clignoterJuge(a, false, QStringLiteral("---"));
    }
}

void Feuille::modBusAnalyseDataJuge1OkSlot() { ui->mainTabEpreuvesJuge1ToolButton->setText(QStringLiteral("1")); }
void Feuille::modBusAnalyseDataJuge2OkSlot() { ui->mainTabEpreuvesJuge2ToolButton->setText(QStringLiteral("2")); }
void Feuille::modBusAnalyseDataJuge3OkSlot() { ui->mainTabEpreuvesJuge3ToolButton->setText(QStringLiteral("3")); }
void Feuille::modBusAnalyseDataJuge4OkSlot() { ui->mainTabEpreuvesJuge4ToolButton->setText(QStringLiteral("4")); }
void Feuille::modBusAnalyseDataJuge5OkSlot() { ui->mainTabEpreuvesJuge5ToolButton->setText(QStringLiteral("5")); }
void Feuille::modBusAnalyseDataJuge6OkSlot() { ui->mainTabEpreuvesJuge6ToolButton->setText(QStringLiteral("6")); }
void Feuille::modBusAnalyseDataJuge7OkSlot() { ui->mainTabEpreuvesJuge7ToolButton->setText(QStringLiteral("7")); }
void Feuille::modBusAnalyseDataJuge8OkSlot() { ui->mainTabEpreuvesJuge8ToolButton->setText(QStringLiteral("8")); }
void Feuille::modBusAnalyseDataJuge9OkSlot() { ui->mainTabEpreuvesJuge9ToolButton->setText(QStringLiteral("9")); }
void Feuille::modBusAnalyseDataJuge0OkSlot() { ui->mainTabEpreuvesJuge0ToolButton->setText(QStringLiteral("10")); }

void Feuille::mainErreurCrcToolButtonSlot()
{
    ui->mainErreurCrcToolButton->setText(QStringLiteral("0"));
    ui->mainErreurCrcToolButton->setIcon(icone(QStringLiteral("ledvert")));
}

void Feuille::mainErreurAbsenceReponseLedToolButtonSlot()
{
    ui->mainErreurAbsenceReponseLedToolButton->setText(QStringLiteral("0"));
    ui->mainErreurAbsenceReponseLedToolButton->setIcon(icone(QStringLiteral("ledvert")));
}

// ---- Modbus tab -------------------------------------------------------------------------

void Feuille::mainTabModbusEmissionLineEditSlot() { modbusWriteDataSlot(ui->mainTabModbusEmissionLineEdit->text()); }

QString Feuille::mainTabModbusChoixTelecommande()
{
    const QList<QRadioButton *> boutons{
        ui->mainTabModbusTelecommande1OrvikRadioButton, ui->mainTabModbusTelecommande2OrvikRadioButton,
        ui->mainTabModbusTelecommande3OrvikRadioButton, ui->mainTabModbusTelecommande4OrvikRadioButton,
        ui->mainTabModbusTelecommande5OrvikRadioButton, ui->mainTabModbusTelecommande6OrvikRadioButton,
        ui->mainTabModbusTelecommande7OrvikRadioButton, ui->mainTabModbusTelecommande8OrvikRadioButton,
        ui->mainTabModbusTelecommande9OrvikRadioButton};
    for (int i = 0; i < boutons.size(); ++i)
        if (boutons.at(i)->isChecked())
            return QStringLiteral("0") + QString::number(i + 1);
    return QStringLiteral("0A");
}

void Feuille::mainTabModbusLectureRegistresToolButtonSlot()
{
    modbusWriteDataSlot(mainTabModbusChoixTelecommande() + QStringLiteral("0300000007"));
}
void Feuille::mainTabModbusResetToolButtonSlot()
{
    modbusWriteDataSlot(mainTabModbusChoixTelecommande() + QStringLiteral("100001000102BC01"));
}
void Feuille::mainTabModbusPauseToolButtonSlot()
{
    modbusWriteDataSlot(mainTabModbusChoixTelecommande() + QStringLiteral("100001000102BC02"));
}
void Feuille::mainTabModbusResumeToolButtonSlot()
{
    modbusWriteDataSlot(mainTabModbusChoixTelecommande() + QStringLiteral("100001000102BC03"));
}
void Feuille::mainTabModbusRunToolButtonSlot()
{
    modbusWriteDataSlot(mainTabModbusChoixTelecommande() + QStringLiteral("100001000102BC04"));
}

void Feuille::mainTabModbusArretCycleurTramesCheckBoxSlot()
{
    if (!ui->mainTabModbusArretCycleurTramesCheckBox->isChecked())
        modbusBouclePrincipaleSlot();
}

void Feuille::mainTabModbusCopierJournalToolButtonSlot()
{
    QString texte;
    for (const QString &ligne : etat().modbusJournal)
        texte += ligne + QLatin1Char('\n');
    QApplication::clipboard()->setText(texte);
}

void Feuille::mainTabModbusEffacerToolButtonSlot()
{
    etat().modbusTampon.clear();
    modbus->modeleJournal->effacer();
    ui->mainTabOptionsModbusReceptionListView->setStyleSheet(StyleJournal);
}

void Feuille::mainTabModbusDureeMaxResetToolButtonSlot()
{
    ui->mainTabModbusDureeMaxiReponseLabel->setText(QStringLiteral("0 ms"));
}
