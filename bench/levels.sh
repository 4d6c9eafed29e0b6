#!/usr/bin/env bash
# The codec at each vector level this CPU runs, side by side with libfec:
# one build of the benchmarks per level, capped at it (the test-only
# VOKS_FORCE_CPU_LEVEL), each run timing voks and libfec on the same words,
# so that each level's ratio to libfec comes from one run. Beside the
# times, the vector decoder's instructions per call, counted at that level
# by stepping one call (step_counts.py). Writes build/levels/<level>.json and
# <level>.steps, then the table (levels_table.py).
#
#   bash bench/levels.sh [cpu]     # cpu: the core to pin the runs to (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
core=${1:-2}
out=build/levels
mkdir -p "$out"

# The CPU flags each level needs (see src/frame/cpu_level.hpp).
declare -A needs=([ssse3]="ssse3" [avx2]="ssse3 avx2" [gfni]="ssse3 avx2 gfni"
                  [avx512]="ssse3 avx2 gfni avx512f avx512bw avx512vl avx512vbmi")
flags=" $(grep -m1 '^flags' /proc/cpuinfo | cut -d: -f2) "

cases='n:(255/k:223|204/k:188)/|Encode/(voks|libfec)/gf256/n:255/k:223$'
shapes=("255 223 0 0" "255 223 1 0" "255 223 8 0" "255 223 16 0" "255 223 0 32" "255 223 8 16" "204 188 0 0"
        "204 188 8 0")
levels=()
for level in ssse3 avx2 gfni avx512; do
  runs=1
  for flag in ${needs[$level]}; do [[ $flags == *" $flag "* ]] || runs=0; done
  if [[ $runs == 0 ]]; then
    echo "$level: skipped, this CPU lacks some of: ${needs[$level]}"
    continue
  fi
  levels+=("$level")
  build=build/bench-$level
  cmake --preset bench -B "$build" -DVOKS_FORCE_CPU_LEVEL="$level" >/dev/null
  cmake --build "$build" --target voks_codec_bench voks_decode_instructions >/dev/null
  taskset -c "$core" "$build"/bench/voks_codec_bench --benchmark_filter="$cases" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/$level.json" 2>/dev/null
  : >"$out/$level.steps"
  for shape in "${shapes[@]}"; do
    for solver in BM EE; do
      count=$(gdb -batch -x bench/step_counts.py -ex step-count --args "$build"/bench/voks_decode_instructions \
                "vector-$solver" gf256 $shape 2 2>/dev/null | awk '/^instructions/ { print $2 }')
      echo "$solver $shape ${count:-failed}" >>"$out/$level.steps"
    done
  done
  echo "$level: done"
done
python3 bench/levels_table.py "$out" "${levels[@]}"
