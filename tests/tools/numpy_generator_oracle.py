#!/usr/bin/python3
"""The expected table of VESK\\NumPyGenerator, from the real runtime: NumPy's
np.random.default_rng(seed), a Generator over PCG64.

    tests/tools/numpy_generator_oracle.py > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3 and
python3-numpy).
"""
import math
import sys
import warnings

import numpy as np

from table_format import INT_MAX, INT_MIN, Cases, call, interface_lines, jumps_of, ranges_of, value, write

SEEDS = [0, 1, 42, 2**32 - 1, 2**32, INT_MAX, [], [0], [1, 2, 3], [2**32 + 5, 7, 0, 9, 11], list(range(20))]
EDGE_SEEDS = [0, 42]
REFUSED = [-1, INT_MIN, [1, -1]]
REFUSALS = {OverflowError: 'ValueError'}


class Generator:
    """NumPy's Generator behind VESK\\NumPyGenerator's signatures: the same
    arguments by position, dtype int64, the state's 128-bit numbers in
    decimal."""

    def __init__(self, seed):
        self.g = np.random.default_rng(seed)

    def integers(self, low, high=None, size=None, endpoint=False):
        return self.g.integers(low, high, size, endpoint=endpoint)

    def choice(self, a, size=None, replace=True, p=None, shuffle=True):
        return self.g.choice(a, size, replace, p, shuffle=shuffle)

    def next(self):
        return self.g.integers(0, 2**31)

    def next64(self):
        return self.g.integers(0, 2**63)

    def get_state(self):
        state = self.g.bit_generator.state
        state['state'] = {k: str(v) for k, v in state['state'].items()}
        return state

    def set_state(self, state):
        state = dict(state, state={k: int(v) for k, v in state['state'].items()})
        self.g.bit_generator.state = state

    def __getattr__(self, name):
        return getattr(self.g, name)


class Side:
    """VESK\\NumPyGenerator's interface in NumPy's terms."""

    def __init__(self, seed):
        self.r = Generator(seed)

    def next(self):
        return int(self.r.g.integers(0, 2**31))

    def next64(self):
        return int(self.r.g.integers(0, 2**63))

    def next_float(self):
        return float(self.r.g.random())

    def range(self, low, high):
        return int(self.r.g.integers(low, high, endpoint=True))

    def shuffle(self, values):
        self.r.g.shuffle(values)

    def jump(self, n):
        self.r.g.bit_generator.advance(n)


def m(name, *args, n=1):
    return call(name, *args, n=n, refusals=REFUSALS)


def spans():
    """integers() over the spans where the rule changes, both ways."""
    steps = []
    for low, high in [(0, 1), (5, 6), (0, 2**32 - 1), (0, 2**32), (0, 2**32 + 1), (-2**31, 2**31),
                      (0, 2**63 - 1), (INT_MIN, -1), (INT_MIN, INT_MAX), (-7, 2**40)]:
        steps += [m('integers', low, high, None, True, n=2), m('integers', low, high, None, False, n=2)]
    return steps


def method_lines(seed):
    c = Cases(seed_text(seed), lambda: Side(seed))
    c.case(*spans())
    c.case(m('integers', 10), m('integers', 10, None, 0), m('integers', 10, None, 1), m('integers', -5, 5, 7),
           m('integers', 0, 2**32, 3, True), m('integers', 3, 3, 2, True), m('integers', 7, 8, 4))
    # The kept half-draw across calls: 32-bit draws around 64-bit ones.
    c.case(m('integers', 0, 10), m('get_state'), m('random'), m('integers', 0, 1000, 3), m('next64'),
           m('integers', 0, 2**40), m('integers', 0, 6), m('standard_normal'), m('integers', 0, 6), m('get_state'),
           m('bytes', 3), m('get_state'), m('integers', 0, 2**32, None, True), m('get_state'))
    c.case(m('random', None), m('random', 0), m('random', 1), m('random', 5), m('uniform'), m('uniform', -2.5, 7.0),
           m('uniform', 3.0, 3.0, 2), m('uniform', 1.0, 1e300, 2))
    c.case(m('standard_normal', 40), m('normal', 10.0, 0.5, 3), m('normal'), m('normal', 0.0, 0.0))
    c.case(m('standard_exponential', 40), m('exponential', 2.5, 3), m('exponential'), m('exponential', 0.0))
    c.case(m('choice', 5), m('choice', 5, 6), m('choice', [10, 20, 30]), m('choice', ['x', 'y'], 4),
           m('choice', 7, 7, False), m('choice', 7, 3, False, None, False), m('choice', 1, None, False),
           m('choice', 4, 5, True, [0.1, 0.2, 0.3, 0.4]), m('choice', 4, None, True, [0.0, 0.0, 1.0, 0.0]),
           m('choice', 3, 8, True, [0.5, 0, 0.5]), m('choice', 5, 3, False, [0.1, 0.2, 0.3, 0.0, 0.4]),
           m('choice', 5, 4, False, [0.5, 0.3, 0.1, 0.1, 0.0]), m('choice', 0, 0), m('choice', [], 0),
           m('choice', 5, 0, False))
    c.case(m('poisson'), m('poisson', 0.0, 2), m('poisson', 4.5, 10), m('poisson', 9.99, 5), m('poisson', 10.0, 5),
           m('poisson', 250.0, 5), m('poisson', 1e9, 2))
    c.case(m('binomial', 0, 0.5), m('binomial', 10, 0.0, 2), m('binomial', 10, 1.0, 2), m('binomial', 10, 0.3, 10),
           m('binomial', 60, 0.5, 5), m('binomial', 300, 0.1, 5), m('binomial', 1000, 0.97, 5),
           m('binomial', 100, 0.7, 5), m('binomial', 2**40, 0.25, 2))
    c.case(m('permutation', 10), m('permutation', 0), m('permutation', -3), m('permutation', [5, 6, 7]), m('permutation', ['a', 'b', 'c']),
           m('bytes', 0), m('bytes', 1), m('bytes', 4), m('bytes', 9), m('bytes', 33))
    c.case(m('get_state'), m('next'), m('get_state'), m('set_state', Generator(7).get_state()), m('next'),
           m('get_state'))
    return c.lines


