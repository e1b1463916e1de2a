#!/usr/bin/python3
"""The expected table of VESK\\PythonRandom, from the real runtime: CPython's
random.Random.

    tests/tools/python_oracle.py > TABLE

writes the table in the format that tests/lib/tables.inc describes and
replays (tests/tools/language-tables.sh runs it with Debian's python3). A
text seed is the str, a hex: seed the bytes. After the vesk interface's
cases come those of random.Random's own methods (".NAME(ARGS)" steps, under
Python's names): every method over a few seeds, then their edges and
refusals, and states handed from Python to PHP and back.
"""
import json
import random
import sys
import warnings

from table_format import INT_MAX, INT_MIN, Cases, call, interface_lines, jumps_of, ranges_of, write

INT_SEEDS = [0, 1, -1, INT_MIN, INT_MAX, 42, 2**32 - 1, 2**32, -2**32, 7046029254386353131, -5968170583240829201]
TEXT_SEEDS = ['', 'vesk', 'ünïcødé ✓']
EDGE_SEEDS = [0, 42, INT_MIN, 'vesk']  # which also draw over edge_ranges()
BYTES_SEEDS = [
    ('9f1c03e4b87a22d51e6f40c39a0b7d6e85f2c1aa04937be8d6105f2e9c47b3a1d8e2', 1),
    ('000000000000616263', 1), ('ffffff', 1), ('00ff', 1300),
]


class PositionalAPI:
    """random.Random as VESK\\PythonRandom's methods take their arguments:
    all by position (choices()'s cum_weights and k, sample()'s counts are
    keywords in Python), and the state in the form json.dumps() gives it
    (lists for tuples)."""

    def __init__(self, r):
        self.r = r

    def __getattr__(self, name):
        return getattr(self.r, name)

    def choices(self, population, weights=None, cum_weights=None, k=1):
        return self.r.choices(population, weights, cum_weights=cum_weights, k=k)

    def sample(self, population, k, counts=None):
        return self.r.sample(population, k, counts=counts)

    def getrandbits(self, k):  # 64 bits as a PHP int: negative with the top bit set
        bits = self.r.getrandbits(k)
        return bits - 2**64 if bits > INT_MAX else bits

    def expovariate(self, lambd=1.0):  # the default of Python 3.12
        return self.r.expovariate(lambd)

    def getstate(self):
        return json.loads(json.dumps(self.r.getstate()))

    def setstate(self, state):
        if isinstance(state, list) and len(state) > 1 and isinstance(state[1], list):
            state = [state[0], tuple(state[1])] + state[2:]
        self.r.setstate(state)


class PythonSide:
    """VESK\\PythonRandom's methods in CPython's terms."""

    def __init__(self, seed):
        self.r = PositionalAPI(random.Random(seed))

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


def seed_text(seed):
    if isinstance(seed, bytes):
        return 'hex:' + seed.hex()
    return json.dumps(seed, ensure_ascii=False) if isinstance(seed, str) else str(seed)


def table():
    lines = ['# VESK\\PythonRandom: random.Random(seed) of CPython %d.%d' % sys.version_info[:2]]
    seeds = [(str(s), s) for s in INT_SEEDS]
    seeds += [(json.dumps(s, ensure_ascii=False), s) for s in TEXT_SEEDS]
    seeds += [(f'hex:{h}*{n}' if n > 1 else f'hex:{h}', bytes.fromhex(h) * n) for h, n in BYTES_SEEDS]
    for text, seed in seeds:
        lines += interface_lines(text, lambda: PythonSide(seed), ranges_of(seed, EDGE_SEEDS), jumps_of(seed))
    for seed in API_SEEDS:
        lines += api_lines(seed)
    lines += api_edge_lines(42)
    lines += state_lines()
    return lines


# Python's exceptions as vesk throws them.
REFUSALS = {IndexError: 'ValueError', ZeroDivisionError: 'DivisionByZeroError', OverflowError: 'ArithmeticError'}
# setstate() refuses a word out of range as a value.
STATE_REFUSALS = {IndexError: 'ValueError', OverflowError: 'ValueError'}

API_SEEDS = [0, 42, -7, INT_MIN, INT_MAX, 'vesk', '', 'ünïcødé ✓', bytes.fromhex('9f1c03e4b87a22d5')]


def api(name, *args, n=1, refusals=REFUSALS):
    return call(name, *args, n=n, refusals=refusals)


def f(x):
    return float(x)


FIVE = ['a', 'b', 'c', 'd', 'e']


