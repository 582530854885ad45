#pragma once
// The main window. Its slots stay thin: what can be computed from data lives in the
// subsystems' plain functions. The implementation is split by subsystem
// (src/<subsystem>/feuille_<subsystem>.cpp).
#include "app/parametres.h"
#include "competition/chronometre.h"
#include "data/fichier_coupe.h"

#include <QIcon>
#include <QMainWindow>
#include <QMediaPlayer>
#include <QPageLayout>
#include <QPixmap>

namespace Ui {
class feuillemain;
}
class ModelTableTri;
class QMediaPlaylist;
class QPrinter;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QTimer;

class Feuille : public QMainWindow {
    Q_OBJECT
    friend struct AccesLecteursAudio;  // the audio tests look at the players

public:
    explicit Feuille(QWidget *parent = nullptr);
    ~Feuille() override;

    // Settings file <-> widgets and shared state.
    void chargerParametres();
    void enregistrerParametres();
    Parametres parametresDeLaFenetre() const;
    // The coefficients of the Options tab as they stand now.
    Coefficients coefficients() const;
    // General classification into the shared list, for the readers that must not recompute it.
    void calculClassementGeneral();

    // Cup file (src/data/feuille_data.cpp).
    bool enregistrerXmlCoupeDesOrvik(QString nom, bool sauvegarde);
    bool chargerXmlCoupeDesOrvik(QString &chemin);
    TriParticipants triParticipantsChoisi() const;
    // End of a series by the time limit: run by the remote-control polling once the remaining
    // time has read "00:00" long enough. Does nothing on a series already ended.
    void terminerSerieParLeTemps();

    // Event sounds: each pauses the music while it plays.
    void jouerSonDecollage();
    void jouerSonFin();
    // Stops the take-off sound if it plays; music paused for a sound resumes.
    void arreterSonDecollage();
    // The music player, made on first use: starting the media back end is the slowest part
    // of start-up, so the window shows first.
    QMediaPlayer *musique();

    // Participant lists.
    void chargerCsvParticipants(QString fichier);
    void enregistrerCsvParticipants(QString fichier);

signals:
    // The end of a series asks for its classification on paper, on a printer already set up
    // (A4, high resolution, the print-outs' orientation, document name).
    void impressionClassementSerieDemandee(QPrinter *imprimante);

public slots:
    void mainHorlogeSlot();
    void mainHorlogeOkSlot();
    void mainTabWidgetCurrentChangedSlot();

    void mainTabOptionsSaveToolButtonSlot();
    void mainTabOptionsSaveOkSlot();
    void mainTabOptionsOpenToolButtonSlot();
    void mainTabOptionsDirectoryToolButtonSlot();
    void mainTabOptionsImpressionLieuCourseLineEditSlot();

    // Files tab and cup file
    void fichiersAfficherTableViewSlot();
    void mainTabFichiersTableViewClickedSlot(const QModelIndex &index);
    void mainTabFichiersTableViewDoubleClickedSlot(const QModelIndex &index);
    void mainTabFichiersDeleteToolButtonSlot();
    void mainTabFichiersDirectoryToolButtonSlot();
    void mainTabFichiersNouveauToolButtonSlot();
    void mainTabFichiersSaveToolButtonSlot();
    void mainTabFichiersSaveToolButtonOkSlot();
    void mainTabParticipantsExcelOpenToolButtonSlot();
    void mainTabParticipantsExcelSaveToolButtonSlot();

