--TEST--
range(): results and draw counts of every class against the reference, scaled and full-span edges
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const COUNT_SEED = 1;   // a seed whose calls show rejections
const CALLS = 3;        // calls per case on COUNT_SEED, draws printed per call
const CHECKED = 40;     // calls per case on every other seed

$cases = [
    '[5, 5]' => [5, 5],
    '[0, 1]' => [0, 1],
    '[0, 2]' => [0, 2],
    '[-10, 10]' => [-10, 10],
    '[0, 2^31]' => [0, 2 ** 31],                        // n = 2^31 + 1: nearly half the draws rejected
    '[0, 2^32 - 1]' => [0, 0xFFFFFFFF],
    '[-2^31, 2^31 - 1]' => [-(2 ** 31), 2 ** 31 - 1],
    '[0, 2^32]' => [0, 2 ** 32],                        // the narrowest wide span
    '[-2^62, 2^62]' => [-(2 ** 62), 2 ** 62],           // wide, n = 2^63 + 1: nearly half rejected
    '[-2^62, 2^62 - 1]' => [-(2 ** 62), 2 ** 62 - 1],   // wide power of two
    '[MIN, MAX]' => [PHP_INT_MIN, PHP_INT_MAX],
    '[MAX - 5, MAX]' => [PHP_INT_MAX - 5, PHP_INT_MAX],
    '[MIN, MIN + 3]' => [PHP_INT_MIN, PHP_INT_MIN + 3],
    '[2^53 + 1, 2^53 + 3]' => [2 ** 53 + 1, 2 ** 53 + 3], // bounds not exact as doubles
];
$scaled = ['GLibCRand', 'MT19937PHP'];

