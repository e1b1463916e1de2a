"""The python3 plugin's timing (bench/languages/README.md has the interface).

    python3.py describe CASES
    python3.py run CASES MS ROUNDS

Each case runs in a function of its own, as timeit runs a statement: the
runtime-setup, then CASE_UNROLL copies of the expression in a timed loop,
then the same loop empty, whose time is subtracted; the collector is off
while it runs.
"""
import gc
import itertools
import sys
import time

CASE_UNROLL = 10  # as bench/languages/cases.inc


def read_cases(path):
    """The runtime-setup and the (label, expression) of every case."""
    setup, cases = [], []
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("# runtime-setup:"):
                setup.append(line[len("# runtime-setup:"):].removeprefix(" "))
            elif line.strip() and not line.startswith("#"):
                fields = line.split("\t")
                cases.append((fields[0], fields[2]))
    return "\n".join(setup), cases


def batch(setup, expression):
    """A function of a count n: (ns of n iterations of the loop, ns of n empty ones)."""
    body = "\n".join("    " + line for line in setup.splitlines())
    source = (f"def case_batch(_n, _clock=_clock, _repeat=_repeat):\n{body}\n"
              f"    _t0 = _clock()\n    for _ in _repeat(None, _n):\n        {'; '.join([expression] * CASE_UNROLL)}\n"
              f"    _t1 = _clock()\n    for _ in _repeat(None, _n):\n        pass\n    _t2 = _clock()\n"
              f"    return _t1 - _t0, _t2 - _t1\n")
    namespace = {"_clock": time.perf_counter_ns, "_repeat": itertools.repeat}
    exec(compile(source, "<case>", "exec"), namespace)
    return namespace["case_batch"]


def calibrate(run, target_ns):
    """The count whose batch takes about target_ns, as php_side.php finds it."""
    n = 1
    while True:
        ns = max(1, run(n)[0])
        if ns >= target_ns / 8 or n >= 1 << 24:
            return max(1, round(n * target_ns / ns))
        n *= 8


def describe(path):
    setup, _ = read_cases(path)
    try:
        exec(setup, {})
    except Exception as e:  # a module missing, most often
        sys.exit(f"python3: the runtime-setup of {path} fails: {type(e).__name__}: {e}")
    name = f"CPython {sys.version.split()[0]}"
    if "numpy" in sys.modules:
        name = f"NumPy {sys.modules['numpy'].__version__}, {name}"
    print(name)


def run(path, ms, rounds):
    setup, cases = read_cases(path)
    batches = [batch(setup, expression) for _, expression in cases]
    target_ns = float(ms) * 1e6
    counts = None
    gc.disable()
    for _ in range(int(rounds)):
        if not sys.stdin.readline():
            break
        # The first round's turn calibrates, so that the other side never runs meanwhile.
        if counts is None:
            counts = [calibrate(b, target_ns) for b in batches]
        out = []
        for (label, _), b, n in zip(cases, batches, counts):
            loop, empty = b(n)
            out.append(f"{label}\t{max(0, loop - empty) / (n * CASE_UNROLL):.3f}\n")
        sys.stdout.write("".join(out) + "\n")
        sys.stdout.flush()


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "describe":
        describe(sys.argv[2])
    elif len(sys.argv) == 5 and sys.argv[1] == "run":
        run(*sys.argv[2:])
    else:
        sys.exit("usage: python3.py describe CASES | run CASES MS ROUNDS")


if __name__ == "__main__":
    main()
