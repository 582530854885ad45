# The rehearsal command and the modes of the stand-ins it starts.
orvik_test(test_tablette_auto SOURCES repetition/test_tablette_auto.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_tablette_auto tablette)
target_compile_definitions(test_tablette_auto PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
# Over a socat pair, read by the program's own serial link.
orvik_test(test_telecommandes_aleatoire SOURCES repetition/test_telecommandes_aleatoire.cpp LIBS orvik_gui)
target_compile_definitions(test_telecommandes_aleatoire PRIVATE
    CHEMIN_TELECOMMANDES="${PROJECT_SOURCE_DIR}/tools/telecommandes/telecommandes.py")
