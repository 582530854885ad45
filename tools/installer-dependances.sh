#!/usr/bin/env bash
# Installs, as root on Debian 12, the Debian packages a use of the project needs, in sets:
#
#   bash tools/installer-dependances.sh [execution|repetition|essais]
#
#   execution   building and running the program (tools/lancer.sh): the compiler and CMake,
#               the Qt and other libraries the build links, what the program loads at run time
#               (media plugins and GStreamer elements, Qt's French dialogs, fonts) and Xvfb for
#               a machine with no display;
#   repetition  that, and what the stand-ins of tools/repeter-coupe.sh run on (socat, Python's
#               Modbus and serial modules);
#   essais      (the default) everything: that, and the tests' and tools' chain (clang and
#               LLVM for the fuzz targets and sanitizers, the browser and its driver, image,
#               PDF and sound tools, the packaging tools).
set -euo pipefail
execution=(
  cmake ninja-build g++ pkg-config
  qtbase5-dev qtmultimedia5-dev libqt5serialport5-dev libcpp-httplib-dev libqrencode-dev
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good qttranslations5-l10n
  fontconfig fonts-dejavu-core fonts-liberation
  xvfb xauth
)
repetition=(
  socat python3-pymodbus python3-serial python3-serial-asyncio
)
essais=(
  x11-utils imagemagick poppler-utils sox libsox-fmt-mp3 libxml2-utils pulseaudio
  clang libclang-rt-14-dev llvm
  chromium chromium-driver
  desktop-file-utils dpkg-dev file iproute2
)
case "${1:-essais}" in
  execution) paquets=("${execution[@]}") ;;
  repetition) paquets=("${execution[@]}" "${repetition[@]}") ;;
  essais) paquets=("${execution[@]}" "${repetition[@]}" "${essais[@]}") ;;
  *) echo "Usage : $0 [execution|repetition|essais]" >&2; exit 2 ;;
esac
bash "$(dirname "$0")/installer-paquets.sh" "${paquets[@]}"
