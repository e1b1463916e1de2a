--TEST--
jump(a) then jump(b) equals jump(a + b) for distances near 2^62, up to PHP_INT_MAX
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

$pairs = [
    [(1 << 62) + 12345, (1 << 62) - 99999],
    [(1 << 62) - 1, (1 << 62)],           // a + b = PHP_INT_MAX
    [PHP_INT_MAX - 623, 623],
    [3, (1 << 62) + (1 << 61) + 77],
];
// MT19937MB, PythonRandom and NumPyRandomState jump as MT19937 does, over the
// same table; SeedRandom and DotNetRandom cannot jump.
$jumping = array_diff(VESK_ALL_CLASSES,
    ['VESK\MT19937MB', 'VESK\PythonRandom', 'VESK\NumPyRandomState', 'VESK\SeedRandom', 'VESK\DotNetRandom']);
foreach ($jumping as $class) {
    $bad = [];
    foreach ([5 => $pairs, -77 => [$pairs[0]]] as $seed => $cases) {
        foreach (class_takes_seed($class, $seed) ? $cases : [] as [$a, $b]) {
            [$one, $two] = twins($class, $seed);
            $one->next();
            $two->next();
            $one->jump($a);
            $one->jump($b);
            $two->jump($a + $b);
            if (serialize($one) !== serialize($two) || $one->next64() !== $two->next64()) {
                $bad[] = "seed $seed, $a + $b";
            }
        }
    }
    echo $class, ': ', $bad ? 'differs at ' . implode('; ', $bad) : 'adds up', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: adds up
VESK\MT19937: adds up
VESK\MT19937PHP: adds up
VESK\XorShift128Plus: adds up
VESK\JavaRandom: adds up
VESK\LuaRandom: adds up
VESK\NumPyGenerator: adds up
