#!/usr/bin/env bash
# Installs, as root on Debian 12, everything the program, its tests and its tools need.
set -euo pipefail
paquets=(
  cmake ninja-build g++ pkg-config qtbase5-dev qtmultimedia5-dev libqt5serialport5-dev
  libqt5multimedia5-plugins gstreamer1.0-plugins-base gstreamer1.0-plugins-good qttranslations5-l10n
  xvfb xauth x11-utils imagemagick poppler-utils fontconfig fonts-dejavu-core fonts-liberation
  socat python3-pymodbus python3-serial python3-serial-asyncio sox libsox-fmt-mp3
  libxml2-utils
  pulseaudio
  clang libclang-rt-14-dev llvm
  libcpp-httplib-dev libqrencode-dev chromium chromium-driver
  desktop-file-utils dpkg-dev file iproute2
)
bash "$(dirname "$0")/installer-paquets.sh" "${paquets[@]}"
