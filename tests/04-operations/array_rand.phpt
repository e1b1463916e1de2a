--TEST--
arrayRand(): keys and draw counts of every class against the reference and array_rand(), holes included
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const COUNT_SEED = 42;

function show($v): string
{
    return implode(' ', array_map('trim', explode("\n", var_export($v, true))));
}

// slot descriptions (see reference.inc)
$scan = array_fill(0, 8, VESK_REF_HOLE) + [8 => 'v8', 9 => 'v9'];   // one key: fewer than half live, scanned
$sample = [];                                                      // one key: half live, slots sampled
for ($i = 0; $i < 8; $i++) {
    $sample["k$i"] = $i % 2 ? "v$i" : VESK_REF_HOLE;
}
$arrays = [
    'packed' => range(10, 16),
    'string keys' => ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5, 'f' => 6],
    'mixed keys' => [5 => 'a', 'x' => 'b', -3 => 'c', 'y' => 'd', 100 => 'e'],
    'last 2 of 10 live' => $scan,
    'odd 4 of 8 live' => $sample,
];

$cases = [];
foreach ($arrays as $name => $slots) {
    $n = count(ref_live_keys($slots));
    // no second argument, then one key, two, just below and above the complement mode, all but one, all
    foreach (array_unique([null, 1, 2, $n >> 1, ($n >> 1) + 1, $n - 1, $n], SORT_REGULAR) as $num) {
        if ($num === null || ($num >= 1 && $num <= $n)) {
            $cases[] = [$name, $slots, $num];
        }
    }
}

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
        foreach ($cases as $c => [$name, $slots, $num]) {
            $a = ref_array_from_slots($slots);
            $label = "$name, " . ($num === null ? 'default' : $num);
            for ($i = 0; $i < 3; $i++) {
                $before = $ref->source()->drawCount();
                $want = $num === null ? $ref->arrayRand($slots) : $ref->arrayRand($slots, $num);
                if ($seed === COUNT_SEED) {
                    $draws[$c][$short][] = $ref->source()->drawCount() - $before;
                }
                $got = $num === null ? $g->arrayRand($a) : $g->arrayRand($a, $num);
                $inOrder = !is_array($got) || array_values(array_intersect(array_keys($a), $got)) === $got;
                if ($got !== $want || !$inOrder) {
                    $bad[] = "$short seed $seed $label call $i: " . show($got) . ', reference ' . show($want);
                    break;
                }
                if ($short === 'MT19937' && ($php = array_rand($a, $num ?? 1)) !== $want) {
                    $bad[] = "seed $seed $label call $i: array_rand() gives " . show($php);
                }
            }
            if ($g->next() !== $ref->next()) {
                $bad[] = "$short seed $seed $label: draw count differs";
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
echo rtrim(sprintf("%-28s %s", 'draws, seed ' . COUNT_SEED, implode(' ', array_map(function ($c) {
    return str_pad(substr($c, 5), 15);
}, VESK_CLASSES)))), "\n";
foreach ($cases as $c => [$name, , $num]) {
    echo rtrim(sprintf("%-28s %s", "$name, " . ($num ?? 'default'), implode(' ', array_map(function ($d) {
        return str_pad(implode(',', $d), 15);
    }, $draws[$c])))), "\n";
}
echo $bad ? implode("\n", $bad) : "all keys as the reference and in input order, MT19937's as array_rand()", "\n";
--EXPECT--
draws, seed 42               GLibCRand       MT19937         MT19937PHP      MT19937MB       XorShift128Plus
packed, default              1,4,5           1,1,1           1,1,1           1,1,1           1,1,1
packed, 1                    3,1,2           1,1,1           1,1,1           1,1,1           1,1,1
packed, 2                    7,6,5           4,2,2           2,2,2           4,2,2           2,3,2
packed, 3                    6,7,6           3,4,3           4,3,3           3,4,3           4,3,3
packed, 4                    7,5,7           5,4,3           4,5,4           5,4,3           3,3,3
packed, 6                    7,7,7           1,1,1           1,1,1           1,1,1           1,1,1
packed, 7                    7,7,7           0,0,0           0,0,0           0,0,0           0,0,0
string keys, default         5,5,3           1,1,1           1,1,1           1,1,1           1,1,1
string keys, 1               4,3,5           1,1,1           1,1,1           1,1,1           1,1,1
string keys, 2               3,5,6           2,2,2           3,3,2           2,2,2           2,2,2
string keys, 3               6,6,5           3,3,4           3,5,3           3,3,4           3,3,3
string keys, 4               6,6,6           2,2,2           2,3,2           2,2,2           2,2,2
string keys, 5               6,6,6           1,1,1           1,1,1           1,1,1           1,1,1
string keys, 6               6,6,6           0,0,0           0,0,0           0,0,0           0,0,0
mixed keys, default          3,3,4           1,1,1           1,1,1           1,1,1           1,1,1
mixed keys, 1                4,5,2           1,1,1           1,1,1           1,1,1           1,1,1
mixed keys, 2                3,4,5           2,2,2           2,2,4           2,2,2           2,2,3
mixed keys, 3                5,5,5           2,2,2           2,2,2           2,2,2           2,3,2
mixed keys, 4                4,5,5           1,1,1           1,1,1           1,1,1           1,1,1
mixed keys, 5                5,5,5           0,0,0           0,0,0           0,0,0           0,0,0
last 2 of 10 live, default   2,1,1           1,1,1           1,1,1           1,1,1           1,1,1
last 2 of 10 live, 1         1,2,1           1,1,1           1,1,1           1,1,1           1,1,1
last 2 of 10 live, 2         2,2,2           0,0,0           0,0,0           0,0,0           0,0,0
odd 4 of 8 live, default     2,3,1           1,2,3           1,4,1           1,2,3           2,1,4
odd 4 of 8 live, 1           4,1,4           2,1,1           1,1,2           2,1,1           1,1,1
odd 4 of 8 live, 2           4,4,2           3,4,2           2,2,2           3,4,2           2,2,2
odd 4 of 8 live, 3           4,3,4           1,1,1           1,1,1           1,1,1           1,1,1
odd 4 of 8 live, 4           4,4,4           0,0,0           0,0,0           0,0,0           0,0,0
all keys as the reference and in input order, MT19937's as array_rand()
