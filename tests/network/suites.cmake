# The tablet network's suites. The transport and window suites talk over loopback UDP with the
# tablet stand-in, started as a real process.
orvik_test(test_trames_udp SOURCES network/test_trames_udp.cpp LIBS orvik_core)
orvik_test(test_reseau_udp SOURCES network/test_reseau_udp.cpp LIBS orvik_reseau orvik_core)
# The transport alone: this suite links without the core library, and the check after it says
# the transport library leaves no symbol for the core to provide.
orvik_test(test_transport_udp SOURCES network/test_transport_udp.cpp LIBS orvik_reseau Qt5::Gui)
# (Its peers are plain sockets; the stand-in's header wants its path all the same.)
target_compile_definitions(test_transport_udp PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
add_test(NAME test_transport_udp_sans_coeur
    COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/network/transport_sans_coeur.sh
            $<TARGET_FILE:orvik_reseau> $<TARGET_FILE:orvik_core>)
add_dependencies(test_reseau_udp tablette)
target_compile_definitions(test_reseau_udp PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")
orvik_test(test_feuille_reseau SOURCES network/test_feuille_reseau.cpp LIBS orvik_gui)
add_dependencies(test_feuille_reseau tablette)
target_compile_definitions(test_feuille_reseau PRIVATE CHEMIN_TABLETTE="$<TARGET_FILE:tablette>")

# ThreadSanitizer on the send path: tools/tsan-reseau.sh configures a build folder of its own
# with this option and runs test_reseau_udp there. Only the code that suite runs is
# instrumented; Qt's libraries are not (see tools/tsan-reseau.supp).
option(ORVIK_TSAN "Build the transport suite and the code under it with ThreadSanitizer" OFF)
if(ORVIK_TSAN)
    foreach(cible orvik_core orvik_reseau test_reseau_udp)
        target_compile_options(${cible} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
        target_link_options(${cible} PRIVATE -fsanitize=thread)
    endforeach()
endif()
