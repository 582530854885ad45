#pragma once
// Entry point of the tests that build widgets.
#include "commun/environnement_test.h"
#include "app/application.h"

#include <QApplication>

#define ORVIK_TEST_MAIN_GUI(Classe)                                                          \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        EnvironnementTest environnement;                                                     \
        QApplication application(argc, argv);                                                \
        Q_INIT_RESOURCE(icones);                                                             \
        installerSubstitutionsPolices();                                                     \
        Classe test;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&test, argc, argv);                                              \
    }
