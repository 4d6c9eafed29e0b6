#!/usr/bin/env python3
"""Markdown tables of bench/README.md from one set of benchmark results.

Usage, after building the bench preset:

  build/bench/bench/voks_codec_bench --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=json > codec.json
  bash bench/callgrind_counts.sh > callgrind.txt
  bash bench/step_counts.sh > steps.txt
  python3 bench/make_tables.py codec.json callgrind.txt steps.txt

Prints the decoding, encoding and grid tables, each under its "## " heading.
Times are the median over the repetitions where the JSON has aggregates,
and otherwise the fastest repetition (on a loaded machine the least
disturbed one; run with --benchmark_repetitions=N alone for that).
Instruction counts of the vector decoder come from the stepped counts (the
real CPU level) where steps.txt has the case, and from callgrind otherwise,
marked with "*"; every other count is callgrind's.
Whatever is missing prints "-".
"""
import json
import sys

SCALE_TO_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}

# Codes of the grid, in the order of the tables: (255, 223) first, then the
# other parity counts at n = 255, then the shorter codes.
GF256_GRID = [(255, 223), (255, 253), (255, 251), (255, 247), (255, 239),
              (255, 191), (255, 127), (32, 16), (64, 48), (128, 112)]
GF64_GRID = [(63, 61), (63, 59), (63, 55), (63, 47), (63, 31), (32, 16)]
# (n, k, errors, erasures) of the decoding table.
DECODE_CASES = [(255, 223, 0, 0), (255, 223, 1, 0), (255, 223, 8, 0), (255, 223, 16, 0),
                (255, 223, 0, 32), (255, 223, 8, 16), (204, 188, 0, 0), (204, 188, 8, 0)]
ENCODE_CODES = ([("gf256", 255, 223), ("gf256", 204, 188)]
                + [("gf256", n, k) for n, k in GF256_GRID[1:]]
                + [("gf64", n, k) for n, k in GF64_GRID])


def load_times(path):
    """{(kind, contender, field, n, k, errors, erasures): (ns, bytes/s or None)}.

    The contender is "vector-BM", "pipeline-EE", "libfec", "voks" and so on.
    """
    times, from_median = {}, set()
    for r in json.load(open(path))["benchmarks"]:
        if r.get("error_occurred"):
            continue
        median = r.get("run_type") == "aggregate"
        if median and r.get("aggregate_name") != "median":
            continue
        parts = r["run_name"].split("/")
        kind, who = parts[0], parts[1]
        rest = [p for p in parts[2:] if ":" not in p]  # solver, field
        args = dict(p.split(":", 1) for p in parts[2:] if ":" in p)
        if kind == "Decode" and who != "libfec":
            who += "-" + rest.pop(0)
        if not rest or "n" not in args or "k" not in args:
            continue
        key = (kind, who, rest[0], int(args["n"]), int(args["k"]),
               int(args.get("errors", 0)), int(args.get("erasures", 0)))
        if key in from_median and not median:
            continue
        if median:
            from_median.add(key)
        ns = r["real_time"] * SCALE_TO_NS[r.get("time_unit", "ns")]
        if not median and key in times and times[key][0] <= ns:
            continue  # repetitions without aggregates: the fastest one
        times[key] = (ns, r.get("bytes_per_second"))
    return times


def load_counts(path):
    """{(row label, column): count or None} of a callgrind_counts.sh or
    step_counts.sh listing; a header line names the columns below it."""
    counts, columns = {}, []
    for line in open(path):
        tokens = line.split()
        if not tokens:
            continue
        if not any(t[0].isdigit() or t in ("-", "failed") for t in tokens[1:]):
            columns = tokens[1:]
            continue
        if not columns or len(tokens) <= len(columns):
            continue
        label = " ".join(tokens[:-len(columns)])
        for column, value in zip(columns, tokens[-len(columns):]):
            counts[(label, column)] = int(value) if value.isdigit() else None
    return counts


def fmt_ns(entry):
    """Time alone: three significant digits below 100 ns, whole ns above."""
    if entry is None:
        return "-"
    ns = entry[0]
    return ("%.3g ns" if ns < 100 else "%.0f ns") % ns


def fmt_rate(entry):
    """Time, then throughput in MB/s where the run reported bytes."""
    if entry is None:
        return "-"
    rate = entry[1]
    return fmt_ns(entry) + (" (%.0f MB/s)" % (rate / 1e6) if rate else "")


def ratio(slow, fast, digits=1):
    if slow is None or fast is None:
        return "-"
    return "**%.*fx**" % (digits, slow[0] / fast[0])


