#!/usr/bin/python3
"""The expected tables of VESK\\PythonRandom and VESK\\NumPyRandomState, from the
real runtimes: CPython's random.Random and NumPy's legacy RandomState.

    tests/tools/python_oracle.py random|numpy > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3 and
python3-numpy). A text seed is the str, a hex: seed the bytes.
"""
import hashlib
import json
import random
import struct
import sys
import warnings

import numpy as np

INT_MIN = -2**63
INT_MAX = 2**63 - 1

PYTHON_INT_SEEDS = [0, 1, -1, INT_MIN, INT_MAX, 42, 2**32 - 1, 2**32, -2**32, 7046029254386353131,
                    -5968170583240829201]
PYTHON_TEXT_SEEDS = ['', 'vesk', 'ünïcødé ✓']
PYTHON_EDGE_SEEDS = [0, 42, INT_MIN, 'vesk']  # which also draw over edge_ranges()
PYTHON_BYTES_SEEDS = [
    ('9f1c03e4b87a22d51e6f40c39a0b7d6e85f2c1aa04937be8d6105f2e9c47b3a1d8e2', 1),
    ('000000000000616263', 1), ('ffffff', 1), ('00ff', 1300),
]
NUMPY_SEEDS = [0, 1, 42, 2**31, 2**32 - 1, 123456789, 3141592653]
NUMPY_EDGE_SEEDS = [0, 42, 2**32 - 1]
NUMPY_REFUSED = [-1, 2**32, INT_MIN, INT_MAX]

COMMON_RANGES = [
    (0, 9), (1, 6), (-1000, 1000), (0, 2**32 - 1), (0, 2**32), (-5, -5), (INT_MIN, -1), (0, 2**40),
    (INT_MIN, INT_MAX), (-2**31, 2**31 - 1), (0, 2**31), (0, 2**53),
]
TEXTS = [b'abcdefghijklmnopqrstuvwxyz', b'\x00\x01\x7f\x80\x81\xfe\xff\xc3\xa9AZ']
JUMPS = [0, 1, 623, 624, 1000]
FAR_JUMP = 6000000  # after JUMPS, for the seed 42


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


def float_hex(x):
    return struct.pack('>d', x).hex()


class Cases:
    """The lines of one seed, each case on a new object of that seed."""

    def __init__(self, seed_text, make):
        self.seed_text = seed_text
        self.make = make
        self.lines = []

    def case(self, *calls):
        """calls: (STEP, function of the side giving its RESULT)."""
        side = self.make()
        results = [result(side) for _, result in calls]
        self.lines.append(f'{self.seed_text}\t' + ';'.join(step for step, _ in calls) + '\t' + ';'.join(results))


def repeat(step, n, draw):
    return (f'{step}*{n}' if n > 1 else step, lambda side: ' '.join(str(draw(side)) for _ in range(n)))


def shuffled(n):
    def result(side):
        values = list(range(1, n + 1))
        side.shuffle(values)
        return ','.join(map(str, values))
    return (f'shuffle({n})', result)


def shuffle_digest(n):
    def result(side):
        values = list(range(1, n + 1))
        side.shuffle(values)
        return hashlib.md5(','.join(map(str, values)).encode()).hexdigest()
    return (f'shuffleDigest({n})', result)


def str_shuffled(text):
    def result(side):
        values = list(text)
        side.shuffle(values)
        return bytes(values).hex()
    return (f'strShuffle({text.hex()})', result)


def jumped(n):
    return (f'jump({n})', lambda side: side.jump(n) or '')


def ranged(low, high, n=3):
    return repeat(f'range({low},{high})', n, lambda side: side.range(low, high))


def seed_lines(seed_text, make, ranges, jumps):
    """The cases of one seed: every method, the spans, shuffles, jumps one after
    another, a long run of next(), and methods in turn on one object."""
    c = Cases(seed_text, make)
    c.case(repeat('next', 5, lambda s: s.next()))
    c.case(repeat('next64', 4, lambda s: s.next64()))
    c.case(repeat('nextFloat', 4, lambda s: float_hex(s.next_float())))
    for low, high in ranges:
        c.case(ranged(low, high))
    c.case(shuffled(12), shuffled(2), shuffled(1))
    c.case(shuffle_digest(1000), repeat('next', 2, lambda s: s.next()))
    c.case(*(str_shuffled(text) for text in TEXTS))
    c.case(*(step for n in jumps for step in (jumped(n), repeat('next', 2, lambda s: s.next()))))
    c.case(('digest(700)', lambda s: hashlib.md5(','.join(str(s.next()) for _ in range(700)).encode()).hexdigest()))
    c.case(repeat('next', 1, lambda s: s.next()), ranged(1, 6, 2), repeat('next64', 1, lambda s: s.next64()),
           repeat('nextFloat', 1, lambda s: float_hex(s.next_float())), ranged(0, 2**32, 1),
           repeat('next', 1, lambda s: s.next()))
    return c.lines


def ranges_of(seed, edge_seeds):
    return COMMON_RANGES + (edge_ranges() if seed in edge_seeds else [])


def jumps_of(seed):
    return JUMPS + ([FAR_JUMP] if seed == 42 else [])


def python_table():
    lines = ['# VESK\\PythonRandom: random.Random(seed) of CPython %d.%d' % sys.version_info[:2]]
    seeds = [(str(s), s) for s in PYTHON_INT_SEEDS]
    seeds += [(json.dumps(s, ensure_ascii=False), s) for s in PYTHON_TEXT_SEEDS]
    seeds += [(f'hex:{h}*{n}' if n > 1 else f'hex:{h}', bytes.fromhex(h) * n) for h, n in PYTHON_BYTES_SEEDS]
    for text, seed in seeds:
        lines += seed_lines(text, lambda: PythonSide(seed), ranges_of(seed, PYTHON_EDGE_SEEDS), jumps_of(seed))
    return lines


def numpy_table():
    lines = ['# VESK\\NumPyRandomState: RandomState(seed) of NumPy %s' % '.'.join(np.__version__.split('.')[:2])]
    for seed in NUMPY_SEEDS:
        lines += seed_lines(str(seed), lambda: NumPySide(seed), ranges_of(seed, NUMPY_EDGE_SEEDS), jumps_of(seed))
    for seed in NUMPY_REFUSED:
        try:
            np.random.RandomState(seed)
        except ValueError as e:
            lines.append(f'{seed}\trefused\tValueError: {e}')
        else:
            raise AssertionError(f'NumPy took the seed {seed}')
    return lines


def main():
    tables = {'random': python_table, 'numpy': numpy_table}
    if len(sys.argv) != 2 or sys.argv[1] not in tables:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    warnings.simplefilter('error')  # a deprecated call would change the judge
    sys.stdout.reconfigure(encoding='utf-8', newline='\n')
    print('\n'.join(tables[sys.argv[1]]()))
    return 0


if __name__ == '__main__':
    sys.exit(main())
