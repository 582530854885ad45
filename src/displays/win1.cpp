#include "win1.h"
#include "ui_win1.h"

#include "displays/ecrans.h"
#include "displays/fond_ecran.h"
#include "data/etat.h"

#include <QFontMetrics>
#include <QGraphicsSimpleTextItem>
#include <QResizeEvent>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <limits>

Win1Graphique::Win1Graphique(Ui::win1 *ui, QObject *parent) : QGraphicsScene(parent), ui(ui) {}

Win1Graphique::~Win1Graphique() = default;

void Win1Graphique::affichageSeries()
{
    const EtatCoupe &e = etat();
    clear();
    const qreal largeurVue = ui->graphicsView->width();
    const qreal hauteurVue = ui->graphicsView->height();

    // Drawn in units of a 16-pixel text, then the whole scene is scaled to the window.
    QFont titre(QStringLiteral("Arial Black"));
    titre.setPixelSize(16);
    // The title's size is the unit of the vertical spacing: a title, then a line each 1.5 units.
    const int hauteurTitre = titre.pixelSize();
    const int pasLigne = hauteurTitre * 3 / 2;
    QFont entree(QStringLiteral("Arial"));
    entree.setPixelSize(16);
    const QPen cadre(Qt::white, 1);

    const QVector<Serie> series = e.epreuves.value(e.epreuveCourante).series;
    const QFontMetrics mesure(entree);
    // The competitor's number sits in the width of the widest number of the event and a
    // space, its name after it.
    int plusGrandNumero = 0;
    for (const Serie &serie : series)
        for (const Evaluation &ev : serie.evaluations)
            plusGrandNumero = qMax(plusGrandNumero, mesure.horizontalAdvance(QString::number(ev.Orvik)));
    const int largeurNumero = plusGrandNumero + mesure.horizontalAdvance(QLatin1Char(' '));
    // The names as drawn, series after series, each whole when it is no wider than `limite`
    // and with its first name cut to initials otherwise; and the column they need (number and
    // widest name).
    QVector<QStringList> noms;
    int largeurColonne = 0;
    const auto nommer = [&](int limite) {
        noms.clear();
        int nomLePlusLarge = -1;
        for (const Serie &serie : series) {
            QStringList liste;
            for (const Evaluation &ev : serie.evaluations) {
                liste << nomAffiche(ev.Nom, ev.Prenom, mesure, limite);
                nomLePlusLarge = qMax(nomLePlusLarge, mesure.horizontalAdvance(liste.last()));
            }
            noms << liste;
        }
        largeurColonne = nomLePlusLarge < 0 ? 0 : largeurNumero + nomLePlusLarge + 12;
    };
    // The widths of the whole names, widest first, and the narrowest column the names allow:
    // the widest of them with its first name cut.
    QVector<int> largeursEntieres;
    int limiteAbregee = 0;
    for (const Serie &serie : series)
        for (const Evaluation &ev : serie.evaluations) {
            largeursEntieres << mesure.horizontalAdvance(ev.Nom + QLatin1Char(' ') + ev.Prenom);
            limiteAbregee = qMax(limiteAbregee, mesure.horizontalAdvance(nomAffiche(ev.Nom, ev.Prenom, mesure, 0)));
        }
    std::sort(largeursEntieres.begin(), largeursEntieres.end(), std::greater<int>());

    // Columns left to right, in bands; `dessiner` false only measures where the layout ends.
    const auto disposer = [&](qreal largeur, bool dessiner) {
        int x = 20;
        int bandeHaut = 0;
        int titreY = hauteurTitre;
        int plusBas = 0;
        int plusADroite = 0;
        for (int i = 1; i <= series.size(); ++i) {
            const Serie &serie = series.at(i - 1);
            if (dessiner)
                ajouterTexte(*this, QStringLiteral("Série n° ") + QString::number(i), titre, QColor(0, 255, 255), x,
                             titreY);
            int ligneY = titreY + pasLigne + hauteurTitre / 2;
            for (int j = 0; j < serie.evaluations.size(); ++j) {
                const Evaluation &ev = serie.evaluations.at(j);
                if (dessiner) {
                    ajouterTexte(*this, QString::number(ev.Orvik), entree, QColor(255, 240, 128), x, ligneY);
                    const QColor couleur = !serie.SerieTerminee ? QColor(255, 255, 255)
                                           : ev.EtatDeVol      ? QColor(128, 255, 128)
                                                               : QColor(255, 128, 128);
                    ajouterTexte(*this, noms.at(i - 1).at(j), entree, couleur, x + largeurNumero, ligneY);
                }
                ligneY += pasLigne;
            }
            plusBas = qMax(plusBas, ligneY);
            plusADroite = qMax(plusADroite, x + largeurColonne);
            if (dessiner && e.serieCourante == i - 1) {
                const int gauche = x - 8, haut = titreY - 4, droite = x + largeurColonne, bas = plusBas - 4;
                addLine(gauche, haut, droite, haut, cadre);
                addLine(droite, haut, droite, bas, cadre);
                addLine(droite, bas, gauche, bas, cadre);
                addLine(gauche, bas, gauche, haut, cadre);
            }
            if (i < series.size()) {
                x += largeurColonne + 16;
                if (x + largeurColonne + 10 > largeur) {
                    x = 20;
                    bandeHaut = plusBas + hauteurTitre;
                }
                titreY = bandeHaut + hauteurTitre;
            }
        }
        return QSize(plusADroite, plusBas);
    };

    // As large as the window's size asks; what does not fit is drawn smaller rather than cut
    // off: the audience must find every series (a large event on a small screen).
    const qreal visee = tailleTexteVisee(ui->graphicsView->window()->height(), e.fenetresInfo[0].TailleFonte) / 16;
    const auto mesurer = [&](qreal l, qreal) { return disposer(l, false); };
    nommer(std::numeric_limits<int>::max());
    qreal echelle = echelleQuiTient(largeurVue, hauteurVue, visee, mesurer);
    if (echelle < visee) {
        // Whole names make the text smaller than asked: the first names cut where that lets
        // it grow, then as many names whole again as that size leaves room for.
        nommer(limiteAbregee);
        const qreal abregee = echelleQuiTient(largeurVue, hauteurVue, visee, mesurer);
        if (abregee > echelle) {
            echelle = abregee;
            for (const int limite : qAsConst(largeursEntieres)) {
                if (limite <= limiteAbregee)
                    break;
                nommer(limite);
                const QSize atteinte = mesurer(largeurVue / echelle, hauteurVue / echelle);
                if (atteinte.width() <= largeurVue / echelle && atteinte.height() <= hauteurVue / echelle)
                    break;
                nommer(limiteAbregee);
            }
        } else {
            nommer(std::numeric_limits<int>::max());
        }
    }
    const qreal largeur = largeurVue / echelle;
    const qreal hauteur = hauteurVue / echelle;
    setSceneRect(0, 0, largeur, hauteur);
    ui->graphicsView->setTransform(QTransform::fromScale(echelle, echelle));

    addPixmap(fond.pourTaille(QSize(qCeil(largeur), qCeil(hauteur))));
    disposer(largeur, true);
}

Win1::Win1() : FenetreEcran(0), ui(new Ui::win1), nomsEpreuves(nomsPublicsEpreuves())
{
    ui->setupUi(this);
    preparer(ui->graphicsView, ui->logoLabel);
}

Win1::~Win1() { delete ui; }

void Win1::afficherChrono() { ecrireChrono(ui->tempsEcouleLabel, ui->tempsRestantLabel); }

void Win1::miseAJour()
{
    afficherChrono();
    const int epreuve = etat().epreuveCourante;
    if (epreuve < 0)
        return;
    if (!scene_) {
        scene_ = new Win1Graphique(ui, this);
        scene_->setItemIndexMethod(QGraphicsScene::NoIndex);
        ui->graphicsView->setScene(scene_);
    }
    scene_->affichageSeries();
    ui->titreLabel->setText(nomsEpreuves.value(epreuve));
}

void Win1::resizeEvent(QResizeEvent *evenement)
{
    FenetreEcran::resizeEvent(evenement);
    dimensionnerTitre(ui->titreLabel);
    miseAJour();
}
