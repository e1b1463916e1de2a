#!/usr/bin/python3
"""The expected tables of VESK\\PythonRandom and VESK\\NumPyRandomState, from the
real runtimes: CPython's random.Random and NumPy's legacy RandomState.

    tests/tools/python_tables.py OUT_DIR

writes python_random.table and numpy_random_state.table into OUT_DIR
(tests/tools/python-tables.sh runs it with Debian's python3 and python3-numpy
and compares with the committed tables). Each table is a script of lines,
run in order on one object per "seed" line (tests/lib/tables.inc reads them):

    seed int N | seed bytes HEX[*COUNT]   a new object (bytes: HEX, COUNT times)
    seed int N refused: MESSAGE           the runtime refuses the seed
    next N: V...          N calls of next()
    next64 N: V...        N calls of next64()
    nextFloat N: K...     N calls of nextFloat(), each as K = value * 2^53
    range MIN MAX N: V... N calls of range(MIN, MAX)
    shuffle N: V,...      shuffle() of the list 1 ... N
    strShuffle HEX: HEX   strShuffle() of the bytes
    jump N                jump(N)
    digest N: MD5         md5 of N values of next(), joined by ","
"""
import hashlib
import os
import random
import sys
import warnings

import numpy as np

INT_MIN = -2**63
INT_MAX = 2**63 - 1

PYTHON_INT_SEEDS = [0, 1, -1, INT_MIN, INT_MAX, 42, 2**32 - 1, 2**32, -2**32, 7046029254386353131,
                    -5968170583240829201]
PYTHON_BYTES_SEEDS = [
    ('', 1), ('vesk'.encode().hex(), 1), ('ünïcødé ✓'.encode().hex(), 1),
    ('9f1c03e4b87a22d51e6f40c39a0b7d6e85f2c1aa04937be8d6105f2e9c47b3a1d8e2', 1),
    ('000000000000616263', 1), ('ffffff', 1), ('00ff', 1300),
]
NUMPY_SEEDS = [0, 1, 42, 2**31, 2**32 - 1, 123456789, 3141592653]
NUMPY_REFUSED = [-1, 2**32, INT_MIN, INT_MAX]

COMMON_RANGES = [
    (0, 9), (1, 6), (-1000, 1000), (0, 2**32 - 1), (0, 2**32), (-5, -5), (INT_MIN, -1), (0, 2**40),
    (INT_MIN, INT_MAX), (-2**31, 2**31 - 1), (0, 2**31), (0, 2**53),
]


def edge_ranges():
    """Spans of 2^k - 1, 2^k and 2^k + 1 values, one value, and the ends."""
    ranges = [(5, 5), (INT_MIN, INT_MIN), (INT_MAX, INT_MAX)]
    for k in range(1, 65):
        for n in (2**k - 1, 2**k, 2**k + 1):
            if n < 2 or n > 2**64:
                continue
            low = 0 if n - 1 <= INT_MAX else INT_MIN
            if k % 3 == 1 and n - 1 <= INT_MAX:
                low = -(n // 2)  # negative minimums too
            ranges.append((low, low + n - 1))
    return ranges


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


def float_line(values):
    keys = []
    for x in values:
        k = int(x * 2**53)
        assert 0 <= x < 1 and k == x * 2**53, x
        keys.append(str(k))
    return ' '.join(keys)


def script(side, ranges, jumps):
    """The lines of one seed: every method, in this order."""
    lines = []

    def calls(what, n, f, join=' '):
        lines.append(f'{what} {n}: ' + join.join(str(f()) for _ in range(n)))

    calls('next', 5, side.next)
    calls('next64', 4, side.next64)
    lines.append('nextFloat 4: ' + float_line(side.next_float() for _ in range(4)))
    for low, high in ranges:
        calls(f'range {low} {high}', 3, lambda: side.range(low, high))
    for n in (12, 2, 1):
        values = list(range(1, n + 1))
        side.shuffle(values)
        lines.append(f'shuffle {n}: ' + ','.join(map(str, values)))
    for text in (b'abcdefghijklmnopqrstuvwxyz', b'\x00\x01\x7f\x80\x81\xfe\xff\xc3\xa9AZ'):
        values = list(text)
        side.shuffle(values)
        lines.append(f'strShuffle {text.hex()}: {bytes(values).hex()}')
    for n in jumps:
        side.jump(n)
        lines.append(f'jump {n}')
        calls('next', 2, side.next)
    values = ','.join(str(side.next()) for _ in range(700))
    lines.append(f'digest 700: {hashlib.md5(values.encode()).hexdigest()}')
    return lines


def python_table():
    lines = ['# VESK\\PythonRandom: CPython %s random.Random(seed)' % sys.version.split()[0]]
    edges = edge_ranges()
    seeds = [('int', s, s) for s in PYTHON_INT_SEEDS]
    seeds += [('bytes', f'{h}*{n}' if n > 1 else h, bytes.fromhex(h) * n) for h, n in PYTHON_BYTES_SEEDS]
    for i, (kind, text, seed) in enumerate(seeds):
        lines.append(f'seed {kind} {text}')
        ranges = COMMON_RANGES + (edges if text in ('0', '42', str(INT_MIN), 'vesk'.encode().hex()) else [])
        jumps = [0, 1, 623, 624, 1000] + ([6000000] if i == 5 else [])
        lines += script(PythonSide(seed), ranges, jumps)
    return lines


def numpy_table():
    lines = ['# VESK\\NumPyRandomState: NumPy %s RandomState(seed)' % np.__version__]
    edges = edge_ranges()
    for i, seed in enumerate(NUMPY_SEEDS):
        lines.append(f'seed int {seed}')
        ranges = COMMON_RANGES + (edges if seed in (0, 42, 2**32 - 1) else [])
        jumps = [0, 1, 623, 624, 1000] + ([6000000] if i == 2 else [])
        lines += script(NumPySide(seed), ranges, jumps)
    for seed in NUMPY_REFUSED:
        try:
            np.random.RandomState(seed)
        except ValueError as e:
            lines.append(f'seed int {seed} refused: ValueError: {e}')
        else:
            raise AssertionError(f'NumPy took the seed {seed}')
    return lines


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    warnings.simplefilter('error')  # a deprecated call would change the judge
    for name, lines in (('python_random.table', python_table()), ('numpy_random_state.table', numpy_table())):
        with open(os.path.join(sys.argv[1], name), 'w') as f:
            f.write('\n'.join(lines) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main())
