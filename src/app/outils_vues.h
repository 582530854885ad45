#pragma once
// Helpers every room's grids and buttons share on the window side.
#include <functional>

class QAbstractItemModel;
class QAbstractItemView;
class QObject;
class QScrollArea;
class QTableView;
class QToolButton;

// Columns fitted to their contents; one column takes what is left of the view's width, or
// gives up what the others lack, down to the width of its header, so that the table needs no
// sideways scroll where the screen allows it. Done again each time the view changes width.
void ajusterColonnes(QTableView *vue, int colonneAElargir);
// A scroll area that scrolls only up and down stays as wide as what it holds and its bar:
// nothing in it is cut on the side, whatever its contents' texts become.
void suivreLargeurContenu(QScrollArea *zone);
// A scroll area laid on a tab lets the tab's own background show, as the tab looks without it.
void fondTransparent(QScrollArea *zone);
// Installs a new model on a view and deletes the model and selection model it replaces;
// `abonne` (the object connected to the old model's signals) is disconnected from it first.
void remplacerModele(QAbstractItemView *vue, QAbstractItemModel *modele, QObject *abonne);
// The operator is at the view: an editor open in it, or the focus in it. A refresh then keeps
// its rows, its cursor and the editor where they are.
bool operateurALaVue(const QAbstractItemView *vue);

// A save button shows the "saved" picture for a second; `ensuite` (which gives the button its
// picture back) then runs, unless `contexte` has gone.
void montrerEnregistre(QToolButton *bouton, QObject *contexte, std::function<void()> ensuite);
