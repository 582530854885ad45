#!/usr/bin/env bash
# Installs what building and running need, builds, and starts the program. Without a display
# (a server, a container) it starts a virtual screen (Xvfb) of its own, says which one and how
# to see it, and stops it when the program ends. The command ends with the program's status.
#
# ORVIK_LANCER_SANS_CONSTRUCTION=1 skips installing and building (the program must be built);
# ORVIK_CONSTRUCTION names the build folder (build/ by default).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${ORVIK_LANCER_SANS_CONSTRUCTION:-}" ]; then
  bash tools/installer-dependances.sh execution
  bash tools/construire.sh
fi
programme="${ORVIK_CONSTRUCTION:-build}/src/orvikscup"
[ -x "$programme" ] || { echo "ERREUR : $programme introuvable (bash tools/construire.sh)." >&2; exit 1; }
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$programme"
fi

# Xvfb picks a free display number itself and writes it to descriptor 3.
temp="$(mktemp -d)"
xvfb=""
arreter_xvfb() {
  if [ -n "$xvfb" ]; then
    kill -TERM "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$temp"
}
trap arreter_xvfb EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$temp/affichage" 2>"$temp/xvfb.txt" &
xvfb=$!
for _ in $(seq 1 300); do
  [ -s "$temp/affichage" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$temp/affichage" ] || { cat "$temp/xvfb.txt" >&2; echo "ERREUR : l'écran virtuel (Xvfb) n'a pas démarré." >&2; exit 1; }
export DISPLAY=":$(head -n1 "$temp/affichage")"
cat >&2 <<MESSAGE
Pas d'écran graphique : le logiciel démarre sur l'écran virtuel $DISPLAY (Xvfb).
  Pour le voir : x11vnc -display $DISPLAY puis un visualiseur VNC sur ce poste,
                 ou une image : import -window root -display $DISPLAY capture.png
  Pour arrêter : fermez le logiciel, ou Ctrl+C ici ; l'écran virtuel s'arrête avec lui.
MESSAGE

# In the background, so that this shell can stop Xvfb after it and pass it a Ctrl+C (which a
# background command would otherwise ignore) or a request to stop.
"$programme" &
programme_pid=$!
signal_recu=""
arreter_programme() { signal_recu=$1; kill -TERM "$programme_pid" 2>/dev/null || true; }
trap 'arreter_programme 130' INT
trap 'arreter_programme 143' TERM
trap 'arreter_programme 129' HUP
statut=0
while kill -0 "$programme_pid" 2>/dev/null; do
  wait "$programme_pid" && statut=0 || statut=$?
done
# Stopped on request: the request's status, as if the program had had the signal itself.
exit "${signal_recu:-$statut}"