def api_lines(seed):
    """Every method of random.Random, in its common uses, on one seed."""
    c = Cases(seed_text(seed), lambda: PythonSide(seed))
    c.case(api('random', n=3))
    c.case(*(api('getrandbits', k) for k in range(65)))
    c.case(*(api('randbytes', n) for n in (0, 1, 2, 3, 4, 5, 7, 8, 9, 33)))
    c.case(api('randrange', 10, n=3), api('randrange', -5, 5, n=3), api('randrange', 0, 100, 7, n=3),
           api('randrange', 100, 0, -7, n=3), api('randint', 1, 6, n=5))
    c.case(api('choice', list(range(1, 11)), n=5), api('choice', FIVE, n=2))
    c.case(api('choices', FIVE, None, None, 5), api('choices', FIVE, [1, 2, 3, 4, 5], None, 5),
           api('choices', FIVE, [f(0.5), f(1.5), f(0.25), f(2), f(1)], None, 3),
           api('choices', FIVE, None, [1, 3, 6, 10, 15], 4))
    c.case(api('sample', list(range(10)), 3), api('sample', list(range(100)), 10),
           api('sample', FIVE, 4, [3, 1, 0, 2, 5]))
    c.case(api('uniform', f(-2), f(3), n=2), api('triangular', n=2), api('triangular', f(0), f(10), f(2), n=2))
    c.case(api('normalvariate', n=2), api('normalvariate', f(10), f(2)))
    c.case(api('gauss', n=3), api('gauss', f(-1), f(0.5), n=2))
    c.case(api('lognormvariate', f(0), f(1), n=2), api('expovariate', n=2), api('expovariate', f(2.5)))
    c.case(api('vonmisesvariate', f(1), f(4), n=2), api('vonmisesvariate', f(0), f(1e-7)))
    c.case(api('gammavariate', f(0.5), f(1), n=2), api('gammavariate', f(1), f(2)),
           api('gammavariate', f(3), f(0.5), n=2))
    c.case(api('betavariate', f(2), f(3), n=2), api('paretovariate', f(3), n=2),
           api('weibullvariate', f(1), f(1.5), n=2))
    # seed() again: the kept Gaussian dropped, a new stream.
    c.case(api('gauss'), api('seed', 7), api('gauss', n=2), api('seed', 'vesk'), api('random'),
           api('seed', -(2**40)), api('getrandbits', 32))
    # Methods in turn on one object: the kept Gaussian across other calls.
    c.case(api('gauss'), api('random'), api('choice', FIVE), api('gauss'), api('gauss'),
           api('sample', list(range(30)), 4), api('getrandbits', 40), api('randbytes', 3),
           api('choices', FIVE, [0, 1, 0, 2, 0], None, 3), api('gammavariate', f(2.5), f(1)),
           api('randrange', -10, 10, 3), api('normalvariate'), api('gauss'))
    return c.lines


def around_powers():
    """randrange(n) for n at the powers of two that change the draws."""
    for k in (1, 2, 31, 32, 33, 52, 53, 62, 63):
        for n in (2**k - 1, 2**k, 2**k + 1):
            if n <= INT_MAX:
                yield n


