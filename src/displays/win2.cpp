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
        modele = new ModelTableWin2(e.lignesPreparation, this);
        table->setModel(modele);
        QFont police = table->font();
        police.setPointSize(11);
        police.setBold(true);
        table->setFont(police);
        table->horizontalHeader()->setFont(police);
    }
    const Preparation p = preparationAAfficher(e);
    if (!p.aChanger)
        return;
    e.lignesPreparation = p.lignes;
    modele->rafraichir();
    if (!p.titreAChanger)
        return;
    ui->titre2Label->setText(p.titre);

    QFont police = table->font();
    police.setPointSize(11 + 2 * info().TailleFonte);
    table->setFont(police);
    table->resizeColumnsToContents();
    if (table->styleSheet() != styleWin2)
        table->setStyleSheet(styleWin2);
    dimensionnerLignes();
}

void Win2::dimensionnerLignes()
{
    QTableView *table = ui->tableView;
    // Inside the table's frame, so that the last row is not clipped by it.
    const int A = table->height() - 2 * table->frameWidth() - hauteurEntete(*table);
    table->verticalHeader()->setDefaultSectionSize(A / 10);
    table->verticalHeader()->resizeSection(9, A - 9 * (A / 10));
}

void Win2::resizeEvent(QResizeEvent *evenement)
{
    FenetreEcran::resizeEvent(evenement);
    dimensionnerLignes();
}

void Win2::showEvent(QShowEvent *evenement)
{
    FenetreEcran::showEvent(evenement);
    miseAJour();
}
