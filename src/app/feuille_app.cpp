// Main window: clock, tab changes, settings and the Options tab's own buttons.
#include "app/feuille_app.h"
#include "app/feuille.h"
#include "data/icones.h"
#include "ui_feuillemain.h"

#include "app/application.h"
#include "app/guide_journee.h"
#include "app/ouvrir_dossier.h"
#include "app/outils_vues.h"
#include "data/chemins.h"
#include "data/ecriture_atomique.h"
#include "data/etat.h"
#include "data/horloge.h"
#include "data/liste_fichiers.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <array>
#include <utility>

namespace {
// The coefficient spin boxes of the Options tab, each with the coefficient it holds, in the
// order the tab shows them.
std::array<std::pair<QSpinBox *, int Coefficients::*>, 7> boitesCoefficients(const Ui::feuillemain &ui)
{
    // Both appliquerParametres and coefficients walk this one list, so a spin box and the
    // Coefficients field it holds are paired in a single place; adding a coefficient means adding
    // a pair here and raising the array's size of 7.
    return {{{ui.mainTabOptionsCoefficientsDecollageSpinBox, &Coefficients::decollage},
             {ui.mainTabOptionsCoefficientsTouchAndGoSpinBox, &Coefficients::touchAndGo},
             {ui.mainTabOptionsCoefficientsBaguetteSpinBox, &Coefficients::baguette},
             {ui.mainTabOptionsCoefficientsPyloneSpinBox, &Coefficients::pylone},
             {ui.mainTabOptionsCoefficientsCoupeSpinBox, &Coefficients::coupe},
             {ui.mainTabOptionsCoefficientsLimboEnVolSpinBox, &Coefficients::limboEnVol},
             {ui.mainTabOptionsCoefficientsLimboEnLoopingSpinBox, &Coefficients::limboEnLooping}}};
}
}  // namespace

// Keeps references to the generated form and to the main window, whose geometry is saved and
// restored here; the clock starts in the constructor, before any connection to the form is made.
FeuilleOptions::FeuilleOptions(Ui::feuillemain &ui, QWidget *fenetre) : ui(ui), fenetre(fenetre)
{
    // The form's pictures come from the icon set rather than from the form, which would have
    // Qt guess their format (see data/icones.cpp).
    ui.label->setPixmap(image(QStringLiteral("vol_libre")));
    ui.mainTabOptionsUdpLedVerteLabel->setPixmap(image(QStringLiteral("ledvert")));
    ui.mainTabHelpLabel->setPixmap(image(QStringLiteral("help1")));
    GuideJournee::afficher(ui.mainTabHelpTextBrowser);

    // The timer is a child of this part, so it is deleted with it; it fires every 1000 ms and each
    // tick runs seconde.
    horloge = new QTimer(this);
    connect(horloge, &QTimer::timeout, this, &FeuilleOptions::seconde);
    horloge->start(1000);
}

// The Feuille constructor calls this only after chargerParametres, so the values applied to these
// widgets do not reach these slots. The venue is taken only on Enter; text typed without it does
// not reach the shared state.
void FeuilleOptions::connecter()
{
    connect(ui.mainTabWidget, &QTabWidget::currentChanged, this, &FeuilleOptions::ongletChange);
    connect(ui.mainTabOptionsOpenToolButton, &QToolButton::clicked, this, &FeuilleOptions::chargerParametres);
    connect(ui.mainTabOptionsSaveToolButton, &QToolButton::clicked, this, &FeuilleOptions::enregistrerOptions);
    connect(ui.mainTabOptionsDirectoryToolButton, &QToolButton::clicked, this, &FeuilleOptions::ouvrirDossierAppli);
    connect(ui.mainTabOptionsEpreuvesLieuCourseLineEdit, &QLineEdit::returnPressed, this,
            &FeuilleOptions::validerLieuCourse);
}

// Shows the current time as hh:mm:ss, then emits secondePassee, which the window routes to its
// network part through reseauSeconde; mainHorlogeSlot calls this directly and so emits it too.
void FeuilleOptions::seconde()
{
    ui.mainHorlogeLabel->setText(Horloge::courante().dateHeure().toString(QStringLiteral("hh:mm:ss")));
    emit secondePassee();
}

void FeuilleOptions::eteindreVoyantSeconde() { ui.mainTabOptionsUdpLedVerteLabel->hide(); }

