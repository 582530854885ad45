# Fault injection: faults of a field day injected into real processes, files and transports.
add_executable(sauveur-coupe pannes/sauveur_coupe.cpp)
target_include_directories(sauveur-coupe PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(sauveur-coupe PRIVATE orvik_core)
orvik_test(test_pannes_enregistrement SOURCES pannes/test_pannes_enregistrement.cpp LIBS orvik_gui)
add_dependencies(test_pannes_enregistrement sauveur-coupe)
target_compile_definitions(test_pannes_enregistrement PRIVATE CHEMIN_SAUVEUR="$<TARGET_FILE:sauveur-coupe>")
orvik_test(test_pannes_reseau SOURCES pannes/test_pannes_reseau.cpp LIBS orvik_gui)
add_dependencies(test_pannes_reseau tablette)
target_compile_definitions(test_pannes_reseau PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
orvik_test(test_pannes_bus SOURCES pannes/test_pannes_bus.cpp LIBS orvik_gui)
target_compile_definitions(test_pannes_bus PRIVATE
    CHEMIN_TELECOMMANDES="${PROJECT_SOURCE_DIR}/tools/telecommandes/telecommandes.py")
set_tests_properties(test_pannes_bus PROPERTIES TIMEOUT 900)
