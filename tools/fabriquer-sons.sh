#!/bin/bash
# Makes the two event sounds the program ships (resources/sons/run.mp3 and fin.mp3), drawn
# from plain waveforms by sox: no recording goes in. Run it again after changing a tone; the
# program copies them into an Audio folder that holds no file (see src/audio/sons_par_defaut.h).
#   take-off, run.mp3: a rising two-tone horn, low-high twice, then the high tone held (2.3 s);
#   end, fin.mp3: a long tone falling by an octave and a half, fading at its tail (3 s).
# Both are mono 44.1 kHz, harsh enough (square and sawtooth mixed) to carry across a field, and
# normalised 2 dB under full scale. sox runs with -R: the same script makes the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
sortie=resources/sons
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$sortie"

# One horn note: a square wave and a sawtooth a fifth above, a quick attack and release so
# that the notes do not click.
note() { # file seconds frequency fifth
    sox -R -n -r 44100 -c 1 -b 16 "$1" synth "$2" square "$3" synth "$2" sawtooth mix "$4" \
        fade t 0.02 "$2" 0.04 gain -6
}
note "$tmp/bas.wav" 0.3 587 880
note "$tmp/haut.wav" 0.3 880 1320
note "$tmp/tenu.wav" 0.9 880 1320
sox -R -n -r 44100 -c 1 -b 16 "$tmp/pause.wav" trim 0 0.05
sox -R "$tmp/bas.wav" "$tmp/pause.wav" "$tmp/haut.wav" "$tmp/pause.wav" \
    "$tmp/bas.wav" "$tmp/pause.wav" "$tmp/haut.wav" "$tmp/pause.wav" "$tmp/tenu.wav" \
    "$tmp/decollage.wav" norm -2
sox -R "$tmp/decollage.wav" -C 128 "$sortie/run.mp3"

# The end: a sweep from 880 Hz down to 311 Hz, its last second fading out.
sox -R -n -r 44100 -c 1 -b 16 "$tmp/fin.wav" synth 3 square 880:311 synth 3 sawtooth mix 1320:466 \
    fade t 0.02 3 1 norm -2
sox -R "$tmp/fin.wav" -C 128 "$sortie/fin.mp3"

for f in "$sortie/run.mp3" "$sortie/fin.mp3"; do
    echo "$f: $(soxi -D "$f") s"
done
