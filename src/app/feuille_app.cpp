// Main window: clock, tab changes, settings and the Options tab's own buttons.
#include "feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/chemins.h"
#include "app/ouvrir_dossier.h"
#include "data/etat.h"
#include "data/liste_fichiers.h"

#include <QFile>
#include <QSaveFile>
#include <QTime>
#include <QTimer>

void Feuille::mainHorlogeSlot()
{
    ui->mainHorlogeLabel->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

void Feuille::mainHorlogeOkSlot() { ui->mainTabOptionsUdpLedVerteLabel->hide(); }

void Feuille::mainTabWidgetCurrentChangedSlot()
{
    // Each tab's grid is rebuilt from the shared state when the tab comes to the front.
    QWidget *onglet = ui->mainTabWidget->currentWidget();
    if (onglet == ui->mainTabFichiers) {
        fichiersAfficherTableViewSlot();
        const QString fichier = etat().fichierCoupe;
        if (fichier.isEmpty())
            return;
        QAbstractItemModel *modele = ui->mainTabFichiersTableView->model();
        for (int ligne = 0; ligne < modele->rowCount(); ++ligne)
            if (modele->index(ligne, ColChemin).data().toString() == fichier) {
                ui->mainTabFichiersTableView->selectRow(ligne);
                break;
            }
        ui->mainTabFichiersSaveToolButton->setFocus();
    } else if (onglet == ui->mainTabParticipants) {
        participantsAfficherTableViewSlot();
    } else if (onglet == ui->mainTabSeries) {
        seriesAfficherTableViewSlot();
    }
}

void Feuille::appliquerParametres(const Parametres &p)
{
    EtatCoupe &e = etat();
    if (!p.geometrie.isEmpty())
        restoreGeometry(p.geometrie);

    QSlider *const curseursFenetres[] = {
        ui->mainTabOptionWin1HorizontalSlider, ui->mainTabOptionWin2HorizontalSlider,
        ui->mainTabOptionWin3HorizontalSlider, ui->mainTabOptionWin4HorizontalSlider};
    for (size_t i = 0; i < e.fenetresInfo.size(); ++i) {
        e.fenetresInfo[i] = p.fenetresInfo[i];
        curseursFenetres[i]->setValue(p.fenetresInfo[i].TailleFonte);
    }

    const Coefficients &c = p.coefficients;
    ui->mainTabOptionsCoefficientsDecollageSpinBox->setValue(c.decollage);
    ui->mainTabOptionsCoefficientsTouchAndGoSpinBox->setValue(c.touchAndGo);
    ui->mainTabOptionsCoefficientsBaguetteSpinBox->setValue(c.baguette);
    ui->mainTabOptionsCoefficientsPyloneSpinBox->setValue(c.pylone);
    ui->mainTabOptionsCoefficientsCoupeSpinBox->setValue(c.coupe);
    ui->mainTabOptionsCoefficientsLimboEnVolSpinBox->setValue(c.limboEnVol);
    ui->mainTabOptionsCoefficientsLimboEnLoopingSpinBox->setValue(c.limboEnLooping);

    e.lieuCourse = p.lieu;
    ui->mainTabOptionsEpreuvesLieuCourseLineEdit->setText(p.lieu);

    ui->mainTabOptionsEpreuvesDureeSpinBox->setValue(p.dureeMinutes);
    e.chronoDuree = qint64(ui->mainTabOptionsEpreuvesDureeSpinBox->value()) * 60000;
    ui->mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoDuree));

    ui->mainTabEpreuvesImprimerAutoCheckBox->setChecked(p.impressionAuto);
    // The two radio buttons are exclusive: with both keys false the current choice stays.
    if (p.triSurNom)
        ui->mainTabOptionsTriParticipantsNomRadioButton->setChecked(true);
    else if (p.triSurNumOrvik)
        ui->mainTabOptionsTriParticipantsOrvikRadioButton->setChecked(true);
    ui->mainTabOptionsSimulationCheckBox->setChecked(p.simulationActive);
    ui->mainTabAudioVolumeHorizontalSlider->setValue(p.volumeAudio);

    e.portCom = p.portCom;
    ui->mainTabOptionsModbusDureePauseSpinBox->setValue(p.delaiScrutation);
    ui->mainTabOptionsModbusDelaiReponseSpinBox->setValue(p.delaiReponse);
    ui->mainTabModbusAfficherTramesCheckBox->setChecked(p.afficherTrames);
    ui->mainTabModbusAfficherTramesErreurCheckBox->setChecked(p.afficherErreurs);

    e.reseauUdpIp = p.reseauUdpIp;
    e.reseauUdpPort = p.reseauUdpPort;
    ui->mainTabOptionsUdpPasswordLineEdit->setText(p.motDePasse);
    e.reseauUdpActif = p.reseauUdpActif;
    ui->mainTabOptionsUdpActifCheckBox->setChecked(p.reseauUdpActif);
    e.reseauUdpDisplayActif = p.reseauUdpDisplayActif;
    ui->mainTabOptionsUdpDisplayCheckBox->setChecked(p.reseauUdpDisplayActif);
}

