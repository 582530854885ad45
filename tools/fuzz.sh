#!/usr/bin/env bash
# Fuzzes every reader of outside input: configures build-fuzz/ with clang and ORVIK_FUZZ=ON
# (apart from build/, so the normal suite never rebuilds with it), builds the libFuzzer targets
# under AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for a bounded time from
# its seed corpus (tests/fuzz/corpus/<target>/). New inputs go to build-fuzz/corpus/, crashes to
# build-fuzz/crashes/. Succeeds only when no target found a crash.
#   tools/fuzz.sh [seconds per target (60)] [target...]
set -euo pipefail
racine="$(cd "$(dirname "$0")/.." && pwd)"
dossier="${ORVIK_DOSSIER_FUZZ:-$racine/build-fuzz}"
duree="${1:-60}"
shift || true
cibles=("$@")
if ((${#cibles[@]} == 0)); then
  cibles=()
  for c in "$racine"/tests/fuzz/corpus/*/; do cibles+=("$(basename "$c")"); done
fi

lanceur=()
if command -v ccache >/dev/null; then lanceur=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$racine" -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DORVIK_FUZZ=ON -DORVIK_BENCH=OFF \
  "${lanceur[@]}" >/dev/null
cmake --build "$dossier" --target "${cibles[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export QT_QPA_PLATFORM=offscreen
mkdir -p "$dossier/crashes"
# On a memory file system where there is one: the file readers write every input to a file.
maison="$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)"
trap 'rm -rf "$maison"' EXIT
# The targets run side by side, one a core: each still gets its whole time.
paralleles="${ORVIK_FUZZ_PARALLELES:-$(nproc 2>/dev/null || echo 1)}"
lancer_cible() {
  local c="$1" journal="$dossier/fuzz-$1.log"
  mkdir -p "$dossier/corpus/$c"
  # A home of its own: the settings reader writes its inputs to files.
  mkdir -p "$maison/$c"
  HOME="$maison/$c" TMPDIR="$maison/$c" "$dossier/tests/fuzz/$c" -max_total_time="$duree" -timeout=10 \
      -rss_limit_mb=2048 -max_len=16384 -print_final_stats=1 -artifact_prefix="$dossier/crashes/$c-" \
      "$dossier/corpus/$c" "$racine/tests/fuzz/corpus/$c" >"$journal" 2>&1
  echo $? >"$dossier/fuzz-$c.statut"
}
en_cours=0
for c in "${cibles[@]}"; do
  rm -f "$dossier/fuzz-$c.statut"
  lancer_cible "$c" &
  en_cours=$((en_cours + 1))
  if ((en_cours >= paralleles)); then
    wait -n || true
    en_cours=$((en_cours - 1))
  fi
done
wait || true
statut=0
for c in "${cibles[@]}"; do
  journal="$dossier/fuzz-$c.log"
  echo "== $c : $duree s"
  if [ "$(cat "$dossier/fuzz-$c.statut" 2>/dev/null)" = 0 ]; then
    grep -E '^stat::number_of_executed_units|^Done ' "$journal" | sed 's/^/   /'
  else
    statut=1
    echo "   ÉCHEC : voir $journal"
    { grep -E -A25 'ERROR: |promesse rompue|runtime error' "$journal" || true; } | head -60 | sed 's/^/   /'
  fi
done
exit "$statut"
