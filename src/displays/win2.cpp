/*
 * Drives the preparation screen: a ten-row table over the cup state's preparation rows. miseAJour
 * creates the model on its first call, then takes the rows and ranks from preparationAAfficher
 * only when that reports a change, resets the model, sets the titles and lays out again. disposer
 * chooses the text size and dimensionnerLignes the row heights; resize and show events repeat the
 * layout.
 */
#include "win2.h"
#include "ui_win2.h"

#include "displays/ecrans.h"
#include "displays/modeles_ecrans.h"
#include "data/etat.h"

#include <QHeaderView>

namespace {
const QString styleWin2 =
    QStringLiteral("QHeaderView::section { background-color:lightblue }QTableView { gridline-color:gray }");
}

Win2::Win2() : FenetreEcran(1), ui(new Ui::win2), nomsEpreuves(nomsPublicsEpreuves())
{
    ui->setupUi(this);
    preparer(ui->tableView, ui->logoLabel);
}

Win2::~Win2() { delete ui; }

void Win2::afficherChrono() { ecrireChrono(ui->tempsEcouleLabel, ui->tempsRestantLabel); }

void Win2::miseAJour()
{
    afficherChrono();
    EtatCoupe &e = etat();
    QTableView *table = ui->tableView;
    if (!modele) {
        // The model keeps references to e.lignesPreparation and rangs, so the assignments below
        // reach it once rafraichir is called.
        modele = new ModelTableWin2(e.lignesPreparation, rangs, this);
        table->setModel(modele);
        QFont police = table->font();
        police.setPointSize(11);
        police.setBold(true);
        table->setFont(police);
        table->horizontalHeader()->setFont(police);
    }
    const Preparation p = preparationAAfficher(e);
    // With nothing changed only the chronometers are updated and the table is left as it is.
    if (!p.aChanger)
        return;
    e.lignesPreparation = p.lignes;
    rangs = p.rangs;
    modele->rafraichir();
    if (p.titreAChanger) {
        ui->titre1Label->setText(p.podium ? QStringLiteral("Classement général") : QStringLiteral("Préparation prochaine série"));
        ui->titre2Label->setText(p.titre);
    }
    // Compared first so that the style sheet is not applied again on every refresh.
    if (table->styleSheet() != styleWin2)
        table->setStyleSheet(styleWin2);
    disposer();
}

void Win2::disposer()
{
    QTableView *table = ui->tableView;
    // The text fills its row as the step asks; a pixel less at a time while the four columns
    // would not fit across (long names, long clubs).
    const int interieur = table->height() - 2 * table->frameWidth();
    const int largeur = table->width() - 2 * table->frameWidth();
    // Starts from the interior height shared among eleven lines, ten rows and the header: 440
    // pixels gives 40 per line.
    for (int taille = taillePourLigne(interieur / 11, info().TailleFonte);; --taille) {
        QFont police = table->font();
        police.setPixelSize(qMax(8, taille));
        if (table->font() != police)
            table->setFont(police);
        if (table->horizontalHeader()->font() != police)
            table->horizontalHeader()->setFont(police);
        table->resizeColumnsToContents();
        int total = 0;
        for (int c = 0; c < 4; ++c)
            total += table->columnWidth(c);
        // At 8 pixels the loop stops even when the columns still overflow.
        if (total <= largeur || taille <= 8)
            break;
    }
    dimensionnerLignes();
}

void Win2::dimensionnerLignes()
{
    QTableView *table = ui->tableView;
    // Inside the table's frame, so that the last row is not clipped by it.
    const int A = table->height() - 2 * table->frameWidth() - hauteurEntete(*table);
    table->verticalHeader()->setDefaultSectionSize(A / 10);
    // The last row takes what the division leaves: with A = 455, nine rows of 45 and a last of 50.
    table->verticalHeader()->resizeSection(9, A - 9 * (A / 10));
}

void Win2::resizeEvent(QResizeEvent *evenement)
{
    FenetreEcran::resizeEvent(evenement);
    // Before the first refresh there is no model, so only the rows are sized.
    if (modele)
        disposer();
    else
        dimensionnerLignes();
}

void Win2::showEvent(QShowEvent *evenement)
{
    FenetreEcran::showEvent(evenement);
    miseAJour();
}
