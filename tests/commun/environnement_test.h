#pragma once
// Test entry points: before the application exists, HOME moves to a fresh temporary folder,
// so that the documents folder, settings and runtime files are the test's own.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

class EnvironnementTest {
public:
    EnvironnementTest();
    QString maison() const { return dossier_.path(); }

private:
    QTemporaryDir dossier_;
};

// The entry point of a suite: its private home folder, then the application of type
// `Application`, then the statements `preparation`, then the suite's cases.
#define ORVIK_TEST_MAIN_AVEC(Application, Classe, preparation)                               \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        EnvironnementTest environnement;                                                     \
        Application application(argc, argv);                                                 \
        preparation;                                                                         \
        Classe test;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&test, argc, argv);                                              \
    }

#define ORVIK_TEST_MAIN_CORE(Classe) ORVIK_TEST_MAIN_AVEC(QCoreApplication, Classe, )

// For tests of item models and pictures: a GUI application without widgets.
#define ORVIK_TEST_MAIN_MODELE(Classe) ORVIK_TEST_MAIN_AVEC(QGuiApplication, Classe, Q_INIT_RESOURCE(icones))
