#pragma once
// The main window. Its slots stay thin: what can be computed from data lives in the
// subsystems' plain functions. The implementation is split by subsystem
// (src/<subsystem>/feuille_<subsystem>.cpp).
#include "app/parametres.h"
#include "data/fichier_coupe.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>

namespace Ui {
class feuillemain;
}
class ModelTableTri;
class QStandardItemModel;
class QToolButton;
class QTimer;

class Feuille : public QMainWindow {
    Q_OBJECT

public:
    explicit Feuille(QWidget *parent = nullptr);
    ~Feuille() override;

    // Settings file <-> widgets and shared state.
    void chargerParametres();
    void enregistrerParametres();
    Parametres parametresDeLaFenetre() const;

    // Cup file (src/data/feuille_data.cpp).
    bool enregistrerXmlCoupeDesOrvik(QString nom, bool sauvegarde);
    bool chargerXmlCoupeDesOrvik(QString &chemin);
    TriParticipants triParticipantsChoisi() const;
    // Participant lists.
    void chargerCsvParticipants(QString fichier);
    void enregistrerCsvParticipants(QString fichier);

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
    void montrerSaveOk(QToolButton *bouton, void (Feuille::*retour)());

    Ui::feuillemain *ui = nullptr;
    QTimer *horloge = nullptr;
    QStandardItemModel *modeleArbre = nullptr;
    ModelTableTri *modeleTri = nullptr;

    QIcon iconeFichier, iconeLedRouge, iconeLedVerte, iconeOpen, iconeFileDirUp, iconeActif,
        iconeStatutBleu, iconeInactif, iconeStatutJaune, iconeStatutRouge, iconeStatutVert,
        iconeVide;
    QPixmap imageVolLibre, imageStatutRouge, imageStatutVert;
};
