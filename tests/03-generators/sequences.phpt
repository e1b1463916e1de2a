--TEST--
next() and next64() of every class equal the reference generators over several MT reloads
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

$seeds = [0, 1, -1, 5, 42, 2 ** 31 - 1, -(2 ** 31 - 1), 2 ** 31, 2 ** 32, -(2 ** 32), 2 ** 32 + 1, 2 ** 32 + 5,
    PHP_INT_MIN, PHP_INT_MAX, 1234567890123, -987654321];
mt_srand(20261222);
for ($i = 0; $i < 8; $i++) {
    $seeds[] = mt_rand(PHP_INT_MIN, PHP_INT_MAX);
}

foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    $mismatches = 0;
    foreach ($seeds as $seed) {
        $g = new $class($seed);
        $ref = new VeskRef($short, $seed);
        // 1300 next() calls cross two MT reloads; next64() mixes in pairs of draws.
        for ($i = 0; $i < 1500; $i++) {
            $method = $i % 7 === 3 ? 'next64' : 'next';
            $got = $g->$method();
            if ($got !== $ref->$method()) {
                $mismatches++;
            }
            if ($got < 0 || ($method === 'next' && $got > 0x7FFFFFFF)) {
                echo "$class seed $seed: $method() out of range: $got\n";
            }
        }
    }
    echo "$short: $mismatches mismatches\n";
}
--EXPECT--
GLibCRand: 0 mismatches
MT19937: 0 mismatches
MT19937PHP: 0 mismatches
MT19937MB: 0 mismatches
XorShift128Plus: 0 mismatches
