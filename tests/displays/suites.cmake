# The public screens: what they show (no widget), the windows' framework through the main
# window, and grabs of the four screens kept as artefacts under the build folder.
orvik_test(test_ecrans LABELS rapide SOURCES displays/test_ecrans.cpp LIBS orvik_core)
orvik_test(test_fenetres LABELS fenetre SOURCES displays/test_fenetres.cpp LIBS orvik_gui)
orvik_test(test_captures_ecrans LABELS fenetre SOURCES displays/test_captures_ecrans.cpp LIBS orvik_gui)
target_compile_definitions(test_captures_ecrans PRIVATE DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/fenetres")
