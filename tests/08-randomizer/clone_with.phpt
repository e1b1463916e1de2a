--TEST--
clone() with properties on VESK\Engine: refused with a clear error, nothing changed; without any, a plain clone
--SKIPIF--
<?php if (PHP_VERSION_ID < 80500) die('skip clone() with properties needs PHP 8.5'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

function draws(Random\Randomizer $r): array
{
    return [$r->getInt(-50, 50), $r->shuffleArray(range(1, 9)), bin2hex($r->getBytes(11)), $r->nextInt()];
}

[$g, $twin] = twins('VESK\MT19937', 31);
$e = new VESK\Engine($g);
$r = new Random\Randomizer($e);
$rt = new Random\Randomizer(new VESK\Engine($twin));
draws($r);
draws($rt);

foreach ([['name' => 'x'], [5 => 'x'], ['generator' => new VESK\MT19937(1)], ['a' => 1, 'b' => 2]] as $with) {
    echo attempt(function () use ($e, $with) { return clone($e, $with); }), "\n";
}
echo 'engine and generator unchanged: ', var_export(draws($r) === draws($rt) && $g->next() === $twin->next(), true), "\n";

// No properties: an independent engine over a clone of the generator.
$c = clone($e, []);
$fromClone = draws(new Random\Randomizer($c)); // first: a shared generator would move $e's
$fromSource = draws($r);
$fromTwin = draws($rt);
echo 'clone($e, []) continues alike, independently: ',
    var_export($fromClone === $fromTwin && $fromSource === $fromTwin, true), "\n";
echo 'holds its own generator: ', var_export($c->__serialize()[0] !== $g, true), "\n";
--EXPECT--
Error: VESK\Engine has no properties: a clone of it cannot set "name"
Error: VESK\Engine has no properties: a clone of it cannot set "5"
Error: VESK\Engine has no properties: a clone of it cannot set "generator"
Error: VESK\Engine has no properties: a clone of it cannot set "a"
engine and generator unchanged: true
clone($e, []) continues alike, independently: true
holds its own generator: true
