--TEST--
shuffle(): results and draw counts of every class against the reference and PHP's shuffle(), holes included
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const COUNT_SEED = 42;

function show(array $a): string
{
    return implode(' ', array_map('trim', explode("\n", var_export($a, true))));
}

$holes = array_fill(0, 12, VESK_REF_HOLE);
foreach ([0, 4, 5, 9, 11] as $i) {
    $holes[$i] = "v$i";
}
// slot descriptions (see reference.inc)
$cases = [
    'empty' => [],
    'one, string key' => ['k' => 'v'],
    'packed, 8' => range(10, 17),
    'string keys' => ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5],
    'mixed keys' => [5 => 'a', 'x' => 'b', -3 => 'c', 'y' => 'd'],
    '3 slots, middle a hole' => ['a', VESK_REF_HOLE, 'c'],
    '12 slots, 5 live' => $holes,
    'packed, 700' => range(1, 700),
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
        foreach ($cases as $c => $slots) {
            for ($i = 0; $i < 3; $i++) {
                $before = $ref->source()->drawCount();
                $want = $ref->shuffle($slots);
                if ($seed === COUNT_SEED) {
                    $draws[$c][$short][] = $ref->source()->drawCount() - $before;
                }
                $a = ref_array_from_slots($slots);
                $ok = $g->shuffle($a);
                if ($ok !== true || $a !== $want) {
                    $bad[] = "$short seed $seed $c call $i: " . show($a) . ', reference ' . show($want);
                    break;
                }
                if ($short === 'MT19937') {
                    $a = ref_array_from_slots($slots);
                    shuffle($a);
                    if ($a !== $want) {
                        $bad[] = "seed $seed $c call $i: shuffle() differs";
                    }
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
echo rtrim(sprintf("%-22s %s", 'draws, seed ' . COUNT_SEED, implode(' ', array_map(function ($c) {
    return str_pad(substr($c, 5), 15);
}, VESK_CLASSES)))), "\n";
foreach (array_keys($cases) as $c) {
    echo rtrim(sprintf("%-22s %s", $c, implode(' ', array_map(function ($d) {
        return str_pad(implode(',', $d), 15);
    }, $draws[$c])))), "\n";
}
echo $bad ? implode("\n", $bad) : "all results as the reference, MT19937's as shuffle()", "\n";
--EXPECT--
draws, seed 42         GLibCRand       MT19937         MT19937PHP      MT19937MB       XorShift128Plus
empty                  0,0,0           0,0,0           0,0,0           0,0,0           0,0,0
one, string key        0,0,0           0,0,0           0,0,0           0,0,0           0,0,0
packed, 8              7,7,7           7,7,7           7,7,7           7,7,7           7,7,7
string keys            4,4,4           4,4,4           4,4,4           4,4,4           4,4,4
mixed keys             3,3,3           3,3,3           3,3,3           3,3,3           3,3,3
3 slots, middle a hole 1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
12 slots, 5 live       4,4,4           4,4,4           4,4,4           4,4,4           4,4,4
packed, 700            699,699,699     699,699,699     699,699,699     699,699,699     699,699,699
all results as the reference, MT19937's as shuffle()
