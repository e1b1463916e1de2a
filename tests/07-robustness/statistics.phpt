--TEST--
Frequencies of range(), shuffle() and strShuffle() pass a chi-square check for every class
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* Pearson's statistic over equally likely cells, and a bound no fixed seed
 * exceeds by chance (about 6 standard deviations above its mean). */
function chi_square_ok(array $counts, int $cells): bool
{
    $total = array_sum($counts);
    $expected = $total / $cells;
    $x = 0.0;
    for ($i = 0; $i < $cells; $i++) {
        $x += (($counts[$i] ?? 0) - $expected) ** 2 / $expected;
    }
    $df = $cells - 1;
    return $x < $df + 6 * sqrt(2 * $df) + 10;
}

const SAMPLES = 12000;
// [label, cells, draw => cell]
$cases = [
    ['range(1, 6)', 6, function ($g) { return $g->range(1, 6) - 1; }],
    ['range(0, 16)', 17, function ($g) { return $g->range(0, 16); }],
    ['range(-2^31, 2^31) in 16 bins', 16, function ($g) {
        return min(15, intdiv($g->range(-2 ** 31, 2 ** 31) + 2 ** 31, intdiv(2 ** 32 + 1, 16) + 1));
    }],
    ['range(0, 2^40) in 16 bins', 16, function ($g) { return $g->range(0, 2 ** 40 - 1) >> 36; }],
    ['shuffle of 4', 24, function ($g) {
        $a = [0, 1, 2, 3];
        $g->shuffle($a);
        return permutation_index($a);
    }],
    ['strShuffle of 4', 24, function ($g) {
        return permutation_index(array_map('intval', str_split($g->strShuffle('0123'))));
    }],
];

function permutation_index(array $p): int
{
    $index = 0;
    $n = count($p);
    for ($i = 0; $i < $n; $i++) {
        $smaller = 0;
        for ($j = $i + 1; $j < $n; $j++) {
            $smaller += $p[$j] < $p[$i];
        }
        $index = $index * ($n - $i) + $smaller;
    }
    return $index;
}

foreach (VESK_ALL_CLASSES as $class) {
    $g = new $class(123456789);
    $failed = [];
    foreach ($cases as [$label, $cells, $cell]) {
        $counts = [];
        for ($i = 0; $i < SAMPLES; $i++) {
            $c = $cell($g);
            $counts[$c] = ($counts[$c] ?? 0) + 1;
        }
        if (count($counts) !== $cells || !chi_square_ok($counts, $cells)) {
            $failed[] = $label;
        }
    }
    echo "$class: ", $failed ? 'skewed ' . implode(', ', $failed) : 'uniform', "\n";
}
--EXPECT--
VESK\GLibCRand: uniform
VESK\MT19937: uniform
VESK\MT19937PHP: uniform
VESK\MT19937MB: uniform
VESK\XorShift128Plus: uniform
VESK\PythonRandom: uniform
VESK\NumPyRandomState: uniform
VESK\JavaRandom: uniform
VESK\SeedRandom: uniform
VESK\DotNetRandom: uniform
VESK\LuaRandom: uniform
VESK\NumPyGenerator: uniform
