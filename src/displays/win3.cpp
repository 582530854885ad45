#include "win3.h"
#include "ui_win3.h"

#include "displays/ecrans.h"
#include "displays/modeles_ecrans.h"
#include "data/etat.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {
const QString styleWin3 =
    QStringLiteral("QHeaderView::section { background-color:#80C0C0 }QTableView { gridline-color:gray }");
}

Win3::Win3() : FenetreEcran(2), ui(new Ui::win3), nomsEpreuves(nomsPublicsEpreuves())
{
    ui->setupUi(this);
    setWindowFlags(Qt::CustomizeWindowHint);
    preparer(ui->tableView, ui->logoLabel);
}

Win3::~Win3() { delete ui; }

void Win3::afficherChrono() { ecrireChrono(ui->tempsEcouleLabel, ui->tempsRestantLabel); }

void Win3::compterLignes()
{
    const QTableView *table = ui->tableView;
    const int hauteurLigne = qMax(1, table->verticalHeader()->defaultSectionSize());
    etat().nbLignesWin3 = (table->height() - hauteurEntete(*table)) / hauteurLigne - 1;
}

void Win3::miseAJour()
{
    afficherChrono();
    EtatCoupe &e = etat();
    QTableView *table = ui->tableView;
    if (!modele) {
        modele = new ModelTableWin3(e.lignesEpreuve, e.nbLignesWin3, this);
        table->setModel(modele);
        QFont police = table->font();
        police.setPointSize(11);
        police.setBold(true);
        table->setFont(police);
        table->horizontalHeader()->setFont(police);
    }
    if (e.epreuveCourante < 0)
        return;
    // First, as the header's height depends on it.
    if (table->styleSheet() != styleWin3)
        table->setStyleSheet(styleWin3);
    e.lignesEpreuve = lignesEpreuveTriees(e.epreuves.value(e.epreuveCourante));
    ui->titre2Label->setText(nomsEpreuves.value(e.epreuveCourante));

    QFont police = table->font();
    police.setPointSize(8 + info().TailleFonte);
    table->setFont(police);
    const QFontMetrics mesure(police);
    table->verticalHeader()->setDefaultSectionSize(int(1.25 * mesure.height()));
    // N depends on the row height alone: known before the cells are measured, so that the
    // columns are sized on what the blocks will show.
    compterLignes();
    modele->rafraichir();

    table->resizeColumnsToContents();
    const int minimumPilote = mesure.horizontalAdvance(QStringLiteral("Pilote"));
    for (int k = 0; k < 4; ++k) {
        const int S = table->columnWidth(4 * k) + table->columnWidth(4 * k + 1) + table->columnWidth(4 * k + 3);
        table->setColumnWidth(4 * k + 2, qMax(int(table->width() / 4.0 - S), minimumPilote));
    }
}

void Win3::resizeEvent(QResizeEvent *evenement)
{
    FenetreEcran::resizeEvent(evenement);
    compterLignes();
}

void Win3::showEvent(QShowEvent *evenement)
{
    FenetreEcran::showEvent(evenement);
    miseAJour();
}
