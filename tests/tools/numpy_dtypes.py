#!/usr/bin/python3
"""Which dtypes of NumPy's legacy RandomState.randint() draw what dtype=int64
draws, one scalar call after another, as docs/numpyrandomstate.md says: the
table numpy_random_state.table holds VESK\\NumPyRandomState::range() to
randint(a, b + 1, dtype=np.int64), and this check holds the other dtypes
to int64, in NumPy itself.

    tests/tools/numpy_dtypes.py

Prints one line, and exits 1 where NumPy draws otherwise than the page says
(tests/tools/language-tables.sh runs it with Debian's python3-numpy).
"""
import sys

import numpy as np

SEEDS = [0, 1, 42, 2**32 - 1]
CALLS = 300
# [low, high) with counts that are powers of two (NumPy never rejects a draw)
# and counts that are not, negative lows, and the ends of 32 bits.
RANGES = [(0, 2), (0, 128), (0, 256), (0, 2**15), (0, 2**16), (-2**31, 2**31), (0, 2**32), (0, 2**40),
          (1, 7), (0, 100), (-5, 5), (0, 129), (-100, 27), (0, 1000), (0, 2**31 - 1), (2**32 - 7, 2**32)]
SAME = ['int64', 'int', 'int32', 'uint32', 'uint64']        # for every range they hold
POWERS_ONLY = ['int8', 'int16', 'uint8', 'uint16', 'bool']  # only where the count is a power of two


def fits(dtype, low, high):
    if dtype == 'bool':
        return (low, high) == (0, 2)
    info = np.iinfo(dtype)
    return info.min <= low and high - 1 <= info.max


def same_as_int64(dtype, low, high):
    for seed in SEEDS:
        a, b = np.random.RandomState(seed), np.random.RandomState(seed)
        if [int(a.randint(low, high, dtype=np.int64)) for _ in range(CALLS)] != \
                [int(b.randint(low, high, dtype=dtype)) for _ in range(CALLS)]:
            return False
    return True


def main():
    wrong = []
    for dtype in SAME + POWERS_ONLY:
        for low, high in RANGES:
            if not fits(dtype, low, high):
                continue
            count = high - low
            expected = dtype in SAME or count & (count - 1) == 0
            if same_as_int64(dtype, low, high) != expected:
                wrong.append(f'randint({low}, {high}, dtype={dtype}) {"differs from" if expected else "is"} int64\'s')
    if wrong:
        print('numpy_dtypes: NumPy %s is not as docs/numpyrandomstate.md says: %s' % (np.__version__, '; '.join(wrong)))
        return 1
    print(f'numpy_dtypes: NumPy {np.__version__} draws as the page says')
    return 0


if __name__ == '__main__':
    sys.exit(main())
