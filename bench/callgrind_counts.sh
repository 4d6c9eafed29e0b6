#!/usr/bin/env bash
# Instructions per call of every benchmarked case, counted by callgrind
# (repeatable on a loaded machine, unlike times). Usage, after building the
# bench preset:
#
#   bench/callgrind_counts.sh [build/bench/bench/voks_decode_instructions]
#
# Prints one line per case: the case, then instructions per call for each
# contender ("-" where a contender does not apply).
set -euo pipefail
counter=${1:-build/bench/bench/voks_decode_instructions}
repetitions=200
out=$(mktemp)
trap 'rm -f "$out"' EXIT

count() {  # contender field n k errors erasures
  valgrind --tool=callgrind --toggle-collect=counted --callgrind-out-file="$out" \
    "$counter" "$@" "$repetitions" >/dev/null 2>&1 || { echo "failed"; return; }
  awk -v reps="$repetitions" '/^(summary|totals):/ { printf "%d", $2 / reps; exit }' "$out"
}

row() {  # label, then contender:field:n:k:errors:erasures for each column
  local label=$1; shift
  printf '%-36s' "$label"
  for job in "$@"; do
    if [ "$job" = "-" ]; then printf '%14s' "-"; else printf '%14s' "$(count ${job//:/ })"; fi
  done
  echo
}

printf '%-36s' "case"
for c in vector-BM vector-EE pipeline-BM pipeline-EE libfec; do printf '%14s' "$c"; done; echo
# The (255, 223) and (204, 188) codes with both solvers.
for shape in "255 223 0 0" "255 223 1 0" "255 223 8 0" "255 223 16 0" "255 223 0 32" "255 223 8 16" \
             "204 188 0 0" "204 188 8 0"; do
  set -- $shape
  s="gf256:$1:$2:$3:$4"
  row "decode gf256 ($1, $2) $3 err $4 era" "vector-BM:$s" "vector-EE:$s" "pipeline-BM:$s" "pipeline-EE:$s" "libfec:$s"
done
# The grid, Berlekamp-Massey: clean and with floor(p/2) errors.
grid() {  # field n p
  local field=$1 n=$2 p=$3 vector=vector-BM
  [ "$field" = gf256 ] || vector=-
  for errors in 0 $((p / 2)); do
    s="$field:$n:$((n - p)):$errors:0"
    [ "$vector" = - ] && v=- || v="vector-BM:$s"
    row "decode $field ($n, $((n - p))) $errors err" "$v" - "pipeline-BM:$s" - "libfec:$s"
  done
}
for p in 2 4 8 16 32 64 128; do grid gf256 255 $p; done
for n in 32 64 128; do grid gf256 $n 16; done
for p in 2 4 8 16 32; do grid gf64 63 $p; done
grid gf64 32 16
printf '%-36s%14s%14s\n' "encode" "voks" "libfec"
for code in "gf256 255 223" "gf256 204 188" "gf256 255 253" "gf256 255 191" "gf256 255 127" "gf256 32 16" \
            "gf64 63 61" "gf64 63 47" "gf64 63 31" "gf64 32 16"; do
  set -- $code
  row "encode $1 ($2, $3)" "encode-voks:$1:$2:$3:0:0" "encode-libfec:$1:$2:$3:0:0"
done