$draws = [];
$bad = [];
foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    foreach (array_unique(array_merge([COUNT_SEED], VESK_REF_SEEDS)) as $seed) {
        $g = new $class($seed);
        $ref = new VeskRef($short, $seed);
        foreach ($cases as $c => [$min, $max]) {
            $calls = $seed === COUNT_SEED ? CALLS : CHECKED;
            for ($i = 0; $i < $calls; $i++) {
                $before = $ref->source()->drawCount();
                $want = $ref->range($min, $max);
                if ($seed === COUNT_SEED) {
                    $draws[$c][$short][] = $ref->source()->drawCount() - $before;
                }
                $got = $g->range($min, $max);
                $outside = !in_array($short, $scaled, true) && ($got < $min || $got > $max);
                if ($got !== $want || $outside) {
                    $bad[] = "$short seed $seed $c call $i: $got, reference $want";
                    break;
                }
            }
            // The same number of draws taken: the next draw agrees.
            if ($g->next() !== $ref->next()) {
                $bad[] = "$short seed $seed $c: draw count differs";
                $g = new $class($seed);
                for ($i = $ref->source()->drawCount(); $i > 0; $i--) {
                    $g->next();
                }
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
echo $bad ? implode("\n", $bad) : 'all results as the reference', "\n";

// The full span from the raw draws d1, d2, d3 of one call: the uniform
// reduction adds min to the first 64-bit draw, the biased one discards d1
// and returns d2:d3 without min, the scaled ones give 0 for every 31-bit
// value of 2^30 or more and min + r * 2^33 below.
$full = [
    'GLibCRand' => function ($d) { return $d[0] >= 2 ** 30 ? 0 : PHP_INT_MIN + $d[0] * 2 ** 33; },
    'MT19937' => function ($d) { return (($d[0] << 32) | $d[1]) ^ PHP_INT_MIN; },
    'MT19937PHP' => function ($d) { $r = $d[0] >> 1; return $r >= 2 ** 30 ? 0 : PHP_INT_MIN + $r * 2 ** 33; },
    'MT19937MB' => function ($d) { return ($d[1] << 32) | $d[2]; },
    'XorShift128Plus' => function ($d) { return $d[0] ^ PHP_INT_MIN; },
];
$width = ['GLibCRand' => 1, 'MT19937' => 2, 'MT19937PHP' => 1, 'MT19937MB' => 3, 'XorShift128Plus' => 1];
foreach ($full as $short => $expect) {
    $cls = "VESK\\$short";
    $g = new $cls(42);
    $src = new VeskRefSource(VeskRef::ENGINES[$short], 42);
    $same = $zeros = 0;
    for ($i = 0; $i < 100; $i++) {
        $d = [];
        for ($k = 0; $k < $width[$short]; $k++) {
            $d[] = $short === 'XorShift128Plus' ? $src->next64() : $src->next32();
        }
        $got = $g->range(PHP_INT_MIN, PHP_INT_MAX);
        $same += $got === $expect($d);
        $zeros += $got === 0;
    }
    echo "$short [MIN, MAX], {$width[$short]} draw(s) a call: $same of 100 as derived from the draws, $zeros zero\n";
}

// Scaled reduction past 2^53: results leave [min, max], up to two above
// max, and near the top of the range min + t wraps to a negative value.
foreach ($scaled as $short) {
    $cls = "VESK\\$short";
    $g = new $cls(42);
    $offsets = [];
    for ($i = 0; $i < 300; $i++) {
        $offsets[$g->range(2 ** 53 + 1, 2 ** 53 + 3) - (2 ** 53 + 1)] = true;
    }
    ksort($offsets);
    $wrapped = 0;
    for ($i = 0; $i < 300; $i++) {
        $wrapped += $g->range(PHP_INT_MAX - 1536, PHP_INT_MAX) < 0;
    }
    echo "$short: [2^53 + 1, 2^53 + 3] gives min + ", implode(' ', array_keys($offsets)),
        "; [PHP_INT_MAX - 1536, PHP_INT_MAX] wrapped negative $wrapped of 300\n";
}

// max < min warns and returns false without drawing.
foreach (VESK_CLASSES as $class) {
    [$g, $twin] = twins($class, 9);
    echo attempt(function () use ($g) { return $g->range(10, 1); }),
        $g->next() === $twin->next() ? ', no draw' : ', drew', "\n";
}

// Arguments the engine converts to integers give what those integers give,
// in results and in draws, the order warning included.
$converted = [
    [['1', '6'], [1, 6]],
    [[1.0, 6.0], [1, 6]],
    [[true, '2'], [1, 2]],
    [['-5', 5], [-5, 5]],
    [[0, '1099511627776'], [0, 2 ** 40]],
    [['10', 1], [10, 1]],
];
foreach (VESK_CLASSES as $class) {
    [$g, $twin] = twins($class, 5);
    $same = 0;
    foreach ($converted as [$args, $ints]) {
        $got = attempt(function () use ($g, $args) { return $g->range(...$args); });
        $same += $got === attempt(function () use ($twin, $ints) { return $twin->range(...$ints); })
            && $g->next() === $twin->next();
    }
    echo "$class: converted arguments as integers in $same of ", count($converted), "\n";
}
--EXPECT--
draws, seed 1          GLibCRand       MT19937         MT19937PHP      MT19937MB       XorShift128Plus
[5, 5]                 1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[0, 1]                 1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[0, 2]                 1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[-10, 10]              1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[0, 2^31]              1,1,1           1,4,1           1,1,1           1,1,1           1,2,1
[0, 2^32 - 1]          1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[-2^31, 2^31 - 1]      1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[0, 2^32]              1,1,1           2,2,2           1,1,1           3,3,3           1,1,1
[-2^62, 2^62]          1,1,1           2,6,8           1,1,1           9,7,3           1,2,2
[-2^62, 2^62 - 1]      1,1,1           2,2,2           1,1,1           3,3,3           1,1,1
[MIN, MAX]             1,1,1           2,2,2           1,1,1           3,3,3           1,1,1
[MAX - 5, MAX]         1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[MIN, MIN + 3]         1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
[2^53 + 1, 2^53 + 3]   1,1,1           1,1,1           1,1,1           1,1,1           1,1,1
all results as the reference
GLibCRand [MIN, MAX], 1 draw(s) a call: 100 of 100 as derived from the draws, 54 zero
MT19937 [MIN, MAX], 2 draw(s) a call: 100 of 100 as derived from the draws, 0 zero
MT19937PHP [MIN, MAX], 1 draw(s) a call: 100 of 100 as derived from the draws, 42 zero
MT19937MB [MIN, MAX], 3 draw(s) a call: 100 of 100 as derived from the draws, 0 zero
XorShift128Plus [MIN, MAX], 1 draw(s) a call: 100 of 100 as derived from the draws, 0 zero
GLibCRand: [2^53 + 1, 2^53 + 3] gives min + 0 1 2 3 4; [PHP_INT_MAX - 1536, PHP_INT_MAX] wrapped negative 67 of 300
MT19937PHP: [2^53 + 1, 2^53 + 3] gives min + 0 1 2 3 4; [PHP_INT_MAX - 1536, PHP_INT_MAX] wrapped negative 73 of 300
Warning: VESK\GLibCRand::range(): max(1) is smaller than min(10) / false, no draw
Warning: VESK\MT19937::range(): max(1) is smaller than min(10) / false, no draw
Warning: VESK\MT19937PHP::range(): max(1) is smaller than min(10) / false, no draw
Warning: VESK\MT19937MB::range(): max(1) is smaller than min(10) / false, no draw
Warning: VESK\XorShift128Plus::range(): max(1) is smaller than min(10) / false, no draw
VESK\GLibCRand: converted arguments as integers in 6 of 6
VESK\MT19937: converted arguments as integers in 6 of 6
VESK\MT19937PHP: converted arguments as integers in 6 of 6
VESK\MT19937MB: converted arguments as integers in 6 of 6
VESK\XorShift128Plus: converted arguments as integers in 6 of 6
