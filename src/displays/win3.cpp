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
    const Epreuve &epreuve = e.epreuves.value(e.epreuveCourante);
    e.lignesEpreuve = lignesEpreuveTriees(epreuve);
    ui->titre1Label->setText(epreuveFinie(epreuve) ? QStringLiteral("Classement final de l'épreuve")
                                                   : QStringLiteral("Classement provisoire de l'épreuve"));
    ui->titre2Label->setText(nomsEpreuves.value(e.epreuveCourante));
    disposer();
}

bool Win3::epreuveFinie(const Epreuve &epreuve)
{
    if (epreuve.series.isEmpty())
        return false;
    for (const Serie &serie : epreuve.series)
        if (!serie.SerieTerminee)
            return false;
    return true;
}

void Win3::disposer()
{
    EtatCoupe &e = etat();
    QTableView *table = ui->tableView;
    const int n = e.lignesEpreuve.size();
    const int marge = 2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2;
    const int largeur = table->width() - 2 * table->frameWidth();
    const int hauteur = table->height() - 2 * table->frameWidth();
    const int visee = qMax(8, int(tailleTexteVisee(height(), info().TailleFonte)));
    // The names as the Pilote columns show them with `place` pixels for each: whole, or with
    // the first name cut to initials; gives the widest.
    QStringList noms;
    const auto nommer = [&](const QFontMetrics &mesure, int place) {
        noms.clear();
        int plusLarge = 0;
        for (const LigneEpreuve &l : qAsConst(e.lignesEpreuve)) {
            noms << nomAffiche(l.Nom, l.Prenom, mesure, place);
            plusLarge = qMax(plusLarge, mesure.horizontalAdvance(noms.last()));
        }
        return plusLarge;
    };
    // Whether the whole event fits `blocs` blocks side by side with its text at `taille`
    // pixels: the rows under the header, the names beside the narrow columns.
    const auto tient = [&](int blocs, int taille) {
        QFont police = table->font();
        police.setPixelSize(taille);
        const QFontMetrics mesure(police);
        const int lignesParBloc = qMax(1, (n + blocs - 1) / blocs);
        if (1.25 * mesure.height() * (lignesParBloc + 1) + 8 > hauteur)
            return false;
        const int etroites = mesure.horizontalAdvance(QStringLiteral("Pos.")) + mesure.horizontalAdvance(QStringLiteral("Orvik n°"))
                             + mesure.horizontalAdvance(QStringLiteral("Points")) + 6 * marge;
        const int place = largeur / blocs - etroites - 2 * marge;
        return nommer(mesure, place) <= place;
    };
    // As few blocks as give the largest text: a small event takes the whole width, a large
    // one all four blocks.
    int taillePrevue = 0;
    blocs_ = 4;
    for (int blocs = 1; blocs <= 4; ++blocs) {
        int taille = visee;
        while (taille > 8 && !tient(blocs, taille))
            --taille;
        if (taille > taillePrevue) {
            taillePrevue = taille;
            blocs_ = blocs;
        }
    }
    for (int k = 0; k < 4; ++k)
        for (int c = 4 * k; c < 4 * k + 4; ++c)
            table->setColumnHidden(c, k >= blocs_);
    // The estimate checked on the real columns: when a name still has no room in its block,
    // the narrow columns shrink to their contents, then the text loses a pixel (down to 8).
    QHeaderView *entete = table->horizontalHeader();
    for (int taille = taillePrevue;; --taille) {
        QFont police = table->font();
        police.setPixelSize(taille);
        if (table->font() != police)
            table->setFont(police);
        if (entete->font() != police)
            entete->setFont(police);
        const QFontMetrics mesure(police);
        bool assez = false;
        for (const int minimum : {qMax(24, 50 * taille / 15), mesure.height()}) {
            entete->setMinimumSectionSize(minimum);
            dimensionnerLignes(mesure);
            const int place = dimensionnerColonnes(mesure) - marge;
            if (nommer(mesure, place) <= place) {
                assez = true;
                break;
            }
        }
        if (assez || taille <= qMin(8, taillePrevue))
            break;
    }
    // The names go into the model last, and the columns are sized again on what it now shows.
    modele->nommer(noms);
    dimensionnerColonnes(QFontMetrics(table->font()));
}

void Win3::dimensionnerLignes(const QFontMetrics &mesure)
{
    QTableView *table = ui->tableView;
    // The blocks share the event evenly, their rows spread down the table (up to twice the
    // text's height), never closer than the text.
    const int hauteurDisponible = table->height() - 2 * table->frameWidth() - hauteurEntete(*table);
    const int lignesParBloc = qMax(1, (int(etat().lignesEpreuve.size()) + blocs_ - 1) / blocs_);
    const int hauteurLigne = qMax(mesure.height(), qMin(2 * mesure.height(), hauteurDisponible / lignesParBloc));
    table->verticalHeader()->setMinimumSectionSize(qMin(24, hauteurLigne));
    table->verticalHeader()->setDefaultSectionSize(hauteurLigne);
    // N from the rows that fit, no more than the blocks' share: known before the cells are
    // measured, so that the columns are sized on what the blocks will show.
    compterLignes();
    etat().nbLignesWin3 = qMin(etat().nbLignesWin3, lignesParBloc - 1);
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
    for (int k = 0; k < blocs_; ++k) {
        const int S = table->columnWidth(4 * k) + table->columnWidth(4 * k + 1) + table->columnWidth(4 * k + 3);
        table->setColumnWidth(4 * k + 2, qMax(int(largeur / qreal(blocs_) - S), minimumPilote));
        plusEtroit = qMin(plusEtroit, table->columnWidth(4 * k + 2));
    }
    return plusEtroit;
}

void Win3::resizeEvent(QResizeEvent *evenement)
{
    FenetreEcran::resizeEvent(evenement);
    // Laid out again for the new size at once (the "full screen" menu entry, a drag of the
    // border), not at the next refresh.
    if (modele && etat().epreuveCourante >= 0)
        disposer();
    else
        compterLignes();
}

void Win3::showEvent(QShowEvent *evenement)
{
    FenetreEcran::showEvent(evenement);
    miseAJour();
}
