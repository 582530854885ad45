#!/usr/bin/env bash
# The tablets' send path under ThreadSanitizer: configures build-tsan/ (apart from build/, so
# the normal suite never rebuilds with it), builds the transport suite instrumented and runs
# it. Succeeds only when the suite passes and ThreadSanitizer reports nothing.
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${1:-$racine/build-tsan}"
lanceur=()
if command -v ccache >/dev/null; then lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$racine" -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVIK_TSAN=ON \
  -DORVIK_BENCH=OFF "${lanceur[@]}" >/dev/null
cmake --build "$dossier" --target test_reseau_udp tablette

journal="$(mktemp -d)"
trap 'rm -rf "$journal"' EXIT
export QT_QPA_PLATFORM=offscreen
export TSAN_OPTIONS="suppressions=$racine/tools/tsan-reseau.supp log_path=$journal/tsan second_deadlock_stack=1 history_size=4"
statut=0
"$dossier/tests/test_reseau_udp" || statut=$?
rapports=$(cat "$journal"/tsan* 2>/dev/null || true)
if [ -n "$rapports" ]; then
  printf '%s\n' "$rapports"
  echo "ThreadSanitizer: $(grep -c '^WARNING: ThreadSanitizer' <<<"$rapports") rapport(s)"
  exit 1
fi
if [ "$statut" -ne 0 ]; then
  echo "test_reseau_udp a échoué ($statut)"
  exit "$statut"
fi
echo "ThreadSanitizer: aucun rapport (test_reseau_udp, chemin d'envoi instrumenté)"

# The witness: the same send path with the frame written without its lock must be reported,
# or the clean run above proves nothing.
rm -f "$journal"/tsan*
ORVIK_TEMOIN_TSAN=1 "$dossier/tests/test_reseau_udp" envoiPendantLesChangements >/dev/null 2>&1 || true
if grep -q 'trameUdp\|ecrireTrame' "$journal"/tsan* 2>/dev/null; then
  echo "Témoin : la même écriture sans verrou est signalée ($(cat "$journal"/tsan* | grep -c '^WARNING: ThreadSanitizer') rapport(s))"
else
  echo "Témoin : la course voulue n'a pas été signalée ; l'analyse n'est pas probante"
  exit 1
fi
