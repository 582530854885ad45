# The rehearsal command and the modes of the stand-ins it starts.
orvik_test(test_tablette_auto SOURCES repetition/test_tablette_auto.cpp LIBS orvik_core Qt5::Network)
add_dependencies(test_tablette_auto tablette)
target_compile_definitions(test_tablette_auto PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
