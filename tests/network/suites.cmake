# The tablet network's suites. The transport and window suites talk over loopback UDP with the
# tablet stand-in, started as a real process.
orvik_test(test_trames_udp LABELS rapide SOURCES network/test_trames_udp.cpp LIBS orvik_core)
orvik_test(test_reseau_udp LABELS processus SOURCES network/test_reseau_udp.cpp LIBS orvik_reseau)
# The transport alone, its peers plain sockets; the check after it says the transport library
# leaves no symbol for the core to provide.
orvik_test(test_transport_udp LABELS processus SOURCES network/test_transport_udp.cpp LIBS orvik_reseau)
add_test(NAME test_transport_udp_sans_coeur
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/network/transport_sans_coeur.sh
            $<TARGET_FILE:orvik_reseau> $<TARGET_FILE:orvik_core>)
set_tests_properties(test_transport_udp_sans_coeur PROPERTIES LABELS rapide)
add_dependencies(test_reseau_udp tablette)
orvik_test(test_feuille_reseau LABELS fenetre processus SOURCES network/test_feuille_reseau.cpp LIBS orvik_gui)
add_dependencies(test_feuille_reseau tablette)

# ThreadSanitizer on the send path: tools/tsan-reseau.sh configures a build folder of its own
# with this option and runs test_reseau_udp there. Only the code that suite runs is
# instrumented; Qt's libraries are not (see tools/tsan-reseau.supp).
option(ORVIK_TSAN "Build the transport suite and the code under it with ThreadSanitizer" OFF)
if(ORVIK_TSAN)
    foreach(cible orvik_core orvik_reseau orvik_test_support test_reseau_udp)
        target_compile_options(${cible} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
        target_link_options(${cible} PRIVATE -fsanitize=thread)
    endforeach()
endif()
