# Sourced by bench/run from the repository root, after the build: the display program.
# A frame to the change seen in headless chromium, beside one second; the processor time of
# the display program with 200 open streams over a minute of frames, beside one whole core
# (target: at most 5 %).
build/bench/bench-direct build/src/display_program/orvikscup-display "${DUREE_DIRECT_S:-60}"
