--TEST--
A Randomizer restored inside its own generator's properties, before its engine, draws as a twin
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

foreach (VESK_CLASSES as $class) {
    $g = new $class(5);
    $e = new VESK\Engine($g);
    $g->randomizer = new Random\Randomizer($e);
    $r = unserialize(serialize($e))->__serialize()[0]->randomizer;
    $twin = new Random\Randomizer(new VESK\Engine(new $class(5)));
    $same = bin2hex($r->getBytes(8)) === bin2hex($twin->getBytes(8)) && $r->nextInt() === $twin->nextInt()
        && $r->getInt(1, 100) === $twin->getInt(1, 100);
    echo "$class: ", $same ? 'draws as a twin' : 'DIFFERS', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: draws as a twin
VESK\MT19937: draws as a twin
VESK\MT19937PHP: draws as a twin
VESK\MT19937MB: draws as a twin
VESK\XorShift128Plus: draws as a twin
