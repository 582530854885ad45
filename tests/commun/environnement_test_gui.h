#pragma once
// Entry point of the tests that build widgets.
#include "commun/environnement_test.h"
#include "app/application.h"

#include <QApplication>
#include <QWidget>

// A widget of the window by its object name; a missing widget is a broken form, not a test
// that may go on.
template <typename T>
T *enfant(QWidget &w, const char *nom)
{
    T *trouve = w.findChild<T *>(QLatin1String(nom));
    if (!trouve)
        qFatal("widget %s introuvable", nom);
    return trouve;
}

#define ORVIK_TEST_MAIN_GUI(Classe)                                                          \
    ORVIK_TEST_MAIN_AVEC(QApplication, Classe, Q_INIT_RESOURCE(icones); installerSubstitutionsPolices())
