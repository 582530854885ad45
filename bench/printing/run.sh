# Print-outs: the general classification of 500 competitors into a PDF, and the longest stall
# of the window's thread while the automatic print-out at the end of a series runs; both
# beside one chronometer tick.
ecran build/bench/bench-impression
