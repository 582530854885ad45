# Sourced by bench/run from the repository root: one read cycle of the remote-control polling.
ecran build/bench/bench-cycle-lecture-modbus
