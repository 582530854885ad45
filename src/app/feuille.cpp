#include "feuille.h"
#include "ui_feuillemain.h"

#include "app/apres_affichage.h"
#include "app/boite_question.h"
#include "data/etat.h"
#include "data/icones.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMediaPlaylist>
#include <QShortcut>
#include <QTableView>
#include <QTimer>

Feuille::Feuille(QWidget *parent) : QMainWindow(parent), ui(new Ui::feuillemain)
{
    // The order matters: settings are read before the display windows and the network
    // exist, and every widget holds its value before any connection is made, so that
    // reading the settings triggers no slot.
    chargerIcones();
    ui->setupUi(this);
    for (QToolButton *juge : jugesStatique())
        juge->setStyleSheet(styleJugesStatiqueInitial());

    horloge = new QTimer(this);
    connect(horloge, &QTimer::timeout, this, &Feuille::mainHorlogeSlot);
    horloge->start(1000);

    EtatCoupe &e = etat();
    e.chronoTimer.start();
    e.chronoTimerPause.invalidate();
    tickChrono = new QTimer(this);
    tickChrono->setSingleShot(true);
    connect(tickChrono, &QTimer::timeout, this, &Feuille::mainTabEpreuvesHorlogeSlot);

    e.epreuves = epreuvesVides();
    e.couleursSeries = couleursSeriesParDefaut();

    chargerParametres();
    chargerLogo();

    fichiersAfficherTableViewSlot();

    connecterSignaux();

    // Music: the looping play list now, its player as soon as the window is up.
    listeLecture = new QMediaPlaylist;
    listeLecture->setPlaybackMode(QMediaPlaylist::Loop);
    new ApresPremierAffichage(this, [this] { musique(); });

    mainTabEpreuvesMainTreeViewAfficherSlot();
    audioAfficherTableViewSlot();
}

QMediaPlayer *Feuille::musique()
{
    if (lecteurMusique)
        return lecteurMusique;
    lecteurMusique = new QMediaPlayer;
    connect(lecteurMusique, &QMediaPlayer::currentMediaChanged, this,
            &Feuille::audioMediaPlayerCurrentMediaChangedSlot);
    connect(lecteurMusique, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            &Feuille::audioMediaPlayerErrorSlot);
    connect(lecteurMusique, &QMediaPlayer::durationChanged, this,
            &Feuille::audioMediaPlayerDurationChangedSlot);
    connect(lecteurMusique, &QMediaPlayer::mediaStatusChanged, this, &Feuille::mediaStatusChangedSlot);
    lecteurMusique->setPlaylist(listeLecture);
    lecteurMusique->setVolume(ui->mainTabAudioVolumeHorizontalSlider->value());
    return lecteurMusique;
}

Feuille::~Feuille()
{
    // Grid models are children of the window; the form and the players are owned by pointer.
    for (QMediaPlayer *lecteur : {lecteurMusique, lecteurDecollage, lecteurFin})
        if (lecteur) {
            lecteur->stop();
            delete lecteur;
        }
    delete listeLecture;
    delete ui;
}

void Feuille::chargerIcones()
{
    const auto charger = [](const char *nom) { return icone(QLatin1String(nom)); };
    iconeFichier = charger("fichier");
    iconeLedRouge = charger("ledrouge");
    iconeLedVerte = charger("ledvert");
    iconeOpen = charger("open");
    iconeFileDirUp = charger("filedirup");
    iconeActif = charger("actif");
    iconeStatutBleu = charger("statutbleu");
    iconeInactif = charger("inactif");
    iconeStatutJaune = charger("statutjaune");
    iconeStatutRouge = charger("statutrouge");
    iconeStatutVert = charger("statutvert");
    iconeVide = charger("vide");
    imageVolLibre = image(QStringLiteral("vol_libre"));
    imageStatutRouge = image(QStringLiteral("statutrouge"));
    imageStatutVert = image(QStringLiteral("statutvert"));
}

