#!/usr/bin/env bash
# Instructions per call of the vector decoder at the best level this CPU
# runs, counted by stepping through one call with gdb (see step_counts.py);
# callgrind_counts.sh counts every contender, but on a virtual CPU without
# GFNI. Usage, after building the bench preset:
#
#   bench/step_counts.sh [build/bench/bench/voks_decode_instructions]
set -euo pipefail
counter=${1:-build/bench/bench/voks_decode_instructions}
script=$(dirname "$0")/step_counts.py

count() {  # contender field n k errors erasures
  gdb -batch -x "$script" -ex step-count --args "$counter" "$@" 2 2>/dev/null |
    awk '/^instructions/ { print $2; found = 1 } END { if (!found) print "failed" }'
}

printf '%-36s%14s%14s\n' "case" "vector-BM" "vector-EE"
for shape in "255 223 0 0" "255 223 1 0" "255 223 8 0" "255 223 16 0" "255 223 0 32" "255 223 8 16" \
             "204 188 0 0" "204 188 8 0"; do
  set -- $shape
  printf '%-36s%14s%14s\n' "decode gf256 ($1, $2) $3 err $4 era" "$(count vector-BM gf256 "$@")" \
    "$(count vector-EE gf256 "$@")"
done
for code in "255 2" "255 4" "255 8" "255 16" "255 32" "255 64" "255 128" "32 16" "64 16" "128 16"; do
  set -- $code
  for errors in 0 $(($2 / 2)); do
    printf '%-36s%14s%14s\n' "decode gf256 ($1, $(($1 - $2))) $errors err" \
      "$(count vector-BM gf256 "$1" $(($1 - $2)) "$errors" 0)" "-"
  done
done