void FeuilleOptions::ongletChange()
{
    // Each tab's grid is rebuilt from the shared state when the tab comes to the front.
    QWidget *onglet = ui.mainTabWidget->currentWidget();
    // The file table is refreshed first, so the search below runs over rows that match the folder
    // as it is now.
    if (onglet == ui.mainTabFichiers) {
        emit fichiersAAfficher();
        const QString fichier = etat().fichierCoupe;
        // With no cup file, nothing is selected and the focus stays where it was.
        if (fichier.isEmpty())
            return;
        QAbstractItemModel *modele = ui.mainTabFichiersTableView->model();
        // Compares the full path in column ColChemin exactly and selects only the first row that
        // matches.
        for (int ligne = 0; ligne < modele->rowCount(); ++ligne)
            if (modele->index(ligne, ColChemin).data().toString() == fichier) {
                ui.mainTabFichiersTableView->selectRow(ligne);
                break;
            }
        // The save button gets the focus whenever a cup file is set, whether or not a row matched.
        ui.mainTabFichiersSaveToolButton->setFocus();
    } else if (onglet == ui.mainTabParticipants) {
        emit participantsAAfficher();
    } else if (onglet == ui.mainTabSeries) {
        emit seriesAAfficher();
    }
}

// Pushes a settings record into both the shared state and the widgets. An empty saved geometry
// leaves the window as the system placed it.
void FeuilleOptions::appliquerParametres(const Parametres &p)
{
    EtatCoupe &e = etat();
    if (!p.geometrie.isEmpty())
        fenetre->restoreGeometry(p.geometrie);

    QSlider *const curseursFenetres[] = {
        ui.mainTabOptionWin1HorizontalSlider, ui.mainTabOptionWin2HorizontalSlider,
        ui.mainTabOptionWin3HorizontalSlider, ui.mainTabOptionWin4HorizontalSlider};
    // Each window entry of the state is paired by its index with one of the four font-size
    // sliders.
    for (size_t i = 0; i < e.fenetresInfo.size(); ++i) {
        e.fenetresInfo[i] = p.fenetresInfo[i];
        curseursFenetres[i]->setValue(p.fenetresInfo[i].TailleFonte);
    }

    for (const auto &[boite, coefficient] : boitesCoefficients(ui))
        boite->setValue(p.coefficients.*coefficient);

    e.lieuCourse = p.lieu;
    ui.mainTabOptionsEpreuvesLieuCourseLineEdit->setText(p.lieu);

    ui.mainTabOptionsEpreuvesDureeSpinBox->setValue(p.dureeMinutes);
    // The value is read back from the spin box, so a saved duration outside its range is clamped
    // before use. It is widened to qint64 before the product: 7 minutes gives 420000 ms.
    e.chronoDuree = qint64(ui.mainTabOptionsEpreuvesDureeSpinBox->value()) * 60000;
    ui.mainTabEpreuvesChronoRestantLabel->setText(texteMinutesSecondes(e.chronoDuree));

    ui.mainTabEpreuvesImprimerAutoCheckBox->setChecked(p.impressionAuto);
    // The two radio buttons are exclusive: with both keys false the current choice stays.
    if (p.triSurNom)
        ui.mainTabOptionsTriParticipantsNomRadioButton->setChecked(true);
    else if (p.triSurNumOrvik)
        ui.mainTabOptionsTriParticipantsOrvikRadioButton->setChecked(true);
    ui.mainTabOptionsSimulationCheckBox->setChecked(p.simulationActive);
    ui.mainTabAudioVolumeHorizontalSlider->setValue(p.volumeAudio);

    // The port is kept only in the shared state; no widget shows it here.
    e.portCom = p.portCom;
    ui.mainTabOptionsModbusDureePauseSpinBox->setValue(p.delaiScrutation);
    ui.mainTabOptionsModbusDelaiReponseSpinBox->setValue(p.delaiReponse);
    ui.mainTabModbusAfficherTramesCheckBox->setChecked(p.afficherTrames);
    ui.mainTabModbusAfficherTramesErreurCheckBox->setChecked(p.afficherErreurs);

    {
        // "Charger" may come while the sending thread copies these.
        std::lock_guard<VerrouReseau> verrou(e.mutexTrameUdp);
        e.reseauUdpIp = p.reseauUdpIp;
        e.reseauUdpPort = p.reseauUdpPort;
        e.reseauUdpDisplayActif = p.reseauUdpDisplayActif;
    }
    ui.mainTabOptionsUdpPasswordLineEdit->setText(p.motDePasse);
    // The active flag is set outside the lock, unlike the address, port and display flag above.
    e.reseauUdpActif = p.reseauUdpActif;
    ui.mainTabOptionsUdpActifCheckBox->setChecked(p.reseauUdpActif);
    ui.mainTabOptionsUdpDisplayCheckBox->setChecked(p.reseauUdpDisplayActif);
}

