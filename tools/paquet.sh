#!/usr/bin/env bash
# Builds the Debian package a club installs, orvikscup_<version>_<architecture>.deb, into the
# repository's folder; then, as root: apt install ./orvikscup_*.deb
# Only what the build needs is installed here (not the tests' tools); the package names what
# the program needs to run, and apt brings it in.
set -euo pipefail
cd "$(dirname "$0")/.."
paquets=(
  cmake ninja-build g++ pkg-config dpkg-dev file
  qtbase5-dev qtmultimedia5-dev libqt5serialport5-dev libcpp-httplib-dev libqrencode-dev
)
bash tools/installer-paquets.sh "${paquets[@]}"

echo "Construction du logiciel dans build-paquet/…"
cmake -S . -B build-paquet -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVIK_TESTS=OFF -DORVIK_BENCH=OFF >/dev/null
cmake --build build-paquet
echo "Fabrication du paquet Debian…"
rm -f build-paquet/orvikscup_*.deb
(cd build-paquet && cpack -G DEB >/dev/null)
paquet=$(ls build-paquet/orvikscup_*.deb)
mv -f "$paquet" .
echo "Paquet prêt : $PWD/$(basename "$paquet")"
echo "Pour l'installer (en root) : apt install ./$(basename "$paquet")"
