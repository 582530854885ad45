# The display program's suites.
orvik_test(test_lecteur_trames SOURCES display_program/test_lecteur_trames.cpp LIBS orvik_core)
# The program's frames over loopback UDP, the window and the live page's server; the window's
# grabs are kept as artefacts under the build folder.
orvik_test(test_reception_direct SOURCES display_program/test_reception_direct.cpp LIBS orvik_display)
add_dependencies(test_reception_direct orvikscup-display)
target_compile_definitions(test_reception_direct PRIVATE
    CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>"
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/display_program")
# The live page in Debian's headless chromium, driven by chromedriver; screenshots at phone and
# desktop size kept as artefacts.
orvik_test(test_page_direct SOURCES display_program/test_page_direct.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_page_direct orvikscup-display)
target_compile_definitions(test_page_direct PRIVATE
    CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>"
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/display_program")
# The live page's server under what one phone can do to it (many streams, slow or silent
# connections, huge headers, a phone gone without a word), against the executable and the
# server itself. It runs in a network namespace of its own where the system grants one, so that
# it may make one loopback address unreachable.
add_executable(test_direct_connexions display_program/test_direct_connexions.cpp)
target_include_directories(test_direct_connexions PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(test_direct_connexions PRIVATE orvik_display Qt5::Test)
add_dependencies(test_direct_connexions orvikscup-display)
target_compile_definitions(test_direct_connexions PRIVATE CHEMIN_DISPLAY="$<TARGET_FILE:orvikscup-display>")
add_test(NAME test_direct_connexions
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/outils/reseau_prive.sh $<TARGET_FILE:test_direct_connexions>)
set_tests_properties(test_direct_connexions PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 300)
