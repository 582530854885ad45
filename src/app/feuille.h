#pragma once
// The main window. Its slots stay thin: what can be computed from data lives in the
// subsystems' plain functions. Each subsystem has a room of its own: its slots, connections
// and start-up steps in src/<subsystem>/feuille_<subsystem>.cpp, and the objects it keeps on
// the window side (players, timers, sockets, ports, printer set-up) in a part defined in its
// folder and held here by pointer, so that this header needs none of their Qt modules.
#include "app/partie_feuille.h"
#include "data/fichier_coupe.h"
#include "settings/parametres.h"

#include <QMainWindow>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class feuillemain;
}
namespace ArbreEpreuves {
enum class Page;
}
class QMediaPlayer;
class QMediaPlaylist;
class QPrinter;
class QToolButton;

struct FeuilleAudio;       // src/audio/feuille_audio.h
class FeuilleChrono;       // src/competition/feuille_chrono.h
class FeuilleEpreuves;     // src/competition/feuille_epreuves.h
class FeuilleNotes;        // src/competition/feuille_notes.h
class FeuilleParticipants; // src/competition/feuille_participants.h
class FeuilleClassement;   // src/classification/feuille_classement.h
struct FeuilleImpression;  // src/printing/feuille_impression.h
struct FeuilleFenetres;    // src/displays/feuille_fenetres.h
class FeuilleReseau;       // src/network/feuille_reseau.h
class FeuilleModbus;       // src/modbus/feuille_modbus.h
struct FeuilleDonnees;     // src/data/feuille_data.h
struct FeuilleOptions;     // src/app/feuille_app.h

class Feuille : public QMainWindow {
    Q_OBJECT
    friend struct AccesLecteursAudio;  // the audio tests look at the players
    friend struct AccesImpression;     // the printing tests and benchmarks choose where direct prints go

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

    // Competition rooms (src/competition), for the other rooms.
    // Which events are finished, the cup's title and place: run after series end or reopen,
    // the events are replaced or the cup's file changes (the tree's display computes nothing).
    void actualiserEtatEpreuves();
    // Makes a tree item current and runs the row handler on it, as a click would.
    void ouvrirElementArbre(const QModelIndex &index);
    void ouvrirSerieArbre(int epreuve, int serie);
    void ouvrirEpreuveArbre(int epreuve);
    void ouvrirEpreuvesArbre();
    // The first unfinished series of the first unfinished event.
    void allerAuTravailEnCours();
    // The preparation list was sorted or replaced under its table.
    void listePrepareeRemplacee();
    QList<QToolButton *> jugesStatique() const;
    QList<QToolButton *> jugesVol() const;
    static QString styleJugesStatiqueInitial();
    // Marks for series `serie` of event 1 stored by a judge's device: the grid shows them only
    // if it shows that series, and keeps the cell being typed.
    void notesStatiqueRecues(int serie);
    void afficherNotesVol(int epreuve);
    // Stops a flight slot armed, running or paused, whatever the current series: for the
    // moments the cup is replaced under it.
    void arreterCreneauEnCours();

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
    // of start-up, so the window shows first (src/audio/feuille_audio.cpp).
    QMediaPlayer *musique();
    // Its looping play list, made on first use too: making one loads the media and network
    // plug-ins.
    QMediaPlaylist *listeMusique();

    // Participant lists.
    void chargerCsvParticipants(QString fichier);
    void enregistrerCsvParticipants(QString fichier);

    // A frame from a judge's device (src/network): its bytes and who sent it. Every source of
    // such frames comes here, so that one interpreter reads them all.
    void trameJugeRecue(const QByteArray &octets, const QString &expediteur);

signals:
    // The end of a series asked for its classification on paper: sent once the print-out has
    // gone (or found no printer), with the printer it was set up on (A4, high resolution, the
    // print-outs' orientation, document name). The printing runs off the window's thread.
    void impressionClassementSerieDemandee(QPrinter *imprimante);

public slots:
    // Clock, tabs and the Options tab (src/app)
    void mainHorlogeSlot();
    void mainHorlogeOkSlot();
    void mainTabWidgetCurrentChangedSlot();