def api_edge_lines(seed):
    """The edges of each method and what Python refuses, on one seed: a
    refusal is followed by a draw, which shows whether anything was drawn."""
    c = Cases(seed_text(seed), lambda: PythonSide(seed))
    after = api('random')
    # Integers
    c.case(*(api('randrange', n, n=2) for n in around_powers()))
    c.case(api('randrange', INT_MIN, INT_MAX, n=3), api('randint', INT_MIN, INT_MAX, n=3),
           api('randint', INT_MIN, -1, n=2), api('randint', 0, INT_MAX, n=2), api('randint', INT_MAX, INT_MAX))
    c.case(api('randrange', INT_MIN, INT_MAX, 2, n=2), api('randrange', INT_MAX, INT_MIN, -1, n=2),
           api('randrange', INT_MAX, INT_MIN, -3, n=2), api('randrange', INT_MIN, INT_MAX, INT_MAX, n=3),
           api('randrange', 0, 10, INT_MAX), api('randrange', 10, 0, INT_MIN), api('randrange', -3, 4, 2, n=3))
    for args in ((5, 3), (5, 5), (0,), (-1,), (5, None, 2), (1, 5, 0), (5, 1, 1), (1, 5, -1), (5, 6, -1)):
        c.case(api('randrange', *args), after)
    c.case(api('randint', 5, 3), api('randint', INT_MAX, INT_MIN), api('randint', 0, -1), after)
    c.case(api('getrandbits', -1), api('randbytes', -1), api('getrandbits', 0), after)
    # Sequences
    c.case(api('choice', ['only'], n=2), api('choice', list(range(300)), n=3),
           api('choice', [None, True, 1.5, 'text', [1, [2]], {'key': 'value'}], n=4))
    c.case(api('choice', []), after)
    c.case(api('choices', [], None, None, 0), api('choices', FIVE, None, None, 0), api('choices', FIVE, None, None, -1),
           after)
    c.case(api('choices', [], None, None, 2), after)
    c.case(api('choices', [], [], None, 2), after)
    c.case(api('choices', ['x'], [5], None, 3), api('choices', FIVE, [0, 0, 1, 0, 0], None, 3),
           api('choices', FIVE, [f(0.1)] * 5, None, 5), api('choices', FIVE, [1, f(2.5), 3, 2**60, f(0.5)], None, 5))
    # Integer weights summed past 2^63 and 2^64, exactly, then rounded once.
    c.case(api('choices', ['a', 'b', 'c'], [INT_MAX, INT_MAX, 2**11 + 3], None, 6),
           api('choices', ['a', 'b', 'c'], None, [2**62, INT_MAX, INT_MAX], 6),
           api('choices', ['a', 'b', 'c', 'd'], [INT_MAX, 1, INT_MAX, f(1e3)], None, 6))
    c.case(api('choices', ['a', 'b', 'c'], None, [5, 2, 8], 6), api('choices', ['a', 'b'], [f(1e-300), f(1e-300)], None, 3),
           api('choices', ['a', 'b'], [-1, 3], None, 4))
    for weights in ([0, 0, 0], [1, -1, 0], [1, f('inf'), 1], [1, f('nan'), 1], [1, 2]):
        c.case(api('choices', ['a', 'b', 'c'], weights, None, 2), after)
    c.case(api('choices', ['a', 'b', 'c'], None, [1, 2], 2), api('choices', ['a', 'b'], [1, 2], [1, 3], 2), after)
    c.case(api('sample', FIVE, 0), api('sample', FIVE, 5), api('sample', ['only'], 1), api('sample', [], 0), after)
    c.case(api('sample', FIVE, 6), api('sample', FIVE, -1), after)
    # The pool and the set method on either side of Python's switch.
    for k, n in ((5, 21), (5, 22), (1, 22), (6, 85), (6, 86), (21, 85), (21, 86), (22, 277), (22, 278), (10, 278)):
        c.case(api('sample', list(range(n)), k, n=2), after)
    c.case(api('sample', list(range(300)), 100), after)
    c.case(api('sample', ['a', 'b', 'c'], 6, [1, 2, 3]), api('sample', ['a', 'b', 'c'], 2, [3, -1, 2], n=2),
           api('sample', ['a', 'b', 'c'], 3, [0, 5, 0]), after)
    # Totals up to 2^63 - 1, the longest range(), past it on the way; past
    # it, no range().
    c.case(api('sample', ['a', 'b', 'c'], 4, [2**62, 2**62 - 1, 0]), api('sample', ['a', 'b'], 3, [INT_MAX, 0]),
           api('sample', ['a', 'b', 'c'], 4, [INT_MAX, INT_MAX, -INT_MAX]), after)
    c.case(api('sample', ['a', 'b'], 3, [2**62, 2**62]), api('sample', ['a', 'b', 'c'], 1, [INT_MAX] * 3), after)
    for counts in ([1, 2], [0, 0, 0], [1, -1, 0], [f(1), 2, 3], [1, f(2.5), 3]):
        c.case(api('sample', ['a', 'b', 'c'], 1, counts), after)
    c.case(api('sample', ['a', 'b', 'c'], 7, [1, 2, 3]), api('sample', [], 0, []), after)
    # Distributions
    c.case(api('uniform', f(3), f(-2), n=2), api('uniform', f(1), f(1)), api('uniform', 1, 6), after)
    c.case(api('triangular', f(2), f(2), f(2)), api('triangular', f(1), f(1)), api('triangular', f(0), f(1), f(5), n=2),
           api('triangular', f(0), f(1), f(-5), n=2), api('triangular', f(0), f(10), f(0), n=2),
           api('triangular', f(0), f(10), f(10), n=2), api('triangular', f(10), f(0), f(3), n=2), after)
    c.case(api('normalvariate', f(0), f(-1), n=2), api('gauss', f(0), f(-1), n=2), api('gauss', f(0), f(0)), after)
    c.case(api('lognormvariate', f(1000), f(1)), after)
    c.case(api('lognormvariate', f(-1000), f(1)), api('lognormvariate', f(0), f(0)), after)
    c.case(api('expovariate', f(0)), after)
    c.case(api('expovariate', f(-1), n=2), api('expovariate', f('inf')), api('expovariate', f(1e-300)), after)
    c.case(api('vonmisesvariate', f(0), f(0)), api('vonmisesvariate', f(0), f(1e-6)), api('vonmisesvariate', f(0), f(1e-5)),
           api('vonmisesvariate', f(-3), f(1), n=2), api('vonmisesvariate', f(100), f(50), n=2),
           api('vonmisesvariate', f(1), f(1e10)), api('vonmisesvariate', f(1), f('inf')), after)
    for alpha, beta in ((0, 1), (1, 0), (-1, 1), (1, -2)):
        c.case(api('gammavariate', f(alpha), f(beta)), after)
    c.case(*(api('gammavariate', f(alpha), f(1), n=2) for alpha in (0.01, 0.5, 0.999, 1, 1.0001, 2, 100, 1e6, 1e300)),
           after)
    c.case(api('gammavariate', f(1e-300), f(1)), api('gammavariate', f(2), f('inf')), api('gammavariate', f(0.3), f(7)),
           after)
    c.case(api('betavariate', f(1), f(0)), after)
    c.case(api('betavariate', f(0), f(1)), after)
    c.case(api('betavariate', f(0.5), f(0.5), n=2), api('betavariate', f(1e-3), f(1e-3), n=3),
           api('betavariate', f(20), f(2)), after)
    c.case(api('paretovariate', f(0)), after)
    c.case(api('paretovariate', f(1e-9)), after)
    c.case(api('paretovariate', f(-1), n=2), api('paretovariate', f('inf')), api('paretovariate', f(1e-3)), after)
    c.case(api('weibullvariate', f(1), f(0)), after)
    c.case(api('weibullvariate', f(1), f(1e-3), n=3), after)
    c.case(api('weibullvariate', f(2), f(-1), n=2), api('weibullvariate', f(1), f('inf')), api('weibullvariate', f(-3), f(2)),
           after)
    return c.lines


