#include "outils_vues.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include "data/icones.h"

void ajusterColonnes(QTableView *vue, int colonneAElargir)
{
    vue->resizeColumnsToContents();
    int largeur = 0;
    for (int colonne = 0; colonne < vue->model()->columnCount(); ++colonne)
        largeur += vue->isColumnHidden(colonne) ? 0 : vue->columnWidth(colonne);
    const int disponible = vue->viewport()->width() - 23;
    if (largeur < disponible)
        vue->setColumnWidth(colonneAElargir, vue->columnWidth(colonneAElargir) + disponible - largeur);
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

void montrerEnregistre(QToolButton *bouton, QObject *contexte, std::function<void()> ensuite)
{
    bouton->setIcon(icone(QStringLiteral("saveok")));
    QTimer::singleShot(1000, contexte, std::move(ensuite));
}
