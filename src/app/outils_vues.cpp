#include "outils_vues.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "app/entete_debout.h"
#include "data/icones.h"

namespace {
// The column a view gives or takes width with, kept on the view for its later resizes.
const char *const proprieteColonne = "orvikColonneAElargir";
constexpr int caracteresLisibles = 16;

// The narrowest a column of names may become: the start of a name still shows.
int largeurLisible(QTableView *vue, int colonne)
{
    return qMax(vue->horizontalHeader()->sectionSizeHint(colonne), caracteresLisibles * vue->fontMetrics().averageCharWidth());
}

// A header that can stand its titles up does so only when, lying, they leave the table too
// wide for the view: on a wide screen the table looks as it always has.
void leverEntete(QTableView *vue, int colonneAElargir)
{
    auto *entete = qobject_cast<EnteteDebout *>(vue->horizontalHeader());
    if (!entete)
        return;
    const QAbstractItemView *cellules = vue;
    int couchee = 0;
    for (int colonne = 0; colonne < vue->model()->columnCount(); ++colonne) {
        if (vue->isColumnHidden(colonne))
            continue;
        const int contenu = qMax(cellules->sizeHintForColumn(colonne), entete->largeurCouchee(colonne));
        couchee += colonne == colonneAElargir ? qMin(contenu, largeurLisible(vue, colonne)) : contenu;
    }
    const bool debout = couchee > vue->viewport()->width();
    if (debout == entete->estLeve())
        return;
    entete->setDebout(debout, colonneAElargir);
    vue->resizeColumnsToContents();
    vue->doItemsLayout();
}

void repartirLargeur(QTableView *vue, int colonneAElargir)
{
    QAbstractItemModel *modele = vue->model();
    if (!modele || colonneAElargir < 0 || colonneAElargir >= modele->columnCount())
        return;
    leverEntete(vue, colonneAElargir);
    vue->resizeColumnToContents(colonneAElargir);
    int largeur = 0;
    for (int colonne = 0; colonne < modele->columnCount(); ++colonne)
        largeur += vue->isColumnHidden(colonne) ? 0 : vue->columnWidth(colonne);
    const int disponible = vue->viewport()->width();
    const int contenu = vue->columnWidth(colonneAElargir);
    // Narrowed, the column still shows the start of a name; it is not cut further for a table
    // that would scroll sideways anyway.
    const int plancher = qMin(contenu, largeurLisible(vue, colonneAElargir));
    if (largeur - contenu + plancher > disponible)
        return;
    vue->setColumnWidth(colonneAElargir, qMax(plancher, contenu + disponible - largeur));
}

// Fits the stretched column again when the view's visible width changes.
class SuiviLargeurVue : public QObject {
public:
    explicit SuiviLargeurVue(QTableView *vue) : QObject(vue), vue_(vue) { vue->viewport()->installEventFilter(this); }
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        if (objet == vue_->viewport() && evenement->type() == QEvent::Resize &&
            static_cast<QResizeEvent *>(evenement)->oldSize().width() != vue_->viewport()->width())
            repartirLargeur(vue_, vue_->property(proprieteColonne).toInt());
        return false;
    }

private:
    QTableView *vue_;
};

class SuiviLargeurContenu : public QObject {
public:
    explicit SuiviLargeurContenu(QScrollArea *zone) : QObject(zone), zone_(zone)
    {
        zone->widget()->installEventFilter(this);
        ajuster();
    }
    bool eventFilter(QObject *objet, QEvent *evenement) override
    {
        // Shown, the buttons have their final fonts; later, a new text asks for a new layout.
        if (objet == zone_->widget() && (evenement->type() == QEvent::Show || evenement->type() == QEvent::LayoutRequest))
            ajuster();
        return false;
    }

private:
    // Read from the widgets themselves: the layout of a page never shown yet still holds the
    // sizes they had before they were polished.
    void ajuster()
    {
        QWidget *contenu = zone_->widget();
        int largeur = 0;
        for (QWidget *w : contenu->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!w->isHidden() || !w->testAttribute(Qt::WA_WState_ExplicitShowHide))
                largeur = qMax(largeur, w->sizeHint().expandedTo(w->minimumSize()).width());
        const QMargins marges = contenu->layout() ? contenu->layout()->contentsMargins() : QMargins();
        const int barre = zone_->verticalScrollBar()->sizeHint().width();
        zone_->setFixedWidth(largeur + marges.left() + marges.right() + barre + 2 * zone_->frameWidth());
    }
    QScrollArea *zone_;
};
}  // namespace

void ajusterColonnes(QTableView *vue, int colonneAElargir)
{
    vue->resizeColumnsToContents();
    if (!vue->property(proprieteColonne).isValid())
        new SuiviLargeurVue(vue);
    vue->setProperty(proprieteColonne, colonneAElargir);
    repartirLargeur(vue, colonneAElargir);
}

void suivreLargeurContenu(QScrollArea *zone)
{
    if (zone && zone->widget())
        new SuiviLargeurContenu(zone);
}

void fondTransparent(QScrollArea *zone)
{
    zone->viewport()->setAutoFillBackground(false);
    if (zone->widget())
        zone->widget()->setAutoFillBackground(false);
}

void remplacerModele(QAbstractItemView *vue, QAbstractItemModel *modele, QObject *abonne)
{
    QAbstractItemModel *ancienModele = vue->model();
    QItemSelectionModel *ancienneSelection = vue->selectionModel();
    if (ancienModele && abonne)
        QObject::disconnect(ancienModele, nullptr, abonne, nullptr);
    vue->setModel(modele);
    delete ancienneSelection;
    delete ancienModele;
}

bool operateurALaVue(const QAbstractItemView *vue)
{
    const QWidget *focus = QApplication::focusWidget();
    return vue->indexWidget(vue->currentIndex()) || (focus && (focus == vue || vue->isAncestorOf(focus)));
}

void montrerEnregistre(QToolButton *bouton, QObject *contexte, std::function<void()> ensuite)
{
    bouton->setIcon(icone(QStringLiteral("saveok")));
    QTimer::singleShot(1000, contexte, std::move(ensuite));
}
