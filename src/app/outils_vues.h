#pragma once
// Helpers every room's grids share on the window side.
class QAbstractItemModel;
class QAbstractItemView;
class QObject;
class QTableView;

// Columns fitted to their contents; one column takes what is left of the view's width.
void ajusterColonnes(QTableView *vue, int colonneAElargir);
// Installs a new model on a view and deletes the model and selection model it replaces;
// `abonne` (the object connected to the old model's signals) is disconnected from it first.
void remplacerModele(QAbstractItemView *vue, QAbstractItemModel *modele, QObject *abonne);
