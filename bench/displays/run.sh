# Sourced by bench/run from the repository root, after the build: the public screens.
# The slowest full refresh of a screen for an event of 120, beside one chronometer tick.
ecran build/bench/bench-ecrans-rafraichissement
# The idle program for a minute with the four screens shown, beside one whole core.
ecran build/bench/bench-ecrans-repos