void Feuille::chargerParametres()
{
    const QString dossier = etat().dossierCoupe;
    appliquerParametres(lireParametres(fichierParametres(dossier)));
    creerDossiersCoupe(dossier);
}

Parametres Feuille::parametresDeLaFenetre() const
{
    const EtatCoupe &e = etat();
    Parametres p;
    p.geometrie = saveGeometry();
    p.fenetresInfo = e.fenetresInfo;
    p.coefficients = coefficients();
    p.lieu = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    p.dureeMinutes = ui->mainTabOptionsEpreuvesDureeSpinBox->value();
    p.impressionAuto = ui->mainTabEpreuvesImprimerAutoCheckBox->isChecked();
    p.triSurNumOrvik = ui->mainTabOptionsTriParticipantsOrvikRadioButton->isChecked();
    p.triSurNom = ui->mainTabOptionsTriParticipantsNomRadioButton->isChecked();
    p.simulationActive = ui->mainTabOptionsSimulationCheckBox->isChecked();
    p.volumeAudio = ui->mainTabAudioVolumeHorizontalSlider->value();
    p.portCom = e.portCom;
    p.delaiScrutation = ui->mainTabOptionsModbusDureePauseSpinBox->value();
    p.delaiReponse = ui->mainTabOptionsModbusDelaiReponseSpinBox->value();
    p.afficherTrames = ui->mainTabModbusAfficherTramesCheckBox->isChecked();
    p.afficherErreurs = ui->mainTabModbusAfficherTramesErreurCheckBox->isChecked();
    p.reseauUdpIp = e.reseauUdpIp;
    p.reseauUdpPort = e.reseauUdpPort;
    p.motDePasse = ui->mainTabOptionsUdpPasswordLineEdit->text();
    p.reseauUdpActif = e.reseauUdpActif;
    p.reseauUdpDisplayActif = ui->mainTabOptionsUdpDisplayCheckBox->isChecked();
    p.adressesIpClients = e.adressesIpClients;
    return p;
}

Coefficients Feuille::coefficients() const
{
    Coefficients c;
    c.decollage = ui->mainTabOptionsCoefficientsDecollageSpinBox->value();
    c.touchAndGo = ui->mainTabOptionsCoefficientsTouchAndGoSpinBox->value();
    c.baguette = ui->mainTabOptionsCoefficientsBaguetteSpinBox->value();
    c.pylone = ui->mainTabOptionsCoefficientsPyloneSpinBox->value();
    c.coupe = ui->mainTabOptionsCoefficientsCoupeSpinBox->value();
    c.limboEnVol = ui->mainTabOptionsCoefficientsLimboEnVolSpinBox->value();
    c.limboEnLooping = ui->mainTabOptionsCoefficientsLimboEnLoopingSpinBox->value();
    return c;
}

void Feuille::enregistrerParametres()
{
    // A file that cannot be written leaves the values in the widgets, without a message.
    ecrireParametres(fichierParametres(etat().dossierCoupe), parametresDeLaFenetre());
}

void Feuille::mainTabOptionsSaveToolButtonSlot()
{
    enregistrerParametres();
    montrerSaveOk(ui->mainTabOptionsSaveToolButton, &Feuille::mainTabOptionsSaveOkSlot);
}

void Feuille::mainTabOptionsSaveOkSlot()
{
    ui->mainTabOptionsSaveToolButton->setIcon(icone(QStringLiteral("save")));
}

void Feuille::mainTabOptionsOpenToolButtonSlot() { chargerParametres(); }

void Feuille::mainTabOptionsDirectoryToolButtonSlot()
{
    ouvrirDossier(dossierAppli(etat().dossierCoupe));
}

void Feuille::mainTabOptionsImpressionLieuCourseLineEditSlot()
{
    etat().lieuCourse = ui->mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    mainTabEpreuvesMainTreeViewAfficherSlot();
}

void Feuille::chargerLogo()
{
    const QString chemin = fichierLogo(etat().dossierCoupe);
    if (!QFile::exists(chemin)) {
        // The shipped file's own bytes: decoding and encoding again would round the
        // half-transparent pixels, differently from one processor to another.
        QFile livre(QStringLiteral(":/icones/vol_libre.png"));
        const QByteArray octets = livre.open(QIODevice::ReadOnly) ? livre.readAll() : QByteArray();
        QSaveFile copie(chemin);
        if (!octets.isEmpty() && copie.open(QIODevice::WriteOnly) && copie.write(octets) == octets.size())
            copie.commit();
    }
    QPixmap logo(chemin);
    // An unreadable or unwritable logo must not leave the frame empty.
    ui->mainTabOptionsLogoLabel->setPixmap(logo.isNull() ? imageVolLibre : logo);
}
