--TEST--
next() and next64() of every class equal the reference generators over several MT reloads
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

// Seed => draws compared; 1500 cross two MT reloads.
$seeds = [0 => 1500, 1 => 1500, -1 => 1500, 2 ** 32 + 1 => 1500, 2 ** 31 - 1 => 1500, PHP_INT_MIN => 1500,
    PHP_INT_MAX => 1500, 5 => 100, 42 => 100, -(2 ** 31 - 1) => 100, 2 ** 31 => 100, 2 ** 32 => 100,
    -(2 ** 32) => 100, 2 ** 32 + 5 => 100, 1234567890123 => 100, -987654321 => 100];
mt_srand(20261222);
for ($i = 0; $i < 8; $i++) {
    $seeds[mt_rand(PHP_INT_MIN, PHP_INT_MAX)] = 100;
}

foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    $mismatches = 0;
    foreach ($seeds as $seed => $count) {
        $g = new $class($seed);
        $ref = new VeskRef($short, $seed);
        // next64() mixes in pairs of draws.
        for ($i = 0; $i < $count; $i++) {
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
