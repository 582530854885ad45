#include "win3.h"
#include "ui_win3.h"

#include "classification/delegue_tailles.h"
#include "displays/ecrans.h"
#include "displays/modeles_ecrans.h"
#include "data/etat.h"

#include <QFontMetrics>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <limits>

namespace {
// The event screen's cells: every text is given room in its column (miseAJour), so each one is
// drawn as it stands, without the general item painter's per-cell layout for eliding, which
// was most of a full refresh of a large event.
class DelegueCellulesEcran : public DelegueTaillesRetenues {
public:
    using DelegueTaillesRetenues::DelegueTaillesRetenues;
    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QVariant fond = index.data(Qt::BackgroundRole);
        if (fond.canConvert<QBrush>())
            peintre->fillRect(option.rect, fond.value<QBrush>());
        const QVariant texte = index.data(Qt::DisplayRole);
        if (!texte.isValid())
            return;
        const QVariant couleur = index.data(Qt::ForegroundRole);
        peintre->setPen(couleur.canConvert<QBrush>() ? couleur.value<QBrush>().color()
                                                     : option.palette.color(QPalette::Text));
        peintre->setFont(option.font);
        const QVariant alignement = index.data(Qt::TextAlignmentRole);
        const QWidget *vue = option.widget;
        const int marge = (vue ? vue->style() : QApplication::style())->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
        peintre->drawText(option.rect.adjusted(marge, 0, -marge, 0),
                          alignement.isValid() ? alignement.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
                          texte.toString());
    }
};

const QString styleWin3 =
    QStringLiteral("QHeaderView::section { background-color:#80C0C0 }QTableView { gridline-color:gray }");
}

Win3::Win3() : FenetreEcran(2), ui(new Ui::win3), nomsEpreuves(nomsPublicsEpreuves())
{
    ui->setupUi(this);
    preparer(ui->tableView, ui->logoLabel);
}

Win3::~Win3() { delete ui; }

void Win3::afficherChrono() { ecrireChrono(ui->tempsEcouleLabel, ui->tempsRestantLabel); }

void Win3::compterLignes()
{
    const QTableView *table = ui->tableView;
    const int hauteurLigne = qMax(1, table->verticalHeader()->defaultSectionSize());
    // Inside the table's frame, so that the last row shown is not clipped by it.
    etat().nbLignesWin3 = (table->height() - 2 * table->frameWidth() - hauteurEntete(*table)) / hauteurLigne - 1;
}

void Win3::miseAJour()
{
    afficherChrono();
    EtatCoupe &e = etat();
    QTableView *table = ui->tableView;
    if (!modele) {
        modele = new ModelTableWin3(e.lignesEpreuve, e.nbLignesWin3, this);
        table->setModel(modele);
        // Sizing the columns to their contents measures each text once, not on every refresh.
        table->setItemDelegate(new DelegueCellulesEcran(table));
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

    // The Part's sizes first: the table at 8 points + the step, the headers at 11, columns of
    // 50 pixels at least. When that leaves a name no room in its block, the headers take the
    // table's font, then the narrow columns shrink to their contents, then the table's font
    // loses a point (down to 6): nothing is cut off.
    const int taillePrevue = 8 + info().TailleFonte;
    QHeaderView *entete = table->horizontalHeader();
    for (int taille = taillePrevue;; --taille) {
        QFont police = table->font();
        police.setPointSize(taille);
        if (table->font() != police)
            table->setFont(police);
        const QFontMetrics mesure(police);
        int nomLePlusLarge = 0;
        for (const LigneEpreuve &l : qAsConst(e.lignesEpreuve))
            nomLePlusLarge = qMax(nomLePlusLarge, mesure.horizontalAdvance(l.Nom + QLatin1Char(' ') + l.Prenom));
        const int marge = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
        QFont policeEntete = police;
        policeEntete.setPointSize(taille == taillePrevue ? 11 : taille);
        const std::pair<QFont, int> essais[] = {{policeEntete, 50}, {police, 50}, {police, mesure.height()}};
        bool tient = false;
        for (const auto &[policeEssai, minimum] : essais) {
            if (entete->font() != policeEssai)
                entete->setFont(policeEssai);
            entete->setMinimumSectionSize(minimum);
            dimensionnerLignes(mesure);
            if (dimensionnerColonnes(mesure) >= nomLePlusLarge + marge) {
                tient = true;
                break;
            }
        }
        if (tient || taille <= qMin(6, taillePrevue))
            break;
    }
}

void Win3::dimensionnerLignes(const QFontMetrics &mesure)
{
    QTableView *table = ui->tableView;
    // Rows 1.25 times the text's height; closer when that is what it takes for the whole
    // event to fit the four blocks, never closer than the text.
    const int hauteurDisponible = table->height() - 2 * table->frameWidth() - hauteurEntete(*table);
    const int lignesParBloc = qMax(1, (int(etat().lignesEpreuve.size()) + 3) / 4);
    const int hauteurLigne =
        qMax(mesure.height(), qMin(int(1.25 * mesure.height()), hauteurDisponible / lignesParBloc));
    table->verticalHeader()->setMinimumSectionSize(qMin(24, hauteurLigne));
    table->verticalHeader()->setDefaultSectionSize(hauteurLigne);
    // N depends on the row height alone: known before the cells are measured, so that the
    // columns are sized on what the blocks will show.
    compterLignes();
    modele->rafraichir();
}

int Win3::dimensionnerColonnes(const QFontMetrics &mesure)
{
    QTableView *table = ui->tableView;
    table->resizeColumnsToContents();
    const int minimumPilote = mesure.horizontalAdvance(QStringLiteral("Pilote"));
    // Within the frame: the last block's points are not clipped by it.
    const int largeur = table->width() - 2 * table->frameWidth();
    int plusEtroit = std::numeric_limits<int>::max();
    for (int k = 0; k < 4; ++k) {
        const int S = table->columnWidth(4 * k) + table->columnWidth(4 * k + 1) + table->columnWidth(4 * k + 3);
        table->setColumnWidth(4 * k + 2, qMax(int(largeur / 4.0 - S), minimumPilote));
        plusEtroit = qMin(plusEtroit, table->columnWidth(4 * k + 2));
    }
    return plusEtroit;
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
