/*
 * Checks the hex text that Telecommandes::instruction builds for each operation and remote
 * address, and that Telecommandes::demander queues commands. Each row of instructions_data gives
 * an operation, an address and the expected frame, and instructions compares its result row by
 * row. The last test checks that queued commands keep their call order.
 */
#include "commun/environnement_test.h"
#include "modbus/operations_telecommandes.h"

using Telecommandes::Operation;
// Registering Operation as a metatype lets QTest columns and QFETCH carry it.
Q_DECLARE_METATYPE(Telecommandes::Operation)

class TestOperationsTelecommandes : public QObject {
    Q_OBJECT
private slots:
    void instructions_data()
    {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("adresse");
        QTest::addColumn<QString>("texte");
        // Address, write multiple registers, register 1, one register, two bytes, command; no
        // CRC, which the link appends when it sends the frame.
        QTest::addRow("reset de toutes") << Operation::Reset << Telecommandes::Toutes << "00100001000102BC01";
        QTest::addRow("pause de toutes") << Operation::Pause << Telecommandes::Toutes << "00100001000102BC02";
        QTest::addRow("reprise de toutes") << Operation::Reprise << Telecommandes::Toutes << "00100001000102BC03";
        QTest::addRow("marche de toutes") << Operation::Marche << Telecommandes::Toutes << "00100001000102BC04";
        QTest::addRow("reset de la 1") << Operation::Reset << 1 << "01100001000102BC01";
        QTest::addRow("reprise de la 4") << Operation::Reprise << 4 << "04100001000102BC03";
        // Address 10 becomes 0A: the address is written as two upper-case hex digits.
        QTest::addRow("marche de la 10") << Operation::Marche << 10 << "0A100001000102BC04";
    }
    void instructions()
    {
        QFETCH(Operation, operation);
        QFETCH(int, adresse);
        QFETCH(QString, texte);
        QCOMPARE(Telecommandes::instruction(operation, adresse), texte);
    }

    void operationsPourToutesParDefaut()
    {
        // With no address, instruction targets every remote, giving the same frame as the "pause
        // de toutes" row.
        QCOMPARE(Telecommandes::instruction(Operation::Pause), QStringLiteral("00100001000102BC02"));
    }

    void demandesEnFileDansLOrdre()
    {
        // The read already in the list stays first: demander appends each command after it.
        QStringList file{QStringLiteral("010300000007")};
        Telecommandes::demander(file, Operation::Reset);
        Telecommandes::demander(file, Operation::Pause);
        Telecommandes::demander(file, Operation::Marche);
        QCOMPARE(file, (QStringList{"010300000007", "00100001000102BC01", "00100001000102BC02",
                                    "00100001000102BC04"}));
    }
};

ORVIK_TEST_MAIN_CORE(TestOperationsTelecommandes)
#include "test_operations_telecommandes.moc"
