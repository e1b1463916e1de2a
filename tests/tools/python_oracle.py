#!/usr/bin/python3
"""The expected table of VESK\\PythonRandom, from the real runtime: CPython's
random.Random.

    tests/tools/python_oracle.py > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3). A
text seed is the str, a hex: seed the bytes.
"""
import json
import random
import sys
import warnings

from table_format import INT_MAX, INT_MIN, interface_lines, jumps_of, ranges_of, write

INT_SEEDS = [0, 1, -1, INT_MIN, INT_MAX, 42, 2**32 - 1, 2**32, -2**32, 7046029254386353131, -5968170583240829201]
TEXT_SEEDS = ['', 'vesk', 'ünïcødé ✓']
EDGE_SEEDS = [0, 42, INT_MIN, 'vesk']  # which also draw over edge_ranges()
BYTES_SEEDS = [
    ('9f1c03e4b87a22d51e6f40c39a0b7d6e85f2c1aa04937be8d6105f2e9c47b3a1d8e2', 1),
    ('000000000000616263', 1), ('ffffff', 1), ('00ff', 1300),
]


class PythonSide:
    """VESK\\PythonRandom's methods in CPython's terms."""

    def __init__(self, seed):
        self.r = random.Random(seed)

    def next(self):
        return self.r.getrandbits(31)

    def next64(self):
        return self.r.getrandbits(63)

    def next_float(self):
        return self.r.random()

    def range(self, low, high):
        return self.r.randint(low, high)

    def shuffle(self, values):
        self.r.shuffle(values)

    def jump(self, n):
        if n:
            self.r.getrandbits(32 * n)


def table():
    lines = ['# VESK\\PythonRandom: random.Random(seed) of CPython %d.%d' % sys.version_info[:2]]
    seeds = [(str(s), s) for s in INT_SEEDS]
    seeds += [(json.dumps(s, ensure_ascii=False), s) for s in TEXT_SEEDS]
    seeds += [(f'hex:{h}*{n}' if n > 1 else f'hex:{h}', bytes.fromhex(h) * n) for h, n in BYTES_SEEDS]
    for text, seed in seeds:
        lines += interface_lines(text, lambda: PythonSide(seed), ranges_of(seed, EDGE_SEEDS), jumps_of(seed))
    return lines


def main():
    if len(sys.argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    warnings.simplefilter('error')  # a deprecated call would change the judge
    write(table())
    return 0


if __name__ == '__main__':
    sys.exit(main())
