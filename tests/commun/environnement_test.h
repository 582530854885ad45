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

#define ORVIK_TEST_MAIN_CORE(Classe)                                                         \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        EnvironnementTest environnement;                                                     \
        QCoreApplication application(argc, argv);                                            \
        Classe test;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&test, argc, argv);                                              \
    }

// For tests of item models and pictures: a GUI application without widgets.
#define ORVIK_TEST_MAIN_MODELE(Classe)                                                       \
    int main(int argc, char **argv)                                                          \
    {                                                                                        \
        EnvironnementTest environnement;                                                     \
        QGuiApplication application(argc, argv);                                             \
        Q_INIT_RESOURCE(icones);                                                             \
        Classe test;                                                                         \
        QTEST_SET_MAIN_SOURCE_PATH                                                           \
        return QTest::qExec(&test, argc, argv);                                              \
    }