def python_state(seed, calls):
    """The state of random.Random(seed) after calls, as json.dumps() writes it."""
    r = random.Random(seed)
    for name, *args in calls:
        getattr(r, name)(*args)
    return PositionalAPI(r).getstate()


def state_lines():
    """States handed from Python to PHP and back: a state Python wrote, set
    on a generator of another seed, draws on as Python's; getstate() after
    the same calls is Python's; a state refused changes nothing."""
    c = Cases('0', lambda: PythonSide(0))
    draws = (api('random', n=2), api('gauss', n=3), api('getrandbits', 64), api('randint', 1, 6, n=2))
    c.case(api('setstate', python_state(42, ())), *draws)
    c.case(api('setstate', python_state(42, (('random',), ('gauss',)))), *draws, api('getstate'))
    c.case(api('setstate', python_state('vesk', (('getrandbits', 32 * 1000), ('gauss',)))), *draws, api('getstate'))
    c.case(api('getstate'), api('gauss'), api('getstate'))
    # Tables Python takes as they are: at index 0 (drawn as it stands), and
    # of version 2, whose words and index Python takes modulo 2^32.
    c.case(api('setstate', [3, [1] * 624 + [0], None]), api('random', n=3), api('gauss'))
    c.case(api('setstate', [2, [-1] * 624 + [624 - 2**32], f(0.5)]), api('random', n=3), api('gauss', n=2))
    words = [1] * 624 + [624]

    def changed(at, w, version=3):
        return [version, words[:at] + [w] + words[at + 1:], None]
    refused = [
        [], [3], [4, words, None], [3, words, None, 1], [3, 17, None], [3, words[:624], None],
        changed(0, f(1.5)), changed(5, -1), changed(624, 625), changed(624, -1), changed(624, f(3)), changed(624, 'x'),
        changed(624, 2**32 - 1, 2), [None, words, None], ['3', words, None],
    ]
    c.case(api('random'), *(api('setstate', s, refusals=STATE_REFUSALS) for s in refused), api('random', n=2))
    return c.lines


def main():
    if len(sys.argv) != 1:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    warnings.simplefilter('error')  # a deprecated call would change the judge
    write(table())
    return 0


if __name__ == '__main__':
    sys.exit(main())
