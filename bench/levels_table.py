#!/usr/bin/env python3
"""The table of bench/levels.sh: for each case, at each level, voks's time,
libfec's time in the same run and their ratio, and the vector decoder's
instructions per call at that level.

    python3 bench/levels_table.py build/levels ssse3 avx2 gfni avx512
"""
import json
import re
import sys

CASES = [
    ("(255, 223) clean", "BM", "255 223 0 0"),
    ("(255, 223) 1 error", "BM", "255 223 1 0"),
    ("(255, 223) 8 errors", "BM", "255 223 8 0"),
    ("(255, 223) 16 errors", "BM", "255 223 16 0"),
    ("(255, 223) 32 erasures", "BM", "255 223 0 32"),
    ("(255, 223) 8 errors + 16 erasures", "BM", "255 223 8 16"),
    ("(204, 188) clean", "BM", "204 188 0 0"),
    ("(204, 188) 8 errors", "BM", "204 188 8 0"),
    ("(255, 223) 16 errors", "EE", "255 223 16 0"),
    ("(204, 188) 8 errors", "EE", "204 188 8 0"),
]


def medians(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    return {r["run_name"]: r["real_time"] for r in runs if r.get("aggregate_name") == "median"}


def steps(path):
    counts = {}
    with open(path) as f:
        for line in f:
            solver, *shape, count = line.split()
            counts[(solver, " ".join(shape))] = count
    return counts


def decode_name(who, shape):
    n, k, errors, erasures = shape.split()
    return f"Decode/{who}/gf256/n:{n}/k:{k}/errors:{errors}/erasures:{erasures}"


def main():
    folder, levels = sys.argv[1], sys.argv[2:]
    times = {level: medians(f"{folder}/{level}.json") for level in levels}
    counts = {level: steps(f"{folder}/{level}.steps") for level in levels}
    print("| Case | " + " | ".join(levels) + " |")
    print("|---|" + "---|" * len(levels))
    for label, solver, shape in CASES:
        cells = []
        for level in levels:
            voks = times[level].get(decode_name(f"vector/{solver}", shape))
            fec = times[level].get(decode_name("libfec", shape))
            if voks is None or fec is None:
                cells.append("-")
                continue
            cells.append(f"{voks:.0f} ns, **{fec / voks:.0f}x**, {counts[level].get((solver, shape), '-')}")
        print(f"| {label} {solver} | " + " | ".join(cells) + " |")
    cells = []
    for level in levels:
        voks = times[level].get("Encode/voks/gf256/n:255/k:223")
        fec = times[level].get("Encode/libfec/gf256/n:255/k:223")
        cells.append("-" if voks is None or fec is None else f"{voks:.0f} ns, **{fec / voks:.0f}x**")
    print("| (255, 223) encoding | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
