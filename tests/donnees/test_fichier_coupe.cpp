#include "commun/environnement_test.h"

class TestFichierCoupe : public QObject {
    Q_OBJECT
};

ORVIK_TEST_MAIN_CORE(TestFichierCoupe)
#include "test_fichier_coupe.moc"