    void mainTabOptionsSaveToolButtonSlot();
    void mainTabOptionsSaveOkSlot();
    void mainTabOptionsOpenToolButtonSlot();
    void mainTabOptionsDirectoryToolButtonSlot();
    void mainTabOptionsImpressionLieuCourseLineEditSlot();

    // Files tab, cup file and participant lists (src/data)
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

    // Participants tab (src/competition)
    void participantsAfficherTableViewSlot();
    void participantsTableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabParticipantsTableViewClickedSlot(const QModelIndex &modelIndex);
    void participantsTableViewLayoutChangedSlot();
    void mainTabParticipantsDeleteToolButtonSlot();
    void mainTabParticipantsSaveToolButtonSlot();
    void mainTabParticipantsSaveOkSlot();

    // Series tab (src/competition)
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

    // Events tab: tree, generation, save (src/competition)
    void mainTabEpreuvesMainTreeViewAfficherSlot();
    void mainTabEpreuvesTreeViewRowClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuvesGenererEpreuveToolButtonSlot();
    void mainTabEpreuvesSaveToolButtonSlot();
    void mainTabEpreuvesSaveOkSlot();

    // Event 1: static judging (src/competition)
    void mainTabEpreuve1AfficherTableViewSlot();
    void mainTabEepreuve1TableViewDataChangedSlot(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void mainTabEepreuve1TableViewClickedSlot(const QModelIndex &modelIndex);
    void mainTabEpreuve1ShortcutSlot();
    void mainTabEpreuve1JugeToolButtonSlot();
    void mainTabEpreuve1TerminerEpreuveToolButtonSlot();
    void mainTabEpreuve1ResetEpreuveToolButtonSlot();

    // Events 2 to 5: flight marks (src/competition)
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

    // Classifications (src/classification)
    void mainTabEpreuve1ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve2ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve3ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve4ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuve5ClassementFinalAfficherTableViewSlot();
    void mainTabEpreuvesClassementTableViewSlot(const QModelIndex &index);
    void mainTabEpreuvesClassementGeneralAfficherTableViewSlot();
    void mainTabEpreuvesClassemenGeneralToolButtonSlot();

    // Print-outs (src/printing)
    void mainTabSeriesImprimerSeriesToolButtonSlot();
    void imprimerSeriesSlot(QPrinter *printer);
    void imprimerSeries(QPrinter *printer);
    void mainTabEpreuvesImprimerSeriesApercuToolButtonSlot();
    void mainTabEpreuvesImprimerDirectSeriesToolButtonSlot();
    void imprimerSeriesEpreuveSlot(QPrinter *printer);
    void mainTabEpreuvesImprimerToolButtonSlot();
    void imprimerClassementEpreuveSlot(QPrinter *printer);
    void imprimerClassementGeneralSlot(QPrinter *printer);
    void imprimerClassementSerieSlot(QPrinter *printer);

    // Event run: chronometer and end of a series (src/competition)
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

    // Public display windows (src/displays)
    void mainTabEpreuvesEcranSeriesToolButtonSlot();
    void mainTabEpreuvesEcranPreparationToolButtonSlot();
    void mainTabEpreuvesEcranEpreuvesToolButtonSlot();
    void mainTabEpreuvesEcranCoupeToolButtonSlot();
    void mainTabEpreuvesEcranSeriesMenuToolButtonSlot(const QPoint &point);
    void mainTabEpreuvesEcranPreparationMenuToolButtonSlot(const QPoint &point);
    void mainTabEpreuvesEcranEpreuvesMenuToolButtonSlot(const QPoint &point);
    void mainTabEpreuvesEcranCoupeMenuToolButtonSlot(const QPoint &point);
    void mainTabEpreuvesEcranSeriesMenuCentrerSlot();
    void mainTabEpreuvesEcranPreparationMenuCentrerSlot();
    void mainTabEpreuvesEcranEpreuvesMenuCentrerSlot();
    void mainTabEpreuvesEcranCoupeMenuCentrerSlot();
    void mainTabEpreuvesEcranSeriesMenuAgrandirSlot();
    void mainTabEpreuvesEcranPreparationMenuAgrandirSlot();
    void mainTabEpreuvesEcranEpreuvesMenuAgrandirSlot();
    void mainTabEpreuvesEcranCoupeMenuAgrandirSlot();
    void mainWinTailleFonteSliderSlot(int valeur);

    // Audio tab and event sounds (src/audio)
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
    // The players' enums travel as int (QMediaPlayer::Error, QMediaPlayer::MediaStatus), so
    // that this header needs no multimedia header; the players are connected through lambdas.
    void audioMediaPlayerErrorSlot(int error);
    void mediaStatusChangedSlot(int status);
    void mainTabEpreuveRunMediaPlayerStatusChangedSlot(int status);
    void mainTabEpreuveFinMediaPlayerStatusChangedSlot(int status);

    // Tablets and the display program over UDP (src/network)
    void udpEpreuve1EmissionTrameUdpSlot();
    void udpEpreuve2a5EmissionTrameUdpSlot();
    void udpWinSeriesEmissionTrameUdpSlot();
    void udpWinCoupeEmissionTrameUdpSlot();
    void mainTabOptionsUdpParametrageSlot();
    void mainTabOptionsUdpPortLineEditSlot();
    void mainTabOptionsUdpActifCheckBoxSlot();
    void mainTabOptionsUdpDisplayCheckBoxSlot();
    void mainTabOptionsUdpAdressesIpTableViewClickSlot(const QModelIndex &modelIndex);
    void mainTabOptionsUdpEmissionSerie0UdpSlot();
    void mainTabOptionsUdpEmissionSerie1UdpSlot();
    void mainTabOptionsUdpEmissionSerie2UdpSlot();
    void mainTabOptionsUdpEmissionSerie3UdpSlot();
    void mainTabOptionsUdpEmissionSerie4UdpSlot();
    void mainTabOptionsUdpEmissionSerie5UdpSlot();
    void mainTabOptionsUdpEmissionSerie6UdpSlot();
    void mainTabOptionsUdpEmissionSerie7UdpSlot();
    void mainTabOptionsUdpEmissionSerie8UdpSlot();
    void mainTabOptionsUdpEmissionSerie9UdpSlot();
    void udpReceptionNotationSlot();
    void udpEpreuvesReceptionChronoStartSlot();
    void udpEpreuvesReceptionChronoStopSlot();
    void udpEpreuvesReceptionChronoResetSlot();
    void udpReceptionMessageSlot(QString message);
    // The judge button of a tablet that acknowledged its list (red) or returned its marks (green).
    void udpReceptionJugeSlot(int juge, bool notesRecues);
    // The send and receive pictures back to idle after their blink.
    void emissionTrameUdpTriangleVertSlot();
    void receptionTrameUdpTriangleRougeSlot();

    // Preparation page (src/competition)
    void mainTabEpreuvesTriConserverSeriesToolButtonSlot();
    void mainTabEpreuvesTriSeriesToolButtonSlot();
    void mainTabEpreuvesPreparationDataIsDropedTableViewSlot(int row);

    // Remote controls on the serial bus (src/modbus)
    void modbusCalculCrc(QByteArray &tamponData);
    void modbusWriteDataSlot(QString instruction);
    void modbusReadDataSlot();
    void modBusAnalyseDataSlot(QByteArray data);
    void mainTabOptionsModbusConnexionToolButtonSlot();
    void mainTabOptionsModbusActualiserToolButtonSlot();
    void mainTabOptionsModbusSerialPortListViewSlot(const QModelIndex &modelIndex);
    void modbusBoucleStatutSlot();
    void modbusBouclePrincipaleSlot();
    void modbusAbsenceReponseTelecommandeSlot();
    void modBusAnalyseDataJuge1OkSlot();
    void modBusAnalyseDataJuge2OkSlot();
    void modBusAnalyseDataJuge3OkSlot();
    void modBusAnalyseDataJuge4OkSlot();
    void modBusAnalyseDataJuge5OkSlot();
    void modBusAnalyseDataJuge6OkSlot();
    void modBusAnalyseDataJuge7OkSlot();
    void modBusAnalyseDataJuge8OkSlot();
    void modBusAnalyseDataJuge9OkSlot();
    void modBusAnalyseDataJuge0OkSlot();
    void mainErreurCrcToolButtonSlot();
    void mainErreurAbsenceReponseLedToolButtonSlot();
    void mainTabModbusEmissionLineEditSlot();
    QString mainTabModbusChoixTelecommande();
    void mainTabModbusLectureRegistresToolButtonSlot();
    void mainTabModbusResetToolButtonSlot();
    void mainTabModbusPauseToolButtonSlot();
    void mainTabModbusResumeToolButtonSlot();
    void mainTabModbusRunToolButtonSlot();
    void mainTabModbusArretCycleurTramesCheckBoxSlot();
    void mainTabModbusCopierJournalToolButtonSlot();
    void mainTabModbusEffacerToolButtonSlot();
    void mainTabModbusDureeMaxResetToolButtonSlot();


protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Rooms, in the order the constructor brings them up (each defined in its room's file).
    void initialiserOptions();      // src/app/feuille_app.cpp
    void initialiserCompetition();  // src/competition/feuille_epreuves.cpp
    void initialiserStatique();     // src/competition/feuille_statique.cpp
    void initialiserChrono();       // src/competition/feuille_chrono.cpp
    void initialiserImpression();   // src/printing/feuille_impression.cpp
    void initialiserCoupe();        // src/data/feuille_data.cpp
    void initialiserFenetres();     // src/displays/feuille_fenetres.cpp
    // The chronometer of the visible series, preparation and event screens.
    void afficherChronoFenetres();
    // The preparation screen, which follows the take-off flag.
    void rafraichirPreparation();
    // The screens showing what a page of the event tree opens.
    void rafraichirFenetresArbre(ArbreEpreuves::Page page);
    // Each window records its placement as it closes.
    void fermerFenetres();
    void connecterParticipants();   // src/competition/feuille_participants.cpp
    void connecterSeries();         // src/competition/feuille_series.cpp
    void connecterEpreuves();       // src/competition/feuille_epreuves.cpp
    void connecterPreparation();    // src/competition/feuille_preparation.cpp
    void connecterClassement();     // src/classification/feuille_classement.cpp
    void connecterNotesVol();       // src/competition/feuille_vol.cpp
    void connecterStatique();       // src/competition/feuille_statique.cpp
    void connecterChrono();         // src/competition/feuille_chrono.cpp
    void initialiserModbus();       // src/modbus/feuille_modbus.cpp
    void initialiserReseau();       // src/network/feuille_reseau.cpp
    // The network's share of the clock's second: the frame of the second and the green lamp.
    void reseauSeconde();
    void initialiserAudio();        // src/audio/feuille_audio.cpp

    // A room's part, owned by the window from now on.
    template <typename Partie, typename... Arguments>
    Partie *ajouterPartie(Arguments &&...arguments)
    {
        auto partie = std::make_unique<Partie>(std::forward<Arguments>(arguments)...);
        Partie *ajoutee = partie.get();
        parties.push_back(std::move(partie));
        return ajoutee;
    }

    // Cup file (src/data/feuille_data.cpp)
    // The information line of the Events tab.
    void afficherInformation(const QString &texte);
    // Save buttons other than "Enregistrer sous": a name is asked only for a cup never saved.
    bool nommerCoupeSiBesoin();
    // Writes the cup, says how it went in the information line, then writes the dated backup.
    void enregistrerCoupeEtSauvegarde();
    void montrerSaveOk(QToolButton *bouton, void (Feuille::*retour)());

    // Competition and classification rooms: what their parts' signals reach.
    void rouvrirSerieEtEnregistrer(int epreuve, int serie);
    void afficherClassementEpreuve(int numero);
    void activerJugesStatique();

    // Printing (src/printing/feuille_impression.cpp)
    // The end of a series asks for its classification on a printer set up as every print-out.
    void demanderImpressionClassementSerie();

    Ui::feuillemain *ui = nullptr;

    // The rooms' parts: owned by `parties`, reached through the typed pointers.
    std::vector<std::unique_ptr<PartieFeuille>> parties;
    FeuilleChrono *chrono = nullptr;
    FeuilleEpreuves *epreuves = nullptr;
    FeuilleNotes *notes = nullptr;
    FeuilleParticipants *participants = nullptr;
    FeuilleClassement *classement = nullptr;
    FeuilleImpression *impression = nullptr;
    FeuilleAudio *audio = nullptr;
    FeuilleFenetres *fenetres = nullptr;
    FeuilleReseau *reseau = nullptr;
    FeuilleModbus *modbus = nullptr;
    FeuilleDonnees *donnees = nullptr;
    FeuilleOptions *options = nullptr;
};
