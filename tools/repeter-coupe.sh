#!/usr/bin/env bash
# Rehearses a whole cup on a machine with no hardware: a throw-away documents folder whose
# settings point the program at a virtual serial pair and at loopback UDP, ten remote controls
# whose judges count at random, two judges' tablets that acknowledge their lists and send
# marks, a demo cup of 30 competitors, then the program. Everything started here is stopped
# when the program closes or on Ctrl-C.
#
#   bash tools/repeter-coupe.sh [--garder]
#
# --garder keeps the rehearsal folder (cup files, backups, logs of the stand-ins) afterwards.
# For the tests: ORVIK_REPETITION_SANS_CONSTRUCTION=1 skips installing and building,
# ORVIK_CONSTRUCTION names the build folder, ORVIK_REPETITION_RESEAU ("127.a.b.") and
# ORVIK_REPETITION_PORT choose the loopback network, ORVIK_REPETITION_DELAI_NOTES the judges'
# seconds before they send their marks. With QT_QPA_PLATFORM set the program runs on that
# platform; otherwise on the display when there is one, on a virtual screen (Xvfb) if not.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"

garder=0
for argument in "$@"; do
  case "$argument" in
    --garder) garder=1 ;;
    -h|--help)
      cat <<'AIDE'
Répétition d'une coupe complète sans matériel : dix télécommandes et deux tablettes simulées,
une coupe de démonstration de 30 concurrents, puis le logiciel. Tout s'arrête avec le logiciel
(ou Ctrl-C).

  bash tools/repeter-coupe.sh [--garder]

  --garder   conserve le dossier de la répétition (coupe, sauvegardes, journaux) à la fin.
AIDE
      exit 0 ;;
    *) echo "Option inconnue : $argument (voir --help)" >&2; exit 2 ;;
  esac
done

dire() { printf '%s\n' "$*"; }
echec() { printf 'ERREUR : %s\n' "$*" >&2; exit 1; }

if [ -z "${ORVIK_REPETITION_SANS_CONSTRUCTION:-}" ]; then
  dire "Installation de ce qui manque et construction du logiciel…"
  bash "$racine/tools/installer-dependances.sh" repetition
  bash "$racine/tools/construire.sh"
fi
construction="${ORVIK_CONSTRUCTION:-$racine/build}"
programme="$construction/src/orvikscup"
tablette="$construction/tools/tablette/tablette"
preparer="$construction/tools/repetition/preparer-repetition"
for f in "$programme" "$tablette" "$preparer"; do
  [ -x "$f" ] || echec "$f introuvable : construisez d'abord le projet (bash tools/construire.sh)."
done

dossier="$(mktemp -d "${TMPDIR:-/tmp}/orvik-repetition.XXXXXX")"
mkdir -p "$dossier/maison" "$dossier/tmp" "$dossier/journaux" && mkdir -m 700 "$dossier/run"

