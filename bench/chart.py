#!/usr/bin/python3
"""Draws the benchmark ratios as an SVG dot plot with matplotlib.

    bench/chart.py RATIOS.tsv OUT.svg "CAPTION" [--omit SECTION]...

RATIOS.tsv is what bench/php/chart_data.php writes; the sections named with
--omit are left out. One row per case, one
marker per engine and mode at the median ratio vesk / anchor, a line over the
lowest to the highest round; colour is the PHP version, a hollow marker the
run with opcache. The x axis is logarithmic, and 1.0 (as fast as the anchor)
is marked.
"""
import argparse
import csv
import math
import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.lines import Line2D  # noqa: E402
from matplotlib.ticker import FixedLocator, FuncFormatter, NullLocator  # noqa: E402


def load(path):
    with open(path, newline="", encoding="utf-8") as f:
        table = list(csv.reader(f, delimiter="\t"))
    runs = table[0][3:]
    rows = []
    for line in table[1:]:
        cells = []
        for cell in line[3:]:
            cells.append(None if cell == "-" else tuple(float(x) for x in cell.split()))
        rows.append({"section": line[0], "label": line[1], "anchor": line[2], "cells": cells})
    return runs, rows


def main():
    parser = argparse.ArgumentParser(description="Draws the benchmark ratios as an SVG dot plot.")
    parser.add_argument("tsv")
    parser.add_argument("out")
    parser.add_argument("caption")
    parser.add_argument("--omit", action="append", default=[], metavar="SECTION")
    args = parser.parse_args()
    caption, out = args.caption, args.out
    runs, rows = load(args.tsv)
    rows = [r for r in rows if r["section"] not in args.omit]
    if not rows:
        sys.exit("bench/chart.py: no cases to draw")

    # Colour per PHP version, filled without opcache and hollow with it.
    versions = []
    for name in runs:
        v = name.split(",")[0]
        if v not in versions:
            versions.append(v)
    palette = plt.get_cmap("tab10").colors
    style = []
    for name in runs:
        colour = palette[versions.index(name.split(",")[0]) % len(palette)]
        style.append((colour, "," in name))

    # Rows from the top: a heading per section, then its cases.
    ticks, labels, bold = [], [], []
    y = 0.0
    placed = []
    section = None
    for row in rows:
        if row["section"] != section:
            section = row["section"]
            y -= 1.0 if ticks else 0.0
            ticks.append(y)
            labels.append(section)
            bold.append(True)
            y -= 1.0
        ticks.append(y)
        labels.append(f"{row['label']}  vs  {row['anchor']}")
        bold.append(False)
        placed.append((y, row))
        y -= 1.0

    n = len(runs)
    spread = 0.72
    offsets = [spread * (0.5 - (i + 0.5) / n) for i in range(n)]
    medians = [c[0] for _, r in placed for c in r["cells"] if c]
    lo = min([0.05] + [m * 0.8 for m in medians])
    hi = max([2.0] + [m * 1.25 for m in medians])

    plt.rcParams.update({"font.family": "DejaVu Sans", "font.size": 9, "svg.fonttype": "none",
                         "svg.hashsalt": "vesk-bench"})
    fig, ax = plt.subplots(figsize=(10.5, 1.6 + 0.26 * len(ticks)))
    for ty, b in zip(ticks, bold):
        if not b:
            ax.axhspan(ty - 0.5, ty + 0.5, color="#f3f3f3" if round(-ty) % 2 else "white", zorder=0, lw=0)
    ax.axvline(1.0, color="#333333", lw=1.2, zorder=1)
    for ty, row in placed:
        for i, cell in enumerate(row["cells"]):
            if not cell:
                continue
            ratio, low, high = cell
            colour, hollow = style[i]
            yy = ty + offsets[i]
            ax.plot([max(low, lo), min(high, hi)], [yy, yy], color=colour, lw=0.8, alpha=0.6, zorder=2,
                    solid_capstyle="butt")
            ax.plot([ratio], [yy], marker="D" if hollow else "o", ms=4.2, color=colour,
                    mfc="white" if hollow else colour, mew=1.1, zorder=3, ls="none")

    ax.set_xscale("log")
    ax.set_xlim(lo, hi)
    ax.set_ylim(ticks[-1] - 0.7, ticks[0] + 0.7)
    # Gridlines at 1, 2 and 5 of each decade (and 0.3, 0.7, 1.5 near 1.0) over a
    # few decades, at the decades alone over more.
    decades = range(math.floor(math.log10(lo)), math.ceil(math.log10(hi)) + 1)
    steps = (1.0, 2.0, 5.0) if len(decades) <= 4 else (1.0,)
    grid = sorted({round(m * 10.0 ** e, 12) for e in decades for m in steps} | {0.3, 0.7, 1.0, 1.5})
    grid = [x for x in grid if lo <= x <= hi]
    ax.xaxis.set_major_locator(FixedLocator(grid))
    ax.xaxis.set_minor_locator(NullLocator())
    ax.xaxis.set_major_formatter(FuncFormatter(lambda x, _: f"{x:g}×"))
    ax.grid(axis="x", color="#dddddd", lw=0.6, zorder=0)
    ax.tick_params(axis="x", labeltop=True, top=True)
    ax.set_yticks(ticks)
    ax.set_yticklabels(labels)
    for tick, b in zip(ax.get_yticklabels(), bold):
        if b:
            tick.set_fontweight("bold")
    ax.tick_params(axis="y", length=0)
    for side in ("top", "right", "left"):
        ax.spines[side].set_visible(False)
    ax.set_xlabel("vesk's time / the anchor's time (log scale): left of 1.0 vesk is faster")

    handles = [Line2D([], [], marker="D" if h else "o", color=c, mfc="white" if h else c, mew=1.1, ls="none",
                      ms=5, label=name.replace(", tracing JIT", " + JIT")) for name, (c, h) in zip(runs, style)]
    handles.append(Line2D([], [], color="#888888", lw=0.8, label="lowest to highest round"))
    fig.legend(handles=handles, loc="upper center", ncol=len(versions) + 1, frameon=False,
               bbox_to_anchor=(0.5, 1.0))
    fig.suptitle(caption, y=0.0, va="bottom", fontsize=8, color="#555555")
    rows_in = 0.26 * len(ticks)
    top = 1.0 - 0.95 / (1.6 + rows_in)
    fig.subplots_adjust(left=0.36, right=0.98, top=top, bottom=0.55 / (1.6 + rows_in))
    fig.savefig(out, metadata={"Date": None}, bbox_inches="tight", pad_inches=0.15)


if __name__ == "__main__":
    main()
