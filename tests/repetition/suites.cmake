# The rehearsal command and the modes of the stand-ins it starts.
orvik_test(test_tablette_auto LABELS processus SOURCES repetition/test_tablette_auto.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_tablette_auto tablette)
# Over a socat pair, read by the program's own serial link.
orvik_test(test_telecommandes_aleatoire LABELS processus SOURCES repetition/test_telecommandes_aleatoire.cpp LIBS orvik_gui)
# The whole command, offscreen, the build already done; it starts the real program, whose
# single-instance guard is machine-wide.
orvik_test(test_repetition LABELS processus lent GARDE_PROPRE SOURCES repetition/test_repetition.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_repetition orvikscup tablette preparer-repetition)
target_compile_definitions(test_repetition PRIVATE
    CHEMIN_SCRIPT="${PROJECT_SOURCE_DIR}/tools/repeter-coupe.sh"
    DOSSIER_CONSTRUCTION="${CMAKE_BINARY_DIR}")
