#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installer-dependances.sh essais
bash tools/construire.sh
cd build
ctest --output-on-failure -j2
