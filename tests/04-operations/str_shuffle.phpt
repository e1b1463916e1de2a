--TEST--
strShuffle(): results and draw counts of every class against the reference and str_shuffle()
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const COUNT_SEED = 42;

$cases = [
    'empty' => '',
    '1 byte' => 'a',
    '2 bytes' => 'ab',
    '3 bytes' => 'abc',
    'NUL bytes' => "\0a\0\0b\0",
    '1000 bytes' => str_repeat('0123456789', 100),
];

$draws = [];
$bad = [];
foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    foreach (array_unique(array_merge([COUNT_SEED], VESK_REF_SEEDS)) as $seed) {
        $g = new $class($seed);
        $ref = new VeskRef($short, $seed);
        if ($short === 'MT19937') {
            mt_srand($seed);
        }
        foreach ($cases as $c => $s) {
            for ($i = 0; $i < 3; $i++) {
                $before = $ref->source()->drawCount();
                $want = $ref->strShuffle($s);
                if ($seed === COUNT_SEED) {
                    $draws[$c][$short][] = $ref->source()->drawCount() - $before;
                }
                $arg = substr("#$s", 1);    // a string of its own, held only by $arg
                $got = $g->strShuffle($arg);
                if ($got !== $want || $arg !== $s) {
                    $bad[] = "$short seed $seed $c call $i: " . bin2hex($got) . ', reference ' . bin2hex($want)
                        . ($arg === $s ? '' : ', argument changed');
                    break;
                }
                if ($short === 'MT19937' && str_shuffle($s) !== $want) {
                    $bad[] = "seed $seed $c call $i: str_shuffle() differs";
                }
            }
            if ($g->next() !== $ref->next()) {
                $bad[] = "$short seed $seed $c: draw count differs";
                $g = new $class($seed);
                for ($i = $ref->source()->drawCount(); $i > 0; $i--) {
                    $g->next();
                }
            }
            if ($short === 'MT19937') {
                mt_rand();  // keeps step with next() above
            }
        }
    }
}
echo rtrim(sprintf("%-14s %s", 'draws, seed ' . COUNT_SEED, implode(' ', array_map(function ($c) {
    return str_pad(substr($c, 5), 15);
}, VESK_CLASSES)))), "\n";
foreach (array_keys($cases) as $c) {
    echo rtrim(sprintf("%-14s %s", $c, implode(' ', array_map(function ($d) {
        return str_pad(implode(',', $d), 15);
    }, $draws[$c])))), "\n";
}
echo $bad ? implode("\n", $bad) : 'all results as the reference, MT19937 as str_shuffle(), arguments unchanged', "\n";
--EXPECT--
draws, seed 42 GLibCRand       MT19937         MT19937PHP      MT19937MB       XorShift128Plus
empty          0,0,0           0,0,0           0,0,0           0,0,0           0,0,0
1 byte         0,0,0           0,0,0           0,0,0           0,0,0           0,0,0
2 bytes        1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
3 bytes        2,2,2           2,2,2           2,2,2           2,2,2           2,2,2
NUL bytes      5,5,5           5,5,5           5,5,5           5,5,5           5,5,5
1000 bytes     999,999,999     999,999,999     999,999,999     999,999,999     999,999,999
all results as the reference, MT19937 as str_shuffle(), arguments unchanged
