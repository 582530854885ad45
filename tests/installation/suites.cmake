# What `cmake --install` puts in place and the Debian package CPack makes, from this build
# folder; the installed program is started, so the instance guard's lock is taken.
orvik_test(test_installation LABELS processus lent GARDE_PROPRE SOURCES installation/test_installation.cpp LIBS Qt5::Gui)
add_dependencies(test_installation orvikscup orvikscup-display tablette icones-programme)
string(REPLACE ";" "," tailles_icone "${ORVIK_TAILLES_ICONE}")
target_compile_definitions(test_installation PRIVATE
    DOSSIER_CONSTRUCTION="${CMAKE_BINARY_DIR}"
    DOSSIER_SOURCES="${PROJECT_SOURCE_DIR}"
    CHEMIN_CMAKE="${CMAKE_COMMAND}"
    CHEMIN_CPACK="${CMAKE_CPACK_COMMAND}"
    VERSION_PROJET="${PROJECT_VERSION}"
    TAILLES_ICONE="${tailles_icone}")
# The start command on a machine with no display, on a virtual screen of its own (Xvfb); it
# starts the real program, whose single-instance guard is machine-wide.
orvik_test(test_installation_lancer LABELS processus lent GARDE_PROPRE SOURCES installation/test_installation_lancer.cpp LIBS Qt5::Core)
add_dependencies(test_installation_lancer orvikscup)
target_compile_definitions(test_installation_lancer PRIVATE
    CHEMIN_LANCER="${PROJECT_SOURCE_DIR}/tools/lancer.sh"
    CHEMIN_FERMER_FENETRE="${CMAKE_CURRENT_SOURCE_DIR}/installation/fermer_fenetre.py"
    CHEMIN_ORVIKSCUP="$<TARGET_FILE:orvikscup>"
    VERSION_PROJET="${PROJECT_VERSION}")
