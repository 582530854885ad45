#include "commun/environnement_test.h"

#include <QDir>
#include <QFile>

EnvironnementTest::EnvironnementTest()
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
