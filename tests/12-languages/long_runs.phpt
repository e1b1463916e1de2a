--TEST--
Long runs of JavaRandom and SeedRandom equal their ports, through the paths the tables meet rarely: rng() whose first bytes are zero, rejections of nextInt(n) and nextLong(a, b)
--FILE--
<?php
require __DIR__ . '/../lib/languages.inc';

/* [class, port, seed, call, count, how often the rare path comes] */
$runs = [
    ['VESK\SeedRandom', 'SeedRandomPort', 'long', function ($g) { return $g->nextFloat(); }, 100000,
        function ($x) { return $x < 2 ** -12; }],
    ['VESK\SeedRandom', 'SeedRandomPort', 7, function ($g) { return $g->range(PHP_INT_MIN, PHP_INT_MAX); }, 20000,
        function ($x) { return false; }],
    ['VESK\JavaRandom', 'JavaRandomPort', 11, function ($g) { return $g->range(0, 1717986917); }, 20000,
        function ($x) { return false; }],
    ['VESK\JavaRandom', 'JavaRandomPort', 12, function ($g) { return $g->range(-1, PHP_INT_MAX - 1); }, 20000,
        function ($x) { return false; }],
];
foreach ($runs as [$class, $port, $seed, $call, $count, $rare]) {
    $g = new $class($seed);
    $p = new $port($seed);
    $differ = $seen = 0;
    for ($i = 0; $i < $count; $i++) {
        $x = $call($g);
        $differ += $x !== $call($p);
        $seen += $rare($x);
    }
    echo "$class $seed: $count calls, ", $differ ? "$differ DIFFER" : 'all equal', $seen ? ', rare path met' : '', "\n";
}
?>
--EXPECT--
VESK\SeedRandom long: 100000 calls, all equal, rare path met
VESK\SeedRandom 7: 20000 calls, all equal
VESK\JavaRandom 11: 20000 calls, all equal
VESK\JavaRandom 12: 20000 calls, all equal