// Also runs from the Options tab's Open button: it rereads the settings file of the current cup
// folder, applies it, and then makes the cup's folders.
void FeuilleOptions::chargerParametres()
{
    const QString dossier = etat().dossierCoupe;
    appliquerParametres(lireParametres(fichierParametres(dossier)));
    creerDossiersCoupe(dossier);
}

// Most values come from the widgets, but the window entries, serial port, network address, port,
// active flag and client addresses come from the shared state, so they are written out as the
// state holds them.
Parametres FeuilleOptions::parametres() const
{
    const EtatCoupe &e = etat();
    Parametres p;
    p.geometrie = fenetre->saveGeometry();
    p.fenetresInfo = e.fenetresInfo;
    p.coefficients = coefficients();
    p.lieu = ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    p.dureeMinutes = ui.mainTabOptionsEpreuvesDureeSpinBox->value();
    p.impressionAuto = ui.mainTabEpreuvesImprimerAutoCheckBox->isChecked();
    // Both radio buttons are saved, so that a file naming neither leaves the choice as it is on
    // loading.
    p.triSurNumOrvik = ui.mainTabOptionsTriParticipantsOrvikRadioButton->isChecked();
    p.triSurNom = ui.mainTabOptionsTriParticipantsNomRadioButton->isChecked();
    p.simulationActive = ui.mainTabOptionsSimulationCheckBox->isChecked();
    p.volumeAudio = ui.mainTabAudioVolumeHorizontalSlider->value();
    p.portCom = e.portCom;
    p.delaiScrutation = ui.mainTabOptionsModbusDureePauseSpinBox->value();
    p.delaiReponse = ui.mainTabOptionsModbusDelaiReponseSpinBox->value();
    p.afficherTrames = ui.mainTabModbusAfficherTramesCheckBox->isChecked();
    p.afficherErreurs = ui.mainTabModbusAfficherTramesErreurCheckBox->isChecked();
    p.reseauUdpIp = e.reseauUdpIp;
    p.reseauUdpPort = e.reseauUdpPort;
    p.motDePasse = ui.mainTabOptionsUdpPasswordLineEdit->text();
    p.reseauUdpActif = e.reseauUdpActif;
    p.reseauUdpDisplayActif = ui.mainTabOptionsUdpDisplayCheckBox->isChecked();
    p.adressesIpClients = e.adressesIpClients;
    return p;
}

// Read from the spin boxes at each call, so a value the operator has just changed counts at once,
// even if it is not yet saved.
Coefficients FeuilleOptions::coefficients() const
{
    Coefficients c;
    for (const auto &[boite, coefficient] : boitesCoefficients(ui))
        c.*coefficient = boite->value();
    return c;
}

void FeuilleOptions::enregistrerParametres()
{
    // A file that cannot be written leaves the values in the widgets, without a message.
    ecrireParametres(fichierParametres(etat().dossierCoupe), parametres());
}

// Writes the settings, then shows on the save button that they were saved; the callback puts the
// usual "save" icon back.
void FeuilleOptions::enregistrerOptions()
{
    enregistrerParametres();
    montrerEnregistre(ui.mainTabOptionsSaveToolButton, this, [this] { finSaveOk(); });
}

void FeuilleOptions::finSaveOk()
{
    ui.mainTabOptionsSaveToolButton->setIcon(icone(QStringLiteral("save")));
}

void FeuilleOptions::ouvrirDossierAppli()
{
    ouvrirDossier(dossierAppli(etat().dossierCoupe));
}

// Only Enter commits the venue: the state takes the field's text, and the window then recomputes
// the cup's heading and redraws the tree.
void FeuilleOptions::validerLieuCourse()
{
    etat().lieuCourse = ui.mainTabOptionsEpreuvesLieuCourseLineEdit->text();
    emit arbreAActualiser();
}

