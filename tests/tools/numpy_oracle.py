#!/usr/bin/python3
"""The expected table of VESK\\NumPyRandomState, from the real runtime: NumPy's
legacy RandomState.

    tests/tools/numpy_oracle.py > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3 and
python3-numpy): the vesk interface's methods, then RandomState's own under
their names (".METHOD(VALUES)" steps), each with the draws and refusals
NumPy gives, and states from NumPy set and continued.
"""
import sys
import warnings

import numpy as np

from table_format import INT_MAX, INT_MIN, Cases, call, interface_lines, jumps_of, ranges_of, write

SEEDS = [0, 1, 42, 2**31, 2**32 - 1, 123456789, 3141592653]
EDGE_SEEDS = [0, 42, 2**32 - 1]
REFUSED = [-1, 2**32, INT_MIN, INT_MAX]
API_SEEDS = [0, 1, 2**32 - 1, 42, 2718281828]
EDGE_API_SEEDS = [0, 1, 2**32 - 1]  # which also take every edge of the parameters
NAN = float('nan')
INF = float('inf')
LAM_MAX = float(np.iinfo('l').max - np.sqrt(np.iinfo('l').max) * 10)
# NumPy's OverflowError (a range that is not finite, a key word that is no
# uint32) is vesk's ValueError.
REFUSALS = {OverflowError: 'ValueError'}


class NumPySide:
    """VESK\\NumPyRandomState's methods in NumPy's terms; the methods of
    NumPy's names are those of r, the RandomState."""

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


def np_call(name, *args, n=1):
    return call(name, *args, n=n, refusals=REFUSALS)


def state_of(seed, draws):
    """The legacy state of RandomState(seed) after random_sample(draws) and
    one standard_normal(), which keeps a Gaussian: the key as a list."""
    r = np.random.RandomState(seed)
    r.random_sample(draws)
    r.standard_normal()
    name, key, pos, has_gauss, gauss = r.get_state()
    return [name, key.tolist(), pos, has_gauss, gauss]


def dictionary_of(state):
    name, key, pos, has_gauss, gauss = state
    return {'bit_generator': name, 'state': {'key': key, 'pos': pos}, 'has_gauss': has_gauss, 'gauss': gauss}


