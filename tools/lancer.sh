#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Without a display (a server, a
# container) it runs on a virtual screen so that it still starts.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/installer-dependances.sh
bash tools/construire.sh
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/src/orvikscup
fi
echo "Pas d'écran graphique : le logiciel démarre sur un écran virtuel (Xvfb)." >&2
exec xvfb-run -a -s "-screen 0 1920x1080x24" build/src/orvikscup
