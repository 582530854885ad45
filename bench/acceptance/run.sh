# Sourced by bench/run from the repository root: the whole cup of the acceptance run
# (tests/acceptance), its longest stall of the window's thread beside one chronometer tick and
# its peak resident memory beside the idle program's, both offscreen as the test runs.
mesures_coupe=build/artefacts/acceptance/mesures.txt
rm -f "$mesures_coupe"
if QT_QPA_PLATFORM=offscreen build/tests/test_coupe_complete >"$temp/coupe_complete.log" 2>&1 \
   && grep -q '^complete=1$' "$mesures_coupe"; then
  blocage_ms=$(sed -n 's/^blocage_max_ms=//p' "$mesures_coupe")
  coupe_kio=$(sed -n 's/^memoire_max_kio=//p' "$mesures_coupe")
  awk -v b="$blocage_ms" 'BEGIN { printf "coupe_complete_blocage_max: %.1f ms (baseline: 100 ms, ratio: %.2f)\n", b, b / 100 }'
  repos_kio=$(QT_QPA_PLATFORM=offscreen build/bench/bench-repos-coupe 2>/dev/null | sed -n 's/^memoire_max_kio=//p' || true)
  if [ -n "$repos_kio" ] && [ "$repos_kio" -gt 0 ]; then
    awk -v m="$coupe_kio" -v r="$repos_kio" 'BEGIN {
      printf "coupe_complete_memoire_max: %.1f MiB (baseline: %.1f MiB, ratio: %.2f)\n", m / 1024, r / 1024, m / r }'
  else
    echo "coupe_complete_memoire_max: the idle program did not report its memory" >&2
  fi
else
  echo "coupe_complete: the acceptance run failed (see $temp/coupe_complete.log)" >&2
  tail -n 30 "$temp/coupe_complete.log" >&2 || true
fi
