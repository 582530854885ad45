# The tablets' network (sourced by bench/run): GUI time per second for a cup of 500 with two
# tablets, beside the one-second budget; marks from the stand-in to the cup file, beside one
# second.
ecran build/bench/bench-reseau
