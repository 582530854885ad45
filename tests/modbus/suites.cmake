orvik_test(test_trames_modbus LABELS rapide SOURCES modbus/test_trames_modbus.cpp LIBS orvik_core)
orvik_test(test_scrutation LABELS rapide SOURCES modbus/test_scrutation.cpp LIBS orvik_core)
# Over a socat pair with the stand-in remotes on the far end.
orvik_test(test_feuille_modbus LABELS fenetre processus lent SOURCES modbus/test_feuille_modbus.cpp LIBS orvik_gui)
# Real processes and real timers on a shared machine: a generous bound against hangs only.
set_tests_properties(test_feuille_modbus PROPERTIES TIMEOUT 900)
