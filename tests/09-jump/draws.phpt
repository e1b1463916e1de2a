--TEST--
jump(n) leaves each class where n raw draws leave it: the same state and the same next values of every method
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* What an object holds and gives next, from a copy of it. */
function look(VESK\RNGInterface $g): string
{
    $c = clone $g;
    return serialize($g) . ' ' . implode(',', [$c->next(), $c->next64(), $c->range(1, 100),
        $c->range(PHP_INT_MIN, PHP_INT_MAX), $c->strShuffle('abcdef')]);
}

// The block edges: GLibCRand's ring of 344, the MT table of 624, the switch
// from stepping to the polynomial at 4096 (GLibCRand, XorShift128Plus), and
// the degree of the MT polynomial.
$distances = [0, 1, 2, 343, 344, 345, 623, 624, 625, 1247, 1248, 4095, 4096, 4097, 19937];
foreach (VESK_CLASSES as $class) {
    $bad = [];
    foreach ([42, -5] as $seed) {
        foreach ([0, 300] as $drawn) {
            $start = new $class($seed);
            for ($i = 0; $i < $drawn; $i++) {
                $start->next();
            }
            $stepped = clone $start;
            $done = 0;
            foreach ($distances as $n) {
                for (; $done < $n; $done++) {
                    $stepped->next();
                }
                $jumped = clone $start;
                $jumped->jump($n);
                if (look($jumped) !== look($stepped)) {
                    $bad[] = "seed $seed, $drawn drawn, n $n";
                }
            }
        }
    }
    echo $class, ': ', $bad ? 'differs at ' . implode('; ', $bad) : 'as stepped', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: as stepped
VESK\MT19937: as stepped
VESK\MT19937PHP: as stepped
VESK\MT19937MB: as stepped
VESK\XorShift128Plus: as stepped