    // Participants tab
    void participantsAfficherTableViewSlot();
    void participantsTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex);
    void participantsTableViewLayoutChangedSlot();
    void mainTabParticipantsDeleteToolButtonSlot();
    void mainTabParticipantsSaveToolButtonSlot();
    void mainTabParticipantsSaveOkSlot();

    // Series tab
    void seriesAfficherTableViewSlot();
    void seriesTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabSeriesTableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabSeriesTableViewDoubleClickedSlot(const QModelIndex &modelIndex);
    void mainTabSeriesShortcutSlot();
    void seriesTableViewLayoutChangedSlot();
    void mainTabSeriesSaveToolButtonSlot();
    void mainTabSeriesSaveOkSlot();
    void mainTabSeriesCouleurCheckBoxSlot();
    void mainTabSeriesTriToolButtonSlot();
    void mainTabSeriesStartToolButtonSlot();

    // Events tab: tree, generation, save
    void mainTabEpreuvesMainTreeViewAfficherSlot();
    void mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuvesGenererEpreuveToolButtonSlot();
    void mainTabEpreuvesSaveToolButtonSlot();
    void mainTabEpreuvesSaveOkSlot();

    // Event 1: static judging
    void mainTabEpreuve1AfficherTableViewSlot();
    void mainTabEepreuve1TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEepreuve1TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuve1ShortcutSlot();
    void mainTabEpreuve1JugeToolButtonSlot();
    void mainTabEpreuve1TerminerEpreuveToolButtonSlot();
    void mainTabEpreuve1ResetEpreuveToolButtonSlot();

    // Events 2 to 5: flight marks
    void mainTabEpreuve2AfficherTableViewSlot();
    void mainTabEpreuve3AfficherTableViewSlot();
    void mainTabEpreuve4AfficherTableViewSlot();
    void mainTabEpreuve5AfficherTableViewSlot();
    void mainTabEpreuve2TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEpreuve3TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEpreuve4TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEpreuve5TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEpreuve2TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuve3TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuve4TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuve5TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuvesShortcutSlot();
    void mainTabEpreuvesJugeToolButtonSlot();
    void mainTabEpreuvesSimulationJugeToolButtonSlot();
    void mainTabEpreuvesSimulationJugeDesactiveToolButtonSlot();

    // Classifications
    void mainTabEpreuve1ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve2ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve3ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve4ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve5ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuvesClassementTableViewSlot(const QModelIndex &index);
    void mainTabEpreuvesClassementGeneralAfficherTableViewSlot();
    void mainTabEpreuvesClassemenGeneralToolButtonSlot();

    // Event run: chronometer and end of a series
    void mainTabEpreuvesDecollageToolButtonSlot();
    void mainTabEpreuvesChronoStartToolButtonSlot();
    void mainTabEpreuvesChronoResetToolButtonSlot();
    void mainTabEpreuvesResetOkSlot();
    void mainTabEpreuvesHorlogeSlot();
    void mainTabEpreuvesPause1Slot();
    void mainTabEpreuvesPause2Slot();
    void mainTabEpreuvesTerminerEpreuveToolButtonSlot();
    void mainTabEpreuvesResetEpreuveToolButtonSlot();
    void mainTabEpreuvesFinEpreuveSlot();

    // Audio tab and event sounds
    void audioAfficherTableViewSlot();
    void mainTabAudioMaJToolButtonSlot();
    void mainTabAudioPlayToolButtonSlot();
    void mainTabAudioPauseToolButtonSlot();
    void mainTabAudioStopToolButtonSlot();
    void mainTabAudioTableViewDoubleClickedSlot(const QModelIndex &index);
    void mainTabAudioVolumeHorizontalSliderSlot(int volume);
    void mainTabAudioDureeToolButtonSlot();
    void mainTabAudioDirectoryToolButtonSlot();
    void audioMediaPlayerCurrentMediaChangedSlot();
    void audioMediaPlayerDurationChangedSlot(qint64 duree);
    void audioMediaPlayerErrorSlot(QMediaPlayer::Error error);
    void mediaStatusChangedSlot(QMediaPlayer::MediaStatus status);
    void mainTabEpreuveRunMediaPlayerStatusChangedSlot(QMediaPlayer::MediaStatus status);
    void mainTabEpreuveFinMediaPlayerStatusChangedSlot(QMediaPlayer::MediaStatus status);

    // Preparation page
    void mainTabEpreuvesTriConserverSeriesToolButtonSlot();
    void mainTabEpreuvesTriSeriesToolButtonSlot();
    void mainTabEpreuvesPreparationDataIsDropedTableViewSlot(int row);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void chargerIcones();
    void connecterSignaux();
    void appliquerParametres(const Parametres &parametres);
    void chargerLogo();
    // The information line of the Events tab.
    void afficherInformation(const QString &texte);
    // Save buttons other than "Enregistrer sous": a name is asked only for a cup never saved.
    bool nommerCoupeSiBesoin();
    // Makes a tree item current and runs the row handler on it, as a click would.
    void ouvrirElementArbre(const QModelIndex &index);
    // The first unfinished series of the first unfinished event.
    void allerAuTravailEnCours();
    void nommerEpreuvePreparee();
    // Writes the cup, says how it went in the information line, then writes the dated backup.
    void enregistrerCoupeEtSauvegarde();
    // After a series was finished or reset: tree rebuilt, series shown again, cup saved.
    void rouvrirSerieEtEnregistrer(int epreuve, int serie);
    // Columns fitted to their contents; one column takes what is left of the view's width.
    static void ajusterColonnes(QTableView *vue, int colonneAElargir);
    QStandardItemModel *nouveauModeleClassement();
    void afficherClassementEpreuve(int numero);
    QList<QToolButton *> jugesStatique() const;
    QList<QToolButton *> jugesVol() const;
    static QString styleJugesStatiqueInitial();
    // Series `serieCourante` of event 1, or nullptr.
    Serie *serieStatique();
    void activerJugesStatique();
    void afficherNotesVol(int epreuve);
    void modifierNoteVol(int epreuve, const QModelIndex &index);
    void afficherChrono();
    // Flight slot back to ready: START and take-off released, tree free, chronometer reset.
    void reinitialiserCreneau(bool serieTerminee);
    // The same when a slot is armed, running or paused, whatever the current series: for the
    // moments the cup is replaced under it.
    void arreterCreneauEnCours();
    void cliquerNoteVol(int epreuve, const QModelIndex &index);
    void montrerSaveOk(QToolButton *bouton, void (Feuille::*retour)());

    Ui::feuillemain *ui = nullptr;
    QTimer *horloge = nullptr;
    QStandardItemModel *modeleArbre = nullptr;
    ModelTableTri *modeleTri = nullptr;

    // Flight slot: one single-shot tick timer, so a resume never starts a second chain.
    Chronometre chrono{etat()};
    QTimer *tickChrono = nullptr;
    QPageLayout::Orientation orientationImpression = QPageLayout::Portrait;

    // Music: the players live until the process ends.
    QMediaPlayer *lecteurMusique = nullptr;
    QMediaPlaylist *listeLecture = nullptr;
    QStringList fichiersMusique;
    int indexSondage = 0;
    QMediaPlayer *lecteurDecollage = nullptr;
    QMediaPlayer *lecteurFin = nullptr;

    QIcon iconeFichier, iconeLedRouge, iconeLedVerte, iconeOpen, iconeFileDirUp, iconeActif,
        iconeStatutBleu, iconeInactif, iconeStatutJaune, iconeStatutRouge, iconeStatutVert,
        iconeVide;
    QPixmap imageVolLibre, imageStatutRouge, imageStatutVert;
};
