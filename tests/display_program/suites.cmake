# The display program's suites.
orvik_test(test_lecteur_trames SOURCES display_program/test_lecteur_trames.cpp LIBS orvik_core)
