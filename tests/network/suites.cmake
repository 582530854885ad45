# The tablet network's suites. The transport and window suites talk over loopback UDP with the
# tablet stand-in, started as a real process.
orvik_test(test_trames_udp SOURCES network/test_trames_udp.cpp LIBS orvik_core)
orvik_test(test_reseau_udp SOURCES network/test_reseau_udp.cpp LIBS orvik_reseau)
add_dependencies(test_reseau_udp tablette)
target_compile_definitions(test_reseau_udp PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
orvik_test(test_feuille_reseau SOURCES network/test_feuille_reseau.cpp LIBS orvik_gui)
add_dependencies(test_feuille_reseau tablette)
target_compile_definitions(test_feuille_reseau PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