def plain_ratio(a, b):
    return "-" if a is None or b is None else "%.2f" % (a[0] / b[0])


def slash(values):
    return " / ".join("-" if v is None else str(v) for v in values)


def table(heading, header, rows):
    print("## " + heading + "\n")
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for row in rows:
        print("| " + " | ".join(row) + " |")
    print()


def case_name(errors, erasures):
    parts = []
    if errors:
        parts.append("%d error%s" % (errors, "" if errors == 1 else "s"))
    if erasures:
        parts.append("%d erasure%s" % (erasures, "" if erasures == 1 else "s"))
    return " + ".join(parts) or "clean"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: %s CODEC.json CALLGRIND.txt STEPS.txt" % sys.argv[0])
    times = load_times(sys.argv[1])
    callgrind = load_counts(sys.argv[2])
    steps = load_counts(sys.argv[3])
    fell_back = False

    def count(labels, column):
        """The first count found under one of the labels; the vector path
        prefers the stepped counts."""
        nonlocal fell_back
        if column.startswith("vector"):
            for label in labels:
                if steps.get((label, column)) is not None:
                    return steps[(label, column)]
        for label in labels:
            if callgrind.get((label, column)) is not None:
                if column.startswith("vector"):
                    fell_back = True
                    return "%d*" % callgrind[(label, column)]
                return callgrind[(label, column)]
        return None

    instructions = "instructions (vector: stepped at the CPU's level; others: callgrind)"

    rows = []
    for n, k, e, r in DECODE_CASES:
        t = {c: times.get(("Decode", c, "gf256", n, k, e, r))
             for c in ("vector-BM", "vector-EE", "pipeline-BM", "pipeline-EE", "libfec")}
        labels = ["decode gf256 (%d, %d) %d err %d era" % (n, k, e, r)]
        if r == 0:
            labels.append("decode gf256 (%d, %d) %d err" % (n, k, e))
        rows.append(["(%d, %d) %s" % (n, k, case_name(e, r)),
                     fmt_rate(t["vector-BM"]), fmt_ns(t["vector-EE"]),
                     fmt_ns(t["pipeline-BM"]),
                     fmt_ns(t["pipeline-EE"]), fmt_rate(t["libfec"]),
                     ratio(t["libfec"], t["vector-BM"]), plain_ratio(t["vector-EE"], t["vector-BM"]),
                     slash(count(labels, c) for c in ("vector-BM", "vector-EE", "pipeline-BM", "libfec"))])
    table("Decoding (255, 223) and (204, 188)",
          ["Case", "vector BM", "vector EE", "pipeline BM", "pipeline EE", "libfec",
           "libfec / vector BM", "vector EE / BM", instructions + ": vector BM / EE / pipeline BM / libfec"],
          rows)

    rows = []
    for field, n, k in ENCODE_CODES:
        voks = times.get(("Encode", "voks", field, n, k, 0, 0))
        libfec = times.get(("Encode", "libfec", field, n, k, 0, 0))
        label = ["encode %s (%d, %d)" % (field, n, k)]
        rows.append(["GF(%s) (%d, %d)" % (field[2:], n, k), fmt_ns(voks),
                     fmt_ns(libfec), ratio(libfec, voks),
                     slash([count(label, "voks"), count(label, "libfec")])])
    table("Encoding", ["Code", "voks", "libfec", "libfec / voks", "instructions (callgrind): voks / libfec"],
          rows)

    rows = []
    for field, grid in (("gf256", GF256_GRID), ("gf64", GF64_GRID)):
        for n, k in grid:
            for e in (0, (n - k) // 2):
                t = {c: times.get(("Decode", c, field, n, k, e, 0))
                     for c in ("vector-BM", "pipeline-BM", "libfec")}
                labels = ["decode %s (%d, %d) %d err" % (field, n, k, e),
                          "decode %s (%d, %d) %d err 0 era" % (field, n, k, e)]
                rows.append(["GF(%s) (%d, %d) %s" % (field[2:], n, k, case_name(e, 0)),
                             *(fmt_ns(t[c]) for c in ("vector-BM", "pipeline-BM", "libfec")),
                             ratio(t["libfec"], t["vector-BM"]), ratio(t["libfec"], t["pipeline-BM"], 2),
                             slash(count(labels, c) for c in ("vector-BM", "pipeline-BM", "libfec"))])
    table("Every code of the grid",
          ["Case", "vector BM", "pipeline BM", "libfec", "libfec / vector", "libfec / pipeline",
           instructions + ": vector / pipeline / libfec"], rows)

    if fell_back:
        print("\\* counted by callgrind: the steps file has no count of this case.")


if __name__ == "__main__":
    main()
