#!/usr/bin/env bash
# Codeword throughput per case, as a PNG bar chart, from the JSON output of
# voks_codec_bench. Usage, after building the bench preset:
#
#   build/bench/bench/voks_codec_bench --benchmark_repetitions=5 \
#     --benchmark_report_aggregates_only=true \
#     --benchmark_format=json --benchmark_out=codec.json
#   bench/plot_throughput.sh codec.json throughput.png
#
# One row per case (Berlekamp-Massey decoding of every grid case, then
# encoding of every code), named in words ("decode GF(256) (255, 223), 8
# errors + 16 erasures"), with one bar per contender: the vector path, the
# byte-wise pipeline (for encoding, the library's shift register, which
# encodes the fields below GF(2^8)) and libfec, in codewords per second on a
# logarithmic axis. With repetitions, the median
# is drawn where the JSON has aggregates, else the fastest repetition. Needs python3 and gnuplot (Debian: gnuplot-nox).
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 BENCHMARK.json OUTPUT.png" >&2
  exit 2
fi
json=$1
png=$2
data=$(mktemp)
trap 'rm -f "$data"' EXIT

python3 - "$json" >"$data" <<'PY'
import json, sys

runs = json.load(open(sys.argv[1]))["benchmarks"]
has_median = any(r.get("aggregate_name") == "median" for r in runs)
rates = {}  # (kind, case) -> {column: words per second}
order = []
for r in runs:
    if has_median and r.get("aggregate_name") != "median":
        continue
    if "items_per_second" not in r or r.get("error_occurred"):
        continue
    parts = r["run_name"].split("/")
    kind, who = parts[0], parts[1]
    if kind == "Decode":
        if who == "libfec":
            column, case = "libfec", parts[2:]
        else:
            if parts[2] != "BM":
                continue
            column, case = who, parts[3:]
    elif kind == "Encode":
        # The library encodes over GF(2^8) on the vector path, elsewhere with
        # the shift register.
        case = parts[2:]
        column = "libfec" if who == "libfec" else ("vector" if case[0] == "gf256" else "pipeline")
    else:
        continue
    fields = dict(p.split(":") for p in case[1:])
    label = "%s GF(%s) (%s, %s)" % ("decode" if kind == "Decode" else "encode", case[0][2:], fields["n"], fields["k"])
    if kind == "Decode":
        damage = []
        if fields["errors"] != "0":
            damage.append("%s error%s" % (fields["errors"], "" if fields["errors"] == "1" else "s"))
        if fields["erasures"] != "0":
            damage.append("%s erasures" % fields["erasures"])
        label += ", " + (" + ".join(damage) if damage else "clean")
    key = (kind, label)
    if key not in rates:
        rates[key] = {}
        order.append(key)
    rate = r["items_per_second"]
    rates[key][column] = rate if has_median else max(rate, rates[key].get(column, 0))

order.sort(key=lambda k: k[0] != "Decode")  # decoding first, in benchmark order
for key in order:
    row = rates[key]
    values = ["%.6g" % row[c] if c in row else "-" for c in ("vector", "pipeline", "libfec")]
    print('"%s" %s' % (key[1], " ".join(values)))
PY

statistic=$(grep -q '"aggregate_name": "median"' "$json" && echo median || echo fastest)
rows=$(wc -l <"$data")
# One row per case, top to bottom in benchmark order, its three bars side by
# side, the case's name written out on the left.
height=$((160 + 30 * rows))
gnuplot <<GP
set terminal pngcairo size 1400,${height} font "sans,11"
set output "${png}"
set title "Codewords per second (${statistic} of repetitions; longer is faster), Berlekamp-Massey decoding and encoding"
set datafile missing "-"
set logscale x
set format x "10^{%T}"
set xrange [1e3:1e8]
set xlabel "codewords per second"
set grid xtics
set yrange [${rows}:-1]
set ytics scale 0 font "sans,11"
set key outside bottom center horizontal maxrows 1 spacing 1.5
set bmargin 7
set style fill solid 0.9 border -1
bar(row, slot) = row - 0.3 + 0.2 * slot
plot "${data}" using (1e3):(bar(\$0, 0)):(1e3):2:(bar(\$0, 0) - 0.1):(bar(\$0, 0) + 0.1):ytic(1) \\
       with boxxyerror lc rgb "#8b1fc8" title "vector path", \\
     "" using (1e3):(bar(\$0, 1)):(1e3):3:(bar(\$0, 1) - 0.1):(bar(\$0, 1) + 0.1) \\
       with boxxyerror lc rgb "#1a9e77" title "byte-wise pipeline (encoding: shift register)", \\
     "" using (1e3):(bar(\$0, 2)):(1e3):4:(bar(\$0, 2) - 0.1):(bar(\$0, 2) + 0.1) \\
       with boxxyerror lc rgb "#56b4e9" title "libfec"
GP
echo "wrote ${png} (${rows} cases)"