void Feuille::connecterSignaux()
{
    connect(ui->mainTabWidget, &QTabWidget::currentChanged, this,
            &Feuille::mainTabWidgetCurrentChangedSlot);

    connect(ui->mainTabFichiersDeleteToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersDeleteToolButtonSlot);
    connect(ui->mainTabFichiersDirectoryToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersDirectoryToolButtonSlot);
    connect(ui->mainTabFichiersNouveauToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersNouveauToolButtonSlot);
    connect(ui->mainTabFichiersSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabFichiersSaveToolButtonSlot);
    connect(ui->mainTabFichiersTableView, &QTableView::clicked, this,
            &Feuille::mainTabFichiersTableViewClickedSlot);
    connect(ui->mainTabFichiersTableView, &QTableView::doubleClicked, this,
            &Feuille::mainTabFichiersTableViewDoubleClickedSlot);

    connect(ui->mainTabParticipantsDeleteToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsDeleteToolButtonSlot);
    connect(ui->mainTabParticipantsExcelOpenToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsExcelOpenToolButtonSlot);
    connect(ui->mainTabParticipantsExcelSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsExcelSaveToolButtonSlot);
    connect(ui->mainTabParticipantsSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabParticipantsSaveToolButtonSlot);

    connect(ui->mainTabSeriesCouleurCheckBox, &QCheckBox::clicked, this,
            &Feuille::mainTabSeriesCouleurCheckBoxSlot);
    connect(ui->mainTabSeriesSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesSaveToolButtonSlot);
    connect(ui->mainTabSeriesStartToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesStartToolButtonSlot);
    connect(ui->mainTabSeriesTriToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabSeriesTriToolButtonSlot);
    // Tab types series numbers down the column instead of moving the focus.
    auto *tabSeries = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabSeriesTableView, nullptr,
                                    nullptr, Qt::WindowShortcut);
    connect(tabSeries, &QShortcut::activated, this, &Feuille::mainTabSeriesShortcutSlot);

    connect(ui->mainTabEpreuvesSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesSaveToolButtonSlot);
    connect(ui->mainTabEpreuvesGenererEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesGenererEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuvesTriConserverSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesTriConserverSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesTriSeriesToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesTriSeriesToolButtonSlot);
    connect(ui->mainTabEpreuvesTreeView, &QTreeView::clicked, this,
            &Feuille::mainTabEpreuvesTreeViewRowClickedSlot);
    connect(ui->mainTabEpreuvesClassemenGeneralToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuvesClassemenGeneralToolButtonSlot);
    connect(ui->mainTabEpreuvesClassementTableView, &QTableView::clicked, this,
            &Feuille::mainTabEpreuvesClassementTableViewSlot);
    for (QToolButton *juge : jugesVol())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuvesJugeToolButtonSlot);
    auto *tabEpreuves = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuvesTableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    connect(tabEpreuves, &QShortcut::activated, this, &Feuille::mainTabEpreuvesShortcutSlot);

    connect(ui->mainTabEpreuve1ResetEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1ResetEpreuveToolButtonSlot);
    connect(ui->mainTabEpreuve1TerminerEpreuveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabEpreuve1TerminerEpreuveToolButtonSlot);
    for (QToolButton *juge : jugesStatique())
        connect(juge, &QToolButton::clicked, this, &Feuille::mainTabEpreuve1JugeToolButtonSlot);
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

    connect(ui->mainTabAudioMaJToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioMaJToolButtonSlot);
    connect(ui->mainTabAudioDirectoryToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabAudioDirectoryToolButtonSlot);
    connect(ui->mainTabAudioPlayToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioPlayToolButtonSlot);
    connect(ui->mainTabAudioStopToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioStopToolButtonSlot);
    connect(ui->mainTabAudioPauseToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabAudioPauseToolButtonSlot);
    connect(ui->mainTabAudioDureeToolButton, &QToolButton::clicked, this, &Feuille::mainTabAudioDureeToolButtonSlot);
    connect(ui->mainTabAudioVolumeHorizontalSlider, &QSlider::valueChanged, this,
            &Feuille::mainTabAudioVolumeHorizontalSliderSlot);
    connect(ui->mainTabAudioVolumeHorizontalSlider, &QSlider::sliderMoved, this,
            &Feuille::mainTabAudioVolumeHorizontalSliderSlot);

    auto *tabEpreuve1 = new QShortcut(QKeySequence(Qt::Key_Tab), ui->mainTabEpreuve1TableView, nullptr,
                                      nullptr, Qt::WindowShortcut);
    connect(tabEpreuve1, &QShortcut::activated, this, &Feuille::mainTabEpreuve1ShortcutSlot);

    connect(ui->mainTabOptionsOpenToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsOpenToolButtonSlot);
    connect(ui->mainTabOptionsSaveToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsSaveToolButtonSlot);
    connect(ui->mainTabOptionsDirectoryToolButton, &QToolButton::clicked, this,
            &Feuille::mainTabOptionsDirectoryToolButtonSlot);
    connect(ui->mainTabOptionsEpreuvesLieuCourseLineEdit, &QLineEdit::returnPressed, this,
            &Feuille::mainTabOptionsImpressionLieuCourseLineEditSlot);
}

void Feuille::keyPressEvent(QKeyEvent *event)
{
    // Keys that reach the window itself are swallowed.
    Q_UNUSED(event)
}

void Feuille::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // The tables size their columns to the window.
    seriesAfficherTableViewSlot();
    const QWidget *page = ui->mainTabEpreuvesStackedWidget->currentWidget();
    const int epreuve = etat().epreuveCourante;
    if (page == ui->mainTabEpreuve1PageWidget || (page == ui->mainTabEpreuvesPageWidget && epreuve == 0))
        mainTabEpreuve1AfficherTableViewSlot();
    else if (page == ui->mainTabEpreuvesPageWidget && epreuve >= 1 && epreuve < NombreEpreuves)
        afficherNotesVol(epreuve);
}

void Feuille::closeEvent(QCloseEvent *event)
{
    // A developer's build folder named "release" closes without asking.
    const bool sansQuestion = QCoreApplication::applicationDirPath().contains(QLatin1String("release"));
    if (!sansQuestion
        && BoiteQuestion::demander(this, QStringLiteral("Voulez-vous quitter le logiciel ?"))
               == BoiteQuestion::Reponse::Non) {
        event->ignore();
        return;
    }
    enregistrerParametres();
    event->accept();
}

void Feuille::showEvent(QShowEvent *event) { event->accept(); }

void Feuille::ajusterColonnes(QTableView *vue, int colonneAElargir)
{
    vue->resizeColumnsToContents();
    int largeur = 0;
    for (int colonne = 0; colonne < vue->model()->columnCount(); ++colonne)
        largeur += vue->isColumnHidden(colonne) ? 0 : vue->columnWidth(colonne);
    const int disponible = vue->viewport()->width() - 23;
    if (largeur < disponible)
        vue->setColumnWidth(colonneAElargir, vue->columnWidth(colonneAElargir) + disponible - largeur);
}
