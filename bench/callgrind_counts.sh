#!/usr/bin/env bash
# Instructions per call of every benchmarked case, counted by callgrind
# (repeatable on a loaded machine, unlike times). Usage, after building the
# bench preset:
#
#   bench/callgrind_counts.sh [build/bench/bench/voks_decode_instructions]
#
# Prints one line per case: the case, then instructions per call for each
# contender.
set -euo pipefail
counter=${1:-build/bench/bench/voks_decode_instructions}
repetitions=200
out=$(mktemp)
trap 'rm -f "$out"' EXIT

count() {  # contender n k errors erasures
  valgrind --tool=callgrind --toggle-collect=counted --callgrind-out-file="$out" \
    "$counter" "$@" "$repetitions" >/dev/null 2>&1 || { echo "failed"; return; }
  awk -v reps="$repetitions" '/^(summary|totals):/ { printf "%d", $2 / reps; exit }' "$out"
}

contenders="vector-BM vector-EE pipeline-BM pipeline-EE libfec"
printf '%-28s' "case"; for c in $contenders; do printf '%14s' "$c"; done; echo
for shape in "255 223 0 0" "255 223 1 0" "255 223 8 0" "255 223 16 0" "255 223 0 32" "255 223 8 16" \
             "204 188 0 0" "204 188 8 0"; do
  set -- $shape
  printf '%-28s' "decode ($1, $2) $3 err $4 era"
  for c in $contenders; do printf '%14s' "$(count "$c" $shape)"; done; echo
done
for code in "255 223" "204 188"; do
  set -- $code
  printf '%-28s' "encode ($1, $2)"
  printf '%14s%14s\n' "$(count encode-voks $code 0 0)" "$(count encode-libfec $code 0 0)"
done
