#!/usr/bin/python3
"""The expected table of VESK\\NumPyRandomState, from the real runtime: NumPy's
legacy RandomState.

    tests/tools/numpy_oracle.py > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3 and
python3-numpy).
"""
import sys
import warnings

import numpy as np

from table_format import INT_MAX, INT_MIN, interface_lines, jumps_of, ranges_of, write

SEEDS = [0, 1, 42, 2**31, 2**32 - 1, 123456789, 3141592653]
EDGE_SEEDS = [0, 42, 2**32 - 1]
REFUSED = [-1, 2**32, INT_MIN, INT_MAX]


class NumPySide:
    """VESK\\NumPyRandomState's methods in NumPy's terms."""

    def __init__(self, seed):
        self.r = np.random.RandomState(seed)

    def next(self):
        return int(self.r.randint(0, 2**31))

    def next64(self):
        return int(self.r.tomaxint())

    def next_float(self):
        return float(self.r.random_sample())

    def range(self, low, high):
        return int(self.r.randint(low, high + 1, dtype=np.int64))

    def shuffle(self, values):
        self.r.shuffle(values)

    def jump(self, n):
        if n:
            self.r.randint(0, 2**32, size=n, dtype=np.int64)


def table():
    lines = ['# VESK\\NumPyRandomState: RandomState(seed) of NumPy %s' % '.'.join(np.__version__.split('.')[:2])]
    for seed in SEEDS:
        lines += interface_lines(str(seed), lambda: NumPySide(seed), ranges_of(seed, EDGE_SEEDS), jumps_of(seed))
    for seed in REFUSED:
        try:
            np.random.RandomState(seed)
        except ValueError as e:
            lines.append(f'{seed}\trefused\tValueError: {e}')
        else:
            raise AssertionError(f'NumPy took the seed {seed}')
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
