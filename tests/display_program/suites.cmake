# The display program's suites.
orvik_test(test_lecteur_trames LABELS rapide SOURCES display_program/test_lecteur_trames.cpp LIBS orvik_core)
# The program's frames over loopback UDP, the window and the live page's server; the window's
# grabs are kept as artefacts under the build folder.
orvik_test(test_reception_direct LABELS fenetre processus SOURCES display_program/test_reception_direct.cpp LIBS orvik_display)
add_dependencies(test_reception_direct orvikscup-display)
target_compile_definitions(test_reception_direct PRIVATE
    CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>"
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/display_program")
# The live page in Debian's headless chromium, driven by chromedriver; screenshots at phone and
# desktop size kept as artefacts.
orvik_test(test_page_direct LABELS processus SOURCES display_program/test_page_direct.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_page_direct orvikscup-display)
target_compile_definitions(test_page_direct PRIVATE
    CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>"
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/display_program")
# The live page's server under what one phone can do to it (many streams, slow or silent
# connections, huge headers, a phone gone without a word), against the executable and the
# server itself. It runs in a network namespace of its own where the system grants one, so that
# it may make one loopback address unreachable.
orvik_test(test_direct_connexions LABELS processus lent RESEAU_PRIVE
    SOURCES display_program/test_direct_connexions.cpp LIBS orvik_display)
add_dependencies(test_direct_connexions orvikscup-display)
target_compile_definitions(test_direct_connexions PRIVATE CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>")
