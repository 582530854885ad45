# The tablet network's suites. The transport and window suites talk over loopback UDP with the
# tablet stand-in, started as a real process.
orvik_test(test_trames_udp SOURCES network/test_trames_udp.cpp LIBS orvik_core)
