orvik_test(test_trames_modbus SOURCES modbus/test_trames_modbus.cpp LIBS orvik_core)
orvik_test(test_scrutation SOURCES modbus/test_scrutation.cpp LIBS orvik_core)
