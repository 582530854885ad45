orvik_test(test_trames_modbus SOURCES modbus/test_trames_modbus.cpp LIBS orvik_core)
orvik_test(test_scrutation SOURCES modbus/test_scrutation.cpp LIBS orvik_core)
# Over a socat pair with the stand-in remotes on the far end.
orvik_test(test_feuille_modbus SOURCES modbus/test_feuille_modbus.cpp LIBS orvik_gui)
target_compile_definitions(test_feuille_modbus PRIVATE
    CHEMIN_TELECOMMANDES="${PROJECT_SOURCE_DIR}/tools/telecommandes/telecommandes.py")
# Real processes and real timers on a shared machine: a generous bound against hangs only.
set_tests_properties(test_feuille_modbus PROPERTIES TIMEOUT 900)
