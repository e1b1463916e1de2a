--TEST--
Long runs of the classes of other languages equal their ports, through the paths the tables meet rarely: rng() whose first bytes are zero, rejections of nextInt(n), nextInt(a, b) and nextLong(a, b), Java's Gaussians into their tail, Python's and NumPy's frequent rejections (tested four attempts at a time) of one, two and three draws, their shuffles across table reloads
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
    // Gaussians past 3.5, from an s so small that its log leads; and a span of
    // Java's int that wraps, drawn until in range, one draw in two rejected.
    ['VESK\JavaRandom', 'JavaRandomPort', 13, function ($g) { return $g->nextGaussian(); }, 20000,
        function ($x) { return abs($x) > 3.5; }],
    ['VESK\JavaRandom', 'JavaRandomPort', 14, function ($g) { return $g->nextInt(-2 ** 30, 2 ** 30 + 1); }, 20000,
        function ($x) { return false; }],
    ['VESK\PythonRandom', 'RefPythonRandom', 3, function ($g) { return $g->range(0, 7); }, 20000,
        function ($x) { return false; }],
    ['VESK\PythonRandom', 'RefPythonRandom', 4, function ($g) { return $g->range(0, 2 ** 40); }, 5000,
        function ($x) { return false; }],
    ['VESK\PythonRandom', 'RefPythonRandom', 5, function ($g) { return $g->range(PHP_INT_MIN, PHP_INT_MAX); }, 5000,
        function ($x) { return false; }],
    ['VESK\PythonRandom', 'RefPythonRandom', 6, function ($g) { $a = range(1, 1500); $g->shuffle($a); return $a; }, 20,
        function ($x) { return false; }],
    ['VESK\NumPyRandomState', 'RefNumPyRandomState', 7, function ($g) { return $g->range(0, 4); }, 20000,
        function ($x) { return false; }],
    ['VESK\NumPyRandomState', 'RefNumPyRandomState', 8, function ($g) { return $g->range(-1, 2 ** 40); }, 5000,
        function ($x) { return false; }],
    ['VESK\NumPyRandomState', 'RefNumPyRandomState', 9, function ($g) { return $g->strShuffle(str_repeat('abc', 500)); }, 20,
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
VESK\JavaRandom 13: 20000 calls, all equal, rare path met
VESK\JavaRandom 14: 20000 calls, all equal
VESK\PythonRandom 3: 20000 calls, all equal
VESK\PythonRandom 4: 5000 calls, all equal
VESK\PythonRandom 5: 5000 calls, all equal
VESK\PythonRandom 6: 20 calls, all equal
VESK\NumPyRandomState 7: 20000 calls, all equal
VESK\NumPyRandomState 8: 5000 calls, all equal
VESK\NumPyRandomState 9: 20 calls, all equal