def seed_text(seed):
    return value(seed)


def choice_lines():
    """Both sides of choice()'s switch between Floyd's algorithm and the
    tail shuffle, with and without the final shuffle."""
    c = Cases('5', lambda: Side(5))
    for pop, size, shuffle in [(10001, 200, True), (10001, 201, True), (10001, 500, False), (10001, 501, False),
                               (10000, 300, True), (10001, 10001, True), (30000, 1, False), (2**40, 3, True)]:
        c.case(m('choice', pop, size, False, None, shuffle), m('next'))
    return c.lines


def state_lines():
    """NumPy's states set in PHP and drawn on: with and without a kept
    half-draw, an even increment, the largest numbers."""
    g = Generator(99)
    g.integers(0, 10)
    kept = g.get_state()
    g.integers(0, 10)
    spent = g.get_state()
    edge = {'bit_generator': 'PCG64', 'state': {'state': str(2**128 - 1), 'inc': str(2**128 - 1)},
            'has_uint32': 1, 'uinteger': 2**32 - 1}
    c = Cases('3', lambda: Side(3))
    for state in (kept, spent, edge):
        c.case(m('set_state', state), m('integers', 0, 100, 4), m('get_state'), m('random'), m('get_state'))
    c.case(m('integers', 0, 10), ('jump(1)', lambda s: s.jump(1) or ''), m('get_state'), m('integers', 0, 10))
    c.case(('jump(9223372036854775807)', lambda s: s.jump(INT_MAX) or ''), m('get_state'), m('next64'))
    return c.lines


def refusal_lines():
    c = Cases('8', lambda: Side(8))
    c.case(m('integers', 5, 0), m('integers', 0), m('integers', -1, None, None, True), m('integers', 5, 5),
           m('integers', 6, 5, None, True), m('integers', 5, 0, 0), m('integers', 5, None, -1), m('next'))
    c.case(m('random', -1), m('uniform', 2.0, 1.0), m('uniform', 0.0, math.inf), m('uniform', 0.0, math.nan),
           m('uniform', 0.0, -0.0), m('normal', 0.0, -1.0), m('normal', 0.0, -0.0), m('normal', 0.0, 1.0, -2),
           m('standard_normal', -1), m('exponential', -1.0), m('standard_exponential', -3), m('next'))
    c.case(m('poisson', -1.0), m('poisson', math.nan), m('poisson', 1e19), m('poisson', 1.0, -1),
           m('binomial', -1, 0.5), m('binomial', 5, 1.5), m('binomial', 5, -0.1), m('binomial', 5, math.nan),
           m('binomial', -1, 2.0), m('binomial', 5, 0.5, -1), m('bytes', -7), m('next'))
    c.case(m('choice', 0), m('choice', -1), m('choice', []), m('choice', 3, 4, False), m('choice', 3, -1),
           m('choice', 3, -1, False), m('choice', 2, None, True, [0.5, 0.6]), m('choice', 2, None, True, [1.5, -0.5]),
           m('choice', 2, None, True, [math.nan, 1.0]), m('choice', 3, None, True, [0.5, 0.5]),
           m('choice', 3, 3, False, [1.0, 0.0, 0.0]), m('choice', 0, 0, True, []), m('next'))
    return c.lines


def table():
    lines = ['# VESK\\NumPyGenerator: default_rng(seed) of NumPy %s' % '.'.join(np.__version__.split('.')[:2])]
    for seed in SEEDS:
        lines += interface_lines(seed_text(seed), lambda: Side(seed), ranges_of(seed, EDGE_SEEDS),
                                 jumps_of(seed) + ([INT_MAX] if seed == 1 else []))
        lines += method_lines(seed)
    lines += choice_lines() + state_lines() + refusal_lines()
    for seed in REFUSED:
        try:
            np.random.default_rng(seed)
        except ValueError as e:
            lines.append(f'{seed_text(seed)}\trefused\tValueError: {e}')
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