def api_cases(c, edges):
    """RandomState's methods on the seed's object; edges: every edge of
    their parameters, besides the common cases."""
    c.case(np_call('random_sample', n=3), np_call('random_sample', 0), np_call('random_sample', 1),
           np_call('random_sample', 7), np_call('random'), np_call('random', 3))
    c.case(np_call('tomaxint', n=2), np_call('tomaxint', 4), np_call('tomaxint', 0))
    c.case(np_call('randint', 10, n=3), np_call('randint', -5, 5, 6), np_call('randint', 7, None, 4),
           np_call('randint', 0, 2**32, 3), np_call('randint', INT_MIN, INT_MAX, 3), np_call('randint', 5, 6, 2))
    c.case(np_call('uniform', n=2), np_call('uniform', 2.0, 5.0), np_call('uniform', 5.0, 2.0, 3))
    c.case(np_call('standard_normal', n=3), np_call('standard_normal', 5), np_call('random_sample'))
    c.case(np_call('normal', n=2), np_call('normal', 10.0, 2.0, 4), np_call('normal', -3.0, 0.5))
    c.case(np_call('standard_exponential', n=2), np_call('standard_exponential', 4), np_call('exponential', 3.0, 3),
           np_call('exponential'))
    c.case(*(np_call('poisson', lam, 6) for lam in (0.5, 3.0, 10.0, 1000.0)), np_call('poisson'))
    c.case(*(np_call('binomial', n, p, 6) for n, p in ((10, 0.5), (100, 0.3), (1000, 0.97), (10**6, 0.5))))
    c.case(np_call('bytes', 0), np_call('bytes', 5), np_call('bytes', 16))
    c.case(np_call('permutation', 10), np_call('permutation', [1, 2, 3, 4, 5]), np_call('permutation', ['x', 'y']))
    c.case(np_call('choice', 5, n=2), np_call('choice', 5, 4), np_call('choice', ['a', 'b', 'c'], 4),
           np_call('choice', 5, 8, True, [0.1, 0.2, 0.3, 0.2, 0.2]), np_call('choice', 5, 3, False),
           np_call('choice', 5, 3, False, [0.1, 0.2, 0.3, 0.2, 0.2]))
    # A Gaussian kept across other calls.
    c.case(np_call('standard_normal'), np_call('random_sample'), np_call('randint', 100), np_call('normal', 1.0, 2.0),
           np_call('standard_normal'), np_call('poisson', 4.0, 3), np_call('choice', 4, 2, True, [0.5, 0.0, 0.25, 0.25]),
           np_call('binomial', 50, 0.25), np_call('standard_normal', 3), np_call('permutation', 4),
           np_call('exponential', 2.0), np_call('uniform', -1.0, 1.0, 2), np_call('bytes', 3), np_call('normal'))
    if not edges:
        return
    # The state read mid-sequence, with a Gaussian kept and without, in both forms.
    c.case(np_call('standard_normal'), np_call('get_state'), np_call('standard_normal'), np_call('randint', 100),
           np_call('get_state', False))
    # Over table reloads: long runs of several methods in turn.
    c.case(np_call('standard_normal', 321), np_call('randint', 1000, None, 150), np_call('poisson', 25.0, 150),
           np_call('binomial', 100, 0.5, 150), np_call('standard_normal'))
    # Sizes: 0 draws nothing (randint not even looking at its bounds), 1 is a list of one.
    c.case(*(np_call(m, 0) for m in ('random_sample', 'standard_normal', 'standard_exponential', 'tomaxint')),
           np_call('randint', 5, 5, 0), np_call('poisson', 2.0, 0), np_call('binomial', 5, 0.5, 0),
           np_call('choice', 3, 0), np_call('choice', 0, 0), np_call('choice', -1, 0), np_call('choice', [], 0),
           np_call('choice', 0, 0, False), np_call('random_sample'))
    c.case(*(np_call(m, 1) for m in ('random_sample', 'standard_normal', 'standard_exponential', 'tomaxint')),
           np_call('randint', 3, 9, 1), np_call('normal', 0.0, 1.0, 1), np_call('poisson', 2.0, 1),
           np_call('binomial', 5, 0.5, 1), np_call('choice', 3, 1), np_call('choice', 3, 1, False))
    # randint at the edges of int64 and of the spans; its refusals.
    c.case(np_call('randint', INT_MIN, INT_MIN + 1, 2), np_call('randint', INT_MAX - 1, INT_MAX, 2),
           np_call('randint', INT_MIN, 0, 3), np_call('randint', 0, INT_MAX, 3), np_call('randint', -1, 2**32 - 1, 3),
           np_call('randint', 0, 2**32 + 1, 3), np_call('randint', 2**31), np_call('randint', 1))
    c.case(np_call('randint', 5, 5), np_call('randint', 5, 4), np_call('randint', 0), np_call('randint', -3),
           np_call('randint', 0, 0), np_call('randint', 0, 10, -1), np_call('randint', 5, 5, -1),
           np_call('randint', 4, None, 2))
    # uniform and normal at their edges.
    c.case(np_call('uniform', -1e300, 1e300, 2), np_call('uniform', 3.0, 3.0), np_call('uniform', 0.0, INF),
           np_call('uniform', NAN, 1.0), np_call('uniform', -1e308, 1e308), np_call('uniform', 0.0, 1.0, -1),
           np_call('uniform', 1.0, 2.0))
    c.case(np_call('normal', 0.0, 0.0), np_call('normal', 0.0, NAN), np_call('normal', NAN, 1.0),
           np_call('normal', 0.0, -1.0), np_call('normal', 0.0, -0.0), np_call('normal', 0.0, -1.0, -1),
           np_call('normal', 0.0, 1.0, -1), np_call('normal', 5.0, INF), np_call('normal'))
    c.case(np_call('exponential', 0.0), np_call('exponential', INF), np_call('exponential', NAN),
           np_call('exponential', -1.0), np_call('exponential', -0.0), np_call('exponential', 1.0, -1),
           np_call('standard_exponential', -1), np_call('exponential', 0.5, 2))
    # poisson on both sides of its switch at 10, at 0 and at its largest lam; its refusals.
    c.case(*(np_call('poisson', lam, 8) for lam in (0.0, 1e-9, 1.0, 9.999999, 10.0, 10.000001, 12.5, 1e6, 1e15)),
           np_call('poisson', LAM_MAX, 3))
    c.case(np_call('poisson', -1.0), np_call('poisson', -1e-300), np_call('poisson', NAN),
           np_call('poisson', float(np.nextafter(LAM_MAX, INF))), np_call('poisson', INF), np_call('poisson', 1e30),
           np_call('poisson', -1.0, -1), np_call('poisson', 1.0, -1), np_call('poisson', 2.0))
    # binomial: n 0, p 0, 1/2 and 1, both sides of n min(p, 1 - p) = 30 and of
    # p = 1/2, BTPE's tails and squeezes in long runs, n up to 2^63 - 1.
    c.case(*(np_call('binomial', n, p, 4) for n, p in ((0, 0.5), (0, 0.0), (10, 0.0), (10, 1.0), (0, 1.0),
                                                       (1, 0.5), (7, 0.5), (60, 0.5), (61, 0.5), (100, 0.3),
                                                       (100, 0.31), (100, 0.7), (100, 0.69), (101, 0.7),
                                                       (1000, 0.98), (1000, 0.97), (1000, 0.03), (31, 1 - 1e-16))))
    c.case(np_call('binomial', 61, 0.5, 120), np_call('binomial', 2000, 0.5, 120), np_call('binomial', 500, 0.9, 60),
           np_call('binomial', 10**9, 0.2, 20), np_call('binomial', 2**62, 0.5, 3), np_call('binomial', INT_MAX, 0.5, 3),
           np_call('binomial', INT_MAX, 1e-17, 3), np_call('binomial', 5, 1e-300, 3))
    c.case(np_call('binomial', -1, 0.5), np_call('binomial', 10, -0.1), np_call('binomial', 10, 1.1),
           np_call('binomial', 10, NAN), np_call('binomial', -1, 2.0), np_call('binomial', 10, 0.5, -1),
           np_call('binomial', 10, -0.0, 2))
    # bytes: one draw for 0, four bytes a draw, the last cut.
    c.case(*(np_call('bytes', n) for n in (0, 1, 2, 3, 4, 5, 7, 8, 9, 33)))
    # permutation of ints (none below 1) and of arrays.
    c.case(np_call('permutation', 0), np_call('permutation', -3), np_call('permutation', 1), np_call('permutation', 2),
           np_call('permutation', []), np_call('permutation', [2.5, -1.5, 0.25]), np_call('permutation', 700))
    # choice: with replacement uniform, and weighted (zeros, uneven, uniform).
    c.case(np_call('choice', 1, 3), np_call('choice', 10**6, 4), np_call('choice', INT_MAX, 3),
           np_call('choice', 2**32, 3), np_call('choice', ['x']), np_call('choice', [1.5, 2.5], 3))
    c.case(np_call('choice', 4, 12, True, [0.0, 0.5, 0.0, 0.5]), np_call('choice', 4, 12, True, [0.25] * 4),
           np_call('choice', 5, 12, True, [0.01, 0.04, 0.15, 0.3, 0.5]), np_call('choice', 3, None, True, [0, 0, 1]),
           np_call('choice', ['p', 'q', 'r'], 5, True, [0.5, 0.25, 0.25]), np_call('choice', 2, 3, True, [1.0, 1e-9]),
           np_call('choice', 2, 3, True, [-0.0, 1.0]), np_call('choice', 3, 4, True, [1, 0, 0]))
    # ... without replacement: a permutation's start, size = population, and NumPy's rounds with p.
    c.case(np_call('choice', 5, 5, False), np_call('choice', 8, None, False), np_call('choice', 10, 0, False),
           np_call('choice', ['a', 'b', 'c', 'd'], 4, False), np_call('choice', 1, 1, False),
           np_call('choice', 700, 3, False))
    c.case(np_call('choice', 5, 5, False, [0.1, 0.2, 0.3, 0.2, 0.2]),
           np_call('choice', 4, 2, False, [0.0, 0.5, 0.0, 0.5]),
           np_call('choice', 6, 5, False, [0.9, 0.02, 0.02, 0.02, 0.02, 0.02]),
           np_call('choice', 3, None, False, [0, 0, 1]),
           np_call('choice', 20, 12, False, [0.5] + [0.5 / 19] * 19),
           np_call('choice', ['a', 'b', 'c'], 2, False, [0.2, 0.3, 0.5]))
    # ... and its refusals, in NumPy's order.
    c.case(np_call('choice', 0), np_call('choice', -1), np_call('choice', []), np_call('choice', 5, -1),
           np_call('choice', 5, -1, False), np_call('choice', 3, 4, False), np_call('choice', -1, 0, False),
           np_call('choice', 3, None, True, [0.5, 0.5]), np_call('choice', 2, None, True, [0.5, -0.5]),
           np_call('choice', 2, None, True, [0.5, 0.6]), np_call('choice', 2, None, True, [NAN, 0.5]),
           np_call('choice', 2, None, True, [1.0, INF]), np_call('choice', 2, None, True, [1.0, 1e-7]),
           np_call('choice', 2, 2, False, [1, 0]), np_call('choice', 0, 0, True, []),
           np_call('choice', 2, -1, True, [0.5, 0.5]), np_call('choice', 3, 1))