# Process groups started, in the order they must be stopped (the program first).
groupes=()
noms=()
arreter() {
  local statut=$?
  trap - EXIT INT TERM HUP
  if ((${#groupes[@]})); then
    dire ""
    dire "Arrêt de la répétition : ${noms[*]}…"
    local i
    for i in "${!groupes[@]}"; do
      kill -TERM -- "-${groupes[$i]}" 2>/dev/null || true
      # Each stops before the next, so that none complains of a peer gone first.
      for _ in $(seq 1 50); do
        kill -0 -- "-${groupes[$i]}" 2>/dev/null || break
        sleep 0.1
      done
      kill -KILL -- "-${groupes[$i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
  fi
  if [ "$garder" = 1 ]; then
    dire "Répétition terminée : plus rien ne tourne. Le dossier de la répétition est conservé : $dossier"
  else
    rm -rf "$dossier"
    dire "Répétition terminée : plus rien ne tourne, le dossier de la répétition est effacé."
  fi
  exit "$statut"
}
trap arreter EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Started in a session of its own: stopped as a whole (with its children) by arreter().
lancer() {
  local nom="$1"; shift
  setsid "$@" &
  groupes=("$!" "${groupes[@]}")
  noms=("$nom" "${noms[@]}")
  dernier=$!
}

attendre() {  # attendre SECONDS TEST...: true once the test holds, false after SECONDS
  local fin=$((SECONDS + $1)); shift
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || return 1
    sleep 0.1
  done
}

udp_libre() {  # udp_libre PORT IP...: the port is free on every address
  /usr/bin/python3 - "$@" <<'EOF' 2>/dev/null
import socket, sys
port = int(sys.argv[1])
prises = []
for ip in sys.argv[2:]:
    s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
    s.bind((ip, port))
    prises.append(s)
EOF
}

reseau="${ORVIK_REPETITION_RESEAU:-127.0.0.}"
ip_programme="${reseau}1"
port="${ORVIK_REPETITION_PORT:-7700}"
if ! udp_libre "$port" "${reseau}1" "${reseau}2" "${reseau}3"; then
  [ -z "${ORVIK_REPETITION_PORT:-}" ] || echec "le port UDP $port est déjà pris sur ${reseau}1 à ${reseau}3."
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 40000))
    udp_libre "$port" "${reseau}1" "${reseau}2" "${reseau}3" && break
  done
  udp_libre "$port" "${reseau}1" "${reseau}2" "${reseau}3" || echec "aucun port UDP libre trouvé."
fi

dire "Répétition d'une coupe complète, sans matériel. Dossier de la répétition : $dossier"

# The program and the stand-ins live in the throw-away folder, never in the user's documents.
export HOME="$dossier/maison" TMPDIR="$dossier/tmp" XDG_RUNTIME_DIR="$dossier/run"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_DOCUMENTS_DIR

maitre="$dossier/ttyOrvik"
esclave="$dossier/ttyTelecommandes"
lancer "la liaison série virtuelle" socat pty,raw,echo=0,link="$maitre" pty,raw,echo=0,link="$esclave" \
  2>"$dossier/journaux/socat.txt"
attendre 30 test -e "$maitre" -a -e "$esclave" || echec "socat n'a pas créé la liaison série virtuelle."
dire "  - Liaison série virtuelle : $maitre (logiciel) <-> $esclave (télécommandes) (socat, pid $dernier)"

printf '{"aleatoire": true}\n' >"$dossier/telecommandes.json"
lancer "les télécommandes" /usr/bin/python3 -u "$racine/tools/telecommandes/telecommandes.py" \
  "$esclave" "$dossier/telecommandes.json" >"$dossier/journaux/telecommandes.txt" 2>&1
attendre 30 grep -qx pret "$dossier/journaux/telecommandes.txt" \
  || echec "les télécommandes simulées n'ont pas démarré (voir $dossier/journaux/telecommandes.txt)."
dire "  - Dix télécommandes simulées : leurs juges comptent au hasard pendant que le chrono tourne (pid $dernier)"

delai="${ORVIK_REPETITION_DELAI_NOTES:-5}"
for n in 1 2; do
  juges=() numeros=()
  for j in $(seq $((n - 1)) 2 9); do juges+=(--juge "$j"); numeros+=("$((j + 1))"); done
  lancer "la tablette $n" "$tablette" --adresse "${reseau}$((n + 1))" --port "$port" --programme "$ip_programme" \
    --auto --delai-notes "$delai" "${juges[@]}" </dev/null >"$dossier/journaux/tablette-$n.txt" 2>&1
  attendre 30 grep -q '^PRET' "$dossier/journaux/tablette-$n.txt" \
    || echec "la tablette $n n'a pas démarré (voir $dossier/journaux/tablette-$n.txt)."
  dire "  - Tablette $n sur ${reseau}$((n + 1)):$port, juges ${numeros[*]} : elle acquitte ses listes et envoie des notes ${delai} à $((delai + 3)) s plus tard (pid $dernier)"
done

coupe="$("$preparer" --port-com "$maitre" --adresse "$ip_programme" --port "$port")" \
  || echec "la coupe de démonstration n'a pas pu être écrite."
dire "  - Coupe de démonstration, 30 concurrents en trois séries : $coupe"

if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  lancer "l'écran virtuel" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dossier/affichage" \
    2>"$dossier/journaux/xvfb.txt"
  attendre 30 test -s "$dossier/affichage" || echec "l'écran virtuel (Xvfb) n'a pas démarré."
  export DISPLAY=":$(head -n1 "$dossier/affichage")"
  dire "  - Pas d'écran graphique : écran virtuel $DISPLAY (Xvfb, pid $dernier)."
  dire "    Pour le voir : x11vnc -display $DISPLAY puis un visualiseur VNC, ou une image :"
  dire "    import -window root -display $DISPLAY capture.png"
fi

lancer "le logiciel" "$programme" >"$dossier/journaux/orvikscup.txt" 2>&1
pid_programme=$dernier
dire "  - Logiciel démarré (pid $pid_programme) : tablettes en UDP sur $ip_programme:$port, télécommandes sur $maitre"
dire ""
dire "Dans le logiciel :"
dire "  1. Onglet Fichiers : ouvrez « Coupe de démonstration »."
dire "  2. Onglet Séries : les numéros de série sont saisis ; cliquez « Start »."
dire "  3. Onglet Epreuves, épreuve 1 : cochez les juges 1 à 3 (ils passent au jaune) ; les tablettes"
dire "     acquittent leurs listes, puis envoient leurs notes quelques secondes plus tard : le juge"
dire "     dont les notes sont arrivées passe au vert."
dire "  4. Épreuve 2 : pour chaque série, « Décollage » puis « START » : les télécommandes comptent."
dire "     Conseil : avant « START », attendez que les étiquettes sous les boutons des télécommandes"
dire "     montrent les numéros des pilotes (et non « --- »)."
dire "     Le créneau de vol est réglé à 3 minutes (onglet Options)."
dire "  5. Épreuves 3 à 5 : une fois la précédente terminée (« Terminer l'épreuve »), choisissez"
dire "     l'épreuve dans l'arbre, cliquez « Générer l'épreuve N » (N = 3, 4 ou 5), puis volez-la"
dire "     série par série comme l'épreuve 2."
dire "Journaux des simulateurs : $dossier/journaux"
dire "Pour arrêter : fermez le logiciel, ou Ctrl-C ici. Tout ce que la répétition a lancé sera arrêté."

set +e
wait "$pid_programme"
statut=$?
set -e
dire ""
dire "Le logiciel s'est fermé (code $statut)."
exit 0
