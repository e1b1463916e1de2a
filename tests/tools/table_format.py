"""The table format of tests/lib/tables.inc, for the oracles that run in
Python (python_oracle.py, numpy_oracle.py): the cases of a seed, the steps
of the vesk interface's methods every such class has, and the table values
of a language's own methods (".METHOD(VALUES)" steps).

A case is a list of steps, each (STEP, function of the side giving its
RESULT), replayed on a new object of the seed:

    c = Cases('42', lambda: Side(42))
    c.case(repeat('next', 5, lambda s: s.next()), call('choice', [1, 2, 3]))

call(name, *args) steps call the runtime's method of that name on the side's
object, `side.r`, and write what it returns, or how it refuses.
"""
import hashlib
import struct

INT_MIN = -2**63
INT_MAX = 2**63 - 1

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


def float_hex(x):
    return struct.pack('>d', x).hex()


def value(v):
    """A runtime's value as a table value: integers in decimal, floats as
    f:HEX of their IEEE bits, bytes and text (as UTF-8) as s:HEX, None, True
    and False as null, true and false, lists and tuples as [...], dicts as
    {KEY:VALUE,...}. NumPy's scalars and arrays are taken as Python's."""
    if hasattr(v, 'tolist'):  # a NumPy scalar or array
        v = v.tolist()
    if v is None or isinstance(v, bool):
        return {None: 'null', True: 'true', False: 'false'}[v]
    if isinstance(v, int):
        if not INT_MIN <= v <= INT_MAX:
            raise ValueError(f'{v} is no PHP integer')
        return str(v)
    if isinstance(v, float):
        return 'f:' + float_hex(v)
    if isinstance(v, str):
        v = v.encode('utf-8')
    if isinstance(v, (bytes, bytearray)):
        return 's:' + bytes(v).hex()
    if isinstance(v, (list, tuple)):
        return '[' + ','.join(value(item) for item in v) + ']'
    if isinstance(v, dict):
        return '{' + ','.join(f'{value(k)}:{value(item)}' for k, item in v.items()) + '}'
    raise TypeError(f'no table value for {v!r}')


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


def call(name, *args, n=1, refusals=None, method=None):
    """The step .NAME(ARGS), n times: the runtime's method `method` (by
    default NAME) of side.r. An exception it raises is written as
    "!CLASS: MESSAGE", CLASS the one vesk throws: refusals maps the runtime's
    exception classes to it (by default each to its own name)."""
    refusals = refusals or {}
    step = f'.{name}(' + ','.join(value(a) for a in args) + ')' + (f'*{n}' if n > 1 else '')

    def result(side):
        out = []
        for _ in range(n):
            try:
                out.append(value(getattr(side.r, method or name)(*args)))
            except Exception as e:  # the refusal is the result
                kind = refusals.get(type(e), type(e).__name__)
                message = str(e)
                if ';' in message or '\t' in message:
                    raise ValueError(f'unwritable message {message!r}')
                out.append(f'!{kind}: {message}')
        return ' '.join(out)
    return (step, result)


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


def interface_lines(seed_text, make, ranges, jumps):
    """The cases of one seed over the vesk interface: every method, the spans,
    shuffles, jumps one after another, a long run of next(), and methods in
    turn on one object. The side has next(), next64(), next_float(),
    range(low, high), shuffle(list) and jump(n)."""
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


def write(lines):
    """Prints a table's lines as the tables are kept: UTF-8, LF."""
    import sys
    sys.stdout.reconfigure(encoding='utf-8', newline='\n')
    print('\n'.join(lines))