def state_cases(c, seed):
    """States of NumPy set on the seed's object, in both forms, and
    continued: the kept Gaussian first."""
    other = state_of(seed ^ 0x5a5a5a5a, 300)
    c.case(np_call('set_state', other), np_call('standard_normal', 2), np_call('random_sample', 2), np_call('get_state'))
    c.case(np_call('set_state', dictionary_of(state_of((seed + 1) % 2**32, 623))), np_call('standard_normal'),
           np_call('randint', 0, 2**40, 3), np_call('normal', 0.0, 1.0, 2))
    fresh = np.random.RandomState((seed + 7) % 2**32).get_state()
    c.case(np_call('standard_normal'), np_call('set_state', ['MT19937', fresh[1].tolist(), 624]),
           np_call('random_sample', 2), np_call('standard_normal'))


def state_refusal_cases(c, seed):
    """NumPy's refusals of a state; those that change nothing in NumPy are
    followed by a draw."""
    name, key, pos, has_gauss, gauss = state_of(seed ^ 0x5a5a5a5a, 300)
    c.case(np_call('set_state', ['MT1993', key, pos, has_gauss, gauss]),
           np_call('set_state', {'bit_generator': 'PCG64', 'state': {}}),
           np_call('set_state', {'state': {'key': key, 'pos': pos}}), np_call('random_sample'))
    c.case(np_call('set_state', [name, [-1] + key[1:], pos, has_gauss, gauss]))
    c.case(np_call('set_state', [name, key[:-1] + [2**32], pos, has_gauss, gauss]))


def table():
    lines = ['# VESK\\NumPyRandomState: RandomState(seed) of NumPy %s' % '.'.join(np.__version__.split('.')[:2])]
    for seed in SEEDS:
        lines += interface_lines(str(seed), lambda: NumPySide(seed), ranges_of(seed, EDGE_SEEDS), jumps_of(seed))
    for seed in API_SEEDS:
        c = Cases(str(seed), lambda: NumPySide(seed))
        api_cases(c, seed in EDGE_API_SEEDS)
        if seed in (0, 2**32 - 1):
            state_cases(c, seed)
        if seed == 0:
            state_refusal_cases(c, seed)
        lines += c.lines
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
