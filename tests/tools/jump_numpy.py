#!/usr/bin/python3
"""VESK\\MT19937::jump(n) against NumPy's MT19937 stepped n raw draws.

NumPy's Mersenne Twister is an independent implementation of the published
twist. Both start from the same 624 words and position (a seeded object's
state, and a state part-way through its table); NumPy then draws n raw
values with random_raw() in chunks, and the states must be equal: the 624
words and the position of the next word.

    tests/tools/jump_numpy.py PHP VESK_SO [N ...]    (default N: 10^9)

NumPy is Debian's python3-numpy, hence /usr/bin/python3.

Run by hand, outside the timed suite: 10^9 draws take NumPy some seconds.
"""
import json
import subprocess
import sys
import time

import numpy as np

PHP_STATE = r'''
$g = new VESK\MT19937((int) $argv[1]);
for ($i = 0; $i < (int) $argv[2]; $i++) $g->next();
$before = $g->__serialize()[1];
$t = microtime(true);
$g->jump((int) $argv[3]);
$took = microtime(true) - $t;
echo json_encode([$before, $g->__serialize()[1], $took]);
'''


def php_states(php, so, seed, drawn, n):
    out = subprocess.run([php, '-n', '-d', 'extension=' + so, '-r', PHP_STATE, '--', str(seed), str(drawn), str(n)],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(out)


def numpy_step(words, left, n):
    """The state after n raw draws: (624 words, words left before a reload)."""
    bitgen = np.random.MT19937()
    bitgen.state = {'bit_generator': 'MT19937',
                    'state': {'key': np.array(words, dtype=np.uint32), 'pos': 624 - left}}
    chunk = 10_000_000
    while n > 0:
        bitgen.random_raw(min(chunk, n))
        n -= min(chunk, n)
    state = bitgen.state['state']
    return [int(w) for w in state['key']], 624 - int(state['pos'])


def main():
    if len(sys.argv) < 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    php, so = sys.argv[1], sys.argv[2]
    distances = [int(a) for a in sys.argv[3:]] or [10**9]
    failed = 0
    for n in distances:
        for seed, drawn in [(5489, 0), (42, 1000), (-7, 300)]:
            before, after, took = php_states(php, so, seed, drawn, n)
            started = time.time()
            words, left = numpy_step(before[:624], before[624], n)
            same = words == after[:624] and left == after[624]
            failed += not same
            print(f'seed {seed}, {drawn} drawn, n {n}: {"equal" if same else "DIFFER"} '
                  f'(jump {took * 1e3:.2f} ms, NumPy {time.time() - started:.1f} s)')
    print(f'{len(distances) * 3 - failed} passed, {failed} failed')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
