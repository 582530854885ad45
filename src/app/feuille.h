#pragma once
// The main window. Its slots stay thin: what can be computed from data lives in the
// subsystems' plain functions. The implementation is split by subsystem
// (src/<subsystem>/feuille_<subsystem>.cpp).
#include "app/parametres.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>

namespace Ui {
class feuillemain;
}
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

public slots:
    void mainHorlogeSlot();
    void mainHorlogeOkSlot();
    void mainTabWidgetCurrentChangedSlot();

    void mainTabOptionsSaveToolButtonSlot();
    void mainTabOptionsSaveOkSlot();
    void mainTabOptionsOpenToolButtonSlot();
    void mainTabOptionsDirectoryToolButtonSlot();
    void mainTabOptionsImpressionLieuCourseLineEditSlot();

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

    Ui::feuillemain *ui = nullptr;
    QTimer *horloge = nullptr;

    QIcon iconeFichier, iconeLedRouge, iconeLedVerte, iconeOpen, iconeFileDirUp, iconeActif,
        iconeStatutBleu, iconeInactif, iconeStatutJaune, iconeStatutRouge, iconeStatutVert,
        iconeVide;
    QPixmap imageVolLibre, imageStatutRouge, imageStatutVert;
};
