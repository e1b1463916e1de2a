--TEST--
A Randomizer made before its VESK\Engine took another generator, of any class, draws from the new one
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* What a Randomizer draws, in bytes, integers and a shuffle. */
function randomizer_draws(Random\Randomizer $r): string
{
    $out = [];
    for ($i = 0; $i < 700; $i++) {
        $out[] = bin2hex($r->getBytes(8));
    }
    $out[] = $r->getInt(0, 99);
    $out[] = $r->nextInt();
    $out[] = implode(',', $r->shuffleArray(range(1, 9)));
    return implode(' ', $out);
}

$mismatches = [];
$pairs = 0;
foreach (VESK_CLASSES as $from) {
    foreach (VESK_CLASSES as $to) {
        foreach (['__construct', '__unserialize'] as $how) {
            $e = new VESK\Engine(new $from(1));
            $r = new Random\Randomizer($e);
            $r->getBytes(5);
            $how === '__construct' ? $e->__construct(new $to(2)) : $e->__unserialize([new $to(2)]);
            $expected = randomizer_draws(new Random\Randomizer(new VESK\Engine(new $to(2))));
            if (randomizer_draws($r) !== $expected) {
                $mismatches[] = "$from -> $to by $how";
            }
            $pairs++;
        }
    }
}
echo "$pairs replacements, ", $mismatches ? 'DIFFER: ' . implode('; ', $mismatches) : 'each draws as a fresh Randomizer', "\n";
?>
--EXPECT--
50 replacements, each draws as a fresh Randomizer
