#pragma once
// Test entry points: before the application exists, HOME moves to a fresh temporary folder,
// so that the documents folder, settings and runtime files are the test's own.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class EnvironnementTest {
public:
    EnvironnementTest()
    {
        const QString maison = dossier_.path();
        qputenv("HOME", maison.toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_DOCUMENTS_DIR");
        const QString execution = maison + QStringLiteral("/run");
        QDir().mkpath(execution);
        QFile::setPermissions(execution, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", execution.toLocal8Bit());
        // The print service is out of reach too: a print-out sent with no dialog meets no
        // printer, whatever the machine has, and never reaches a real one.
        qputenv("CUPS_SERVER", (execution + QStringLiteral("/cups.sock")).toLocal8Bit());
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
