#!/usr/bin/python3
"""Draws the benchmark ratios as a dot plot with matplotlib, SVG or PNG by
the output's extension.

    bench/chart.py RATIOS.tsv OUT.svg "CAPTION" [--omit SECTION]... [--omit-containing TEXT]...
                   [--include SECTION=REGEX]...

RATIOS.tsv is what bench/php/chart_data.php writes; the sections named with
--omit, or whose names contain a --omit-containing text, are left out, but
for the cases of an --include SECTION whose label matches REGEX. One panel
per PHP version, side by side; in each, one row per case with two markers,
without opcache (filled circle) and with it (hollow diamond, the tracing JIT
on PHP 8), at the median ratio of vesk's time to the time of what it is
compared with (PHP's own way of doing the same job, or for the classes of
other languages MT19937's same method), and a line from the lowest to the
highest round. The x axis is logarithmic; left of 1 vesk is faster.
"""
import argparse
import csv
import math
import re
import sys

import matplotlib

matplotlib.use("agg")
import matplotlib.pyplot as plt  # noqa: E402
from matplotlib.lines import Line2D  # noqa: E402
from matplotlib.ticker import FixedLocator, FuncFormatter, NullLocator  # noqa: E402

TITLE = "vesk's time relative to PHP's own functions for the same job, and to MT19937's"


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
    parser = argparse.ArgumentParser(description="Draws the benchmark ratios as a dot plot.")
    parser.add_argument("tsv")
    parser.add_argument("out")
    parser.add_argument("caption")
    parser.add_argument("--omit", action="append", default=[], metavar="SECTION")
    parser.add_argument("--omit-containing", action="append", default=[], metavar="TEXT")
    parser.add_argument("--include", action="append", default=[], metavar="SECTION=REGEX")
    args = parser.parse_args()
    runs, rows = load(args.tsv)
    included = [tuple(arg.split("=", 1)) for arg in args.include]

    def drawn(row):
        if any(row["section"] == section and re.search(regex, row["label"]) for section, regex in included):
            return True
        return row["section"] not in args.omit and not any(text in row["section"] for text in args.omit_containing)

    rows = [r for r in rows if drawn(r)]
    if not rows:
        sys.exit("bench/chart.py: no cases to draw")

    # Runs are named "PHP 8.2" or "PHP 8.2, opcache[, ... JIT]": a panel per
    # version, a series per mode.
    versions = []
    for name in runs:
        v = name.split(",")[0]
        if v not in versions:
            versions.append(v)
    series = {v: [(i, "," in name) for i, name in enumerate(runs) if name.split(",")[0] == v] for v in versions}

    # Rows from the top: a heading per section, then its cases.
    ticks, labels, bold = [], [], []
    y = 0.0
    placed = []
    section = None
    for row in rows:
        if row["section"] != section:
            section = row["section"]
            y -= 0.6 if ticks else 0.0
            ticks.append(y)
            labels.append(section)
            bold.append(True)
            y -= 1.0
        ticks.append(y)
        labels.append(f"{row['label']}  vs  {row['anchor']}")
        bold.append(False)
        placed.append((y, row))
        y -= 1.0

    # The range covers every median; a round's line beyond it is cut at the edge.
    medians = [c[0] for _, r in placed for c in r["cells"] if c]
    lo = min([0.5] + [m * 0.8 for m in medians])
    hi = max([2.0] + [m * 1.3 for m in medians])

    plt.rcParams.update({"font.family": "DejaVu Sans", "font.size": 9, "svg.fonttype": "none",
                         "svg.hashsalt": "vesk-bench"})
    height = 1.9 + 0.25 * len(ticks)
    fig, axes = plt.subplots(1, len(versions), sharey=True, figsize=(4.2 + 2.55 * len(versions), height),
                             squeeze=False)
    axes = axes[0]
    decades = range(math.floor(math.log10(lo)), math.ceil(math.log10(hi)) + 1)
    grid = sorted({round(m * 10.0 ** e, 12) for e in decades for m in (1.0, 2.0, 5.0)})
    grid = [x for x in grid if lo <= x <= hi]
    mode_style = {False: ("o", "#1f5fa8", "#1f5fa8"), True: ("D", "#c0392b", "white")}
    for ax, version in zip(axes, versions):
        for ty, b in zip(ticks, bold):
            if not b:
                ax.axhspan(ty - 0.5, ty + 0.5, color="#f2f2f2" if round(-ty) % 2 else "white", zorder=0, lw=0)
        ax.axvline(1.0, color="#333333", lw=1.1, zorder=1)
        for ty, row in placed:
            for k, (i, opcache) in enumerate(series[version]):
                cell = row["cells"][i]
                if not cell:
                    continue
                ratio, low, high = cell
                marker, colour, face = mode_style[opcache]
                yy = ty + (0.17 if not opcache else -0.17)
                ax.plot([max(low, lo), min(high, hi)], [yy, yy], color=colour, lw=0.9, alpha=0.55, zorder=2, solid_capstyle="butt")
                ax.plot([ratio], [yy], marker=marker, ms=4.4, color=colour, mfc=face, mew=1.1, zorder=3, ls="none")
        ax.set_xscale("log")
        ax.set_xlim(lo, hi)
        ax.set_ylim(ticks[-1] - 0.7, ticks[0] + 0.7)
        ax.xaxis.set_major_locator(FixedLocator(grid))
        ax.xaxis.set_minor_locator(NullLocator())
        ax.xaxis.set_major_formatter(FuncFormatter(lambda x, _: f"{x:g}×"))
        ax.grid(axis="x", color="#dddddd", lw=0.6, zorder=0)
        ax.tick_params(axis="x", labeltop=True, top=True, labelsize=7.5)
        ax.tick_params(axis="y", length=0)
        for side in ("top", "right", "left"):
            ax.spines[side].set_visible(False)
        ax.set_title(version, fontsize=10, fontweight="bold", pad=30)
        # Which side is which, just under the panel's title.
        ax.annotate("← vesk faster", xy=(1.0, 1.0), xycoords=("data", "axes fraction"), xytext=(-4, 17),
                    textcoords="offset points", ha="right", va="bottom", fontsize=8.5, color="#1a7f37",
                    fontweight="bold")
        ax.annotate("vesk slower →", xy=(1.0, 1.0), xycoords=("data", "axes fraction"), xytext=(4, 17),
                    textcoords="offset points", ha="left", va="bottom", fontsize=8.5, color="#888888")
    axes[0].set_yticks(ticks)
    axes[0].set_yticklabels(labels)
    for tick, b in zip(axes[0].get_yticklabels(), bold):
        if b:
            tick.set_fontweight("bold")

    handles = [
        Line2D([], [], marker="o", color=mode_style[False][1], mfc=mode_style[False][2], ls="none", ms=5,
               label="without opcache"),
        Line2D([], [], marker="D", color=mode_style[True][1], mfc=mode_style[True][2], mew=1.1, ls="none", ms=5,
               label="with opcache (and its tracing JIT on PHP 8)"),
        Line2D([], [], color="#888888", lw=0.9, label="fastest to slowest round"),
    ]
    fig.suptitle(TITLE, x=0.5, y=1.0, va="top", fontsize=13, fontweight="bold")
    fig.legend(handles=handles, loc="upper center", ncol=3, frameon=False, bbox_to_anchor=(0.5, 1.0 - 0.42 / height))
    fig.text(0.5, 0.0, "Each marker: the median over the rounds of vesk's time ÷ the time of what it is compared with "
             "(PHP's own functions; MT19937 for the classes of other languages), log scale.\n" + args.caption,
             ha="center", va="bottom", fontsize=8, color="#555555")
    fig.subplots_adjust(left=0.31, right=0.99, top=1.0 - 1.45 / height, bottom=0.75 / height, wspace=0.08)
    fig.savefig(args.out, metadata={"Date": None} if args.out.endswith(".svg") else None, dpi=110,
                bbox_inches="tight", pad_inches=0.15)


if __name__ == "__main__":
    main()