// The logo lives in the cup's folder. The first time, it is written out as the picture built into
// the program, so the operator has a file to replace.
void FeuilleOptions::chargerLogo()
{
    const QString chemin = fichierLogo(etat().dossierCoupe);
    QFile integre(QStringLiteral(":/icones/vol_libre.png"));
    const QByteArray octetsIntegres = integre.open(QIODevice::ReadOnly) ? integre.readAll() : QByteArray();
    // The shipped file's own bytes: decoding and encoding again would round the
    // half-transparent pixels, differently from one processor to another.
    if (!QFile::exists(chemin) && !octetsIntegres.isEmpty())
        ecrireFichierAtomique(chemin, octetsIntegres);
    // Until the operator replaces it, the file is that picture: shown from the copy the
    // window decoded for its title rather than decoded a second time.
    QFile fichier(chemin);
    // The sizes are compared first, so a file of another size is not read in full.
    const bool integreInchange = fichier.open(QIODevice::ReadOnly) && fichier.size() == octetsIntegres.size()
                                 && fichier.readAll() == octetsIntegres;
    const QPixmap imageIntegree = image(QStringLiteral("vol_libre"));
    // A file the operator has replaced is decoded from disk; a null result falls back to the
    // built-in picture below.
    const QPixmap logo = integreInchange ? imageIntegree : QPixmap(chemin);
    // An unreadable or unwritable logo must not leave the frame empty.
    ui.mainTabOptionsLogoLabel->setPixmap(logo.isNull() ? imageIntegree : logo);
}

// ---------------------------------------------------------------- the window's side

void Feuille::initialiserOptions()
{
    // The window owns the part from here on; the typed pointer stays valid until the destructor
    // empties `parties`.
    options = ajouterPartie<FeuilleOptions>(*ui, this);
    // The clock's second also drives the network's frame and its green lamp.
    connect(options, &FeuilleOptions::secondePassee, this, &Feuille::reseauSeconde);
    connect(options, &FeuilleOptions::fichiersAAfficher, this, &Feuille::fichiersAfficherTableViewSlot);
    connect(options, &FeuilleOptions::participantsAAfficher, this, &Feuille::participantsAfficherTableViewSlot);
    connect(options, &FeuilleOptions::seriesAAfficher, this, &Feuille::seriesAfficherTableViewSlot);
    // The venue changed: the cup's heading follows, then the tree shows it.
    connect(options, &FeuilleOptions::arbreAActualiser, this, [this] {
        actualiserEtatEpreuves();
        mainTabEpreuvesMainTreeViewAfficherSlot();
    });
}

// These window members only forward to the Options part, so the slots named in the header keep
// working wherever they are connected.
void Feuille::chargerParametres() { options->chargerParametres(); }
void Feuille::enregistrerParametres() { options->enregistrerParametres(); }
Parametres Feuille::parametresDeLaFenetre() const { return options->parametres(); }
Coefficients Feuille::coefficients() const { return options->coefficients(); }
void Feuille::mainHorlogeSlot() { options->seconde(); }
void Feuille::mainHorlogeOkSlot() { options->eteindreVoyantSeconde(); }
void Feuille::mainTabWidgetCurrentChangedSlot() { options->ongletChange(); }
void Feuille::mainTabOptionsSaveToolButtonSlot() { options->enregistrerOptions(); }
void Feuille::mainTabOptionsSaveOkSlot() { options->finSaveOk(); }
void Feuille::mainTabOptionsOpenToolButtonSlot() { options->chargerParametres(); }
void Feuille::mainTabOptionsDirectoryToolButtonSlot() { options->ouvrirDossierAppli(); }
void Feuille::mainTabOptionsImpressionLieuCourseLineEditSlot() { options->validerLieuCourse(); }
// With no settings file yet, the window opens maximised; otherwise it opens at the geometry the
// settings restored while it was being built.
void montrerFenetrePrincipale(Feuille &feuille, const QString &dossierCoupe)
{
    if (QFile::exists(fichierParametres(dossierCoupe)))
        feuille.show();
    else
        feuille.showMaximized();
}

// The window lives on this stack frame. Its constructor has already read the settings before the
// title is set and it is shown. The optional hook runs after it is shown and before the event
// loop, and the window is destroyed only once the loop returns.
int executerFenetrePrincipale(const OptionsLancement &options)
{
    const EtatCoupe &e = etat();
    Feuille feuille;
    feuille.setWindowTitle(titreFenetrePrincipale(e.versionLogiciel));
    montrerFenetrePrincipale(feuille, e.dossierCoupe);
    if (options.apresAffichage)
        options.apresAffichage(feuille);
    return QApplication::exec();
}

