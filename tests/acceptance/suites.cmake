# The whole cup through the main window, with the tablet and remote-control stand-ins as real
# processes (loopback UDP, a socat serial pair). It keeps its pictures, print-outs and figures
# (total time, peak memory, longest stall of the window's thread) in artefacts/acceptance.
orvik_test(test_coupe_complete LABELS fenetre processus lent SOURCES acceptance/test_coupe_complete.cpp LIBS orvik_gui)
add_dependencies(test_coupe_complete tablette)
target_compile_definitions(test_coupe_complete PRIVATE
    CHEMIN_SCHEMA="${CMAKE_CURRENT_SOURCE_DIR}/acceptance/coupe.xsd"
    DOSSIER_ARTEFACTS="${CMAKE_BINARY_DIR}/artefacts/acceptance")
# Real processes and real timers on a shared machine: a generous bound against hangs only.
set_tests_properties(test_coupe_complete PROPERTIES TIMEOUT 900)
