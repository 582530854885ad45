#!/usr/bin/env bash
# Starts the program on a virtual screen in a throw-away documents folder and saves a PNG of
# one of its windows, as an operator would see it.
#   tools/capture-ecran.sh [sortie.png] [motif du titre de la fenêtre] [attente en s]
# The default window is the main one; a display window is chosen by its title.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
sortie="$(realpath -m "${1:-capture-orvikscup.png}")"
motif="${2:-}"
[ -n "$motif" ] || motif="Orvik's Cup 1.2.4"
attente="${3:-2}"
programme="$racine/build/src/orvikscup"
[ -x "$programme" ] || bash "$racine/tools/construire.sh"

temp="$(mktemp -d)"
trap 'rm -rf "$temp"' EXIT
mkdir -p "$temp/maison" "$temp/tmp" && mkdir -m 700 "$temp/run"
export HOME="$temp/maison" TMPDIR="$temp/tmp" XDG_RUNTIME_DIR="$temp/run"
unset XDG_CONFIG_HOME QT_QPA_PLATFORM

export PROGRAMME="$programme" SORTIE="$sortie" MOTIF="$motif" ATTENTE="$attente"
xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
  set -u
  "$PROGRAMME" & pid=$!
  fenetre=""
  for _ in $(seq 1 100); do
    fenetre=$(xwininfo -root -tree | grep -F "$MOTIF" | head -n1 | awk "{print \$1}")
    [ -n "$fenetre" ] && break
    sleep 0.1
  done
  if [ -z "$fenetre" ]; then
    echo "Aucune fenêtre dont le titre contient « $MOTIF »" >&2; kill $pid; exit 1
  fi
  sleep "$ATTENTE"
  /usr/bin/import -window "$fenetre" "$SORTIE"
  kill $pid; wait $pid 2>/dev/null || true
'
echo "$sortie"
