#!/usr/bin/env bash
# Codeword throughput per case, as a PNG bar chart, from the JSON output of
# voks_codec_bench. Usage, after building the bench preset:
#
#   build/bench/bench/voks_codec_bench --benchmark_repetitions=5 \
#     --benchmark_report_aggregates_only=true \
#     --benchmark_format=json --benchmark_out=codec.json
#   bench/plot_throughput.sh codec.json throughput.png
#
# One group of bars per case (Berlekamp-Massey decoding of every grid case,
# then encoding of every code), one bar per contender: the vector path, the
# byte-wise pipeline (for encoding, the library's shift register, which
# encodes the fields below GF(2^8)) and libfec, in
# codewords per second on a logarithmic axis. With repetitions, the median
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
    label = "%s %s (%s,%s)" % ("dec" if kind == "Decode" else "enc", case[0], fields["n"], fields["k"])
    if kind == "Decode":
        label += " %se" % fields["errors"]
        if fields["erasures"] != "0":
            label += "+%sx" % fields["erasures"]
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
width=$((400 + 34 * rows)); [ "$width" -ge 1000 ] || width=1000
gnuplot <<GP
set terminal pngcairo size ${width},900 font "sans,10"
set output "${png}"
set title "Codewords per second (${statistic} of repetitions), Berlekamp-Massey decoding and encoding"
set style data histogram
set style histogram clustered gap 1
set style fill solid 0.9 border -1
set boxwidth 0.9
set datafile missing "-"
set logscale y
set format y "10^{%T}"
set ylabel "codewords per second"
set grid ytics
set xtics rotate by -60 left nomirror
set key top right
set bmargin 12
plot "${data}" using 2:xtic(1) title "vector path", \
     "" using 3 title "byte-wise pipeline (encoding: shift register)", \
     "" using 4 title "libfec"
GP
echo "wrote ${png} (${rows} cases)"
