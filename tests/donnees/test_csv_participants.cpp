#include "commun/environnement_test.h"

class TestCsvParticipants : public QObject {
    Q_OBJECT
};

ORVIK_TEST_MAIN_CORE(TestCsvParticipants)
#include "test_csv_participants.moc"
