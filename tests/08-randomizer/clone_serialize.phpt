--TEST--
Cloned engines and serialized Randomizers over VESK\Engine continue the sequence from where it stood
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

class Tagged extends VESK\MT19937
{
    public $tag = 'tagged';
}

/* A few draws of every kind, so the position moves on. */
function draws(Random\Randomizer $r): array
{
    return [$r->getInt(-50, 50), $r->getInt(PHP_INT_MIN, PHP_INT_MAX), $r->shuffleArray(range(1, 9)),
        $r->shuffleBytes('abcdef'), bin2hex($r->getBytes(11))];
}

foreach (array_merge(VESK_CLASSES, ['Tagged']) as $class) {
    $out = [];
    [$o, $t] = twins($class, 77);
    $e = new VESK\Engine($o);
    $r = new Random\Randomizer($e);
    $rt = new Random\Randomizer(new VESK\Engine($t));
    draws($r);
    draws($rt);

    // A clone is an independent engine over a clone of the generator.
    $c = clone $e;
    $held = $c->__serialize()[0];
    $out[] = $held !== $o && get_class($held) === $class && $held == $o ? 'clone holds a copy' : 'clone holds $o';
    $fromClone = draws(new Random\Randomizer($c));
    $out[] = $fromClone === draws($r) ? 'clone continues alike' : 'clone differs';
    draws($rt);
    $out[] = $o->next() === $t->next() ? 'clone left $o alone' : 'clone moved $o';

    // The Randomizer and its engine restore at the same position.
    $copy = unserialize(serialize($r));
    $out[] = draws($copy) === draws($r) ? 'restored continues alike' : 'restored differs';
    $out[] = $copy->engine instanceof VESK\Engine && get_class($copy->engine->__serialize()[0]) === $class
        ? 'restored holds the class' : 'restored holds something else';

    // Serialized together, the generator and the Randomizer keep sharing it.
    [$o2, $r2] = unserialize(serialize([$o, $r]));
    $t2 = clone $o2;
    $r2->getInt(0, 9);
    $t2->range(0, 9);
    $out[] = $o2->next() === $t2->next() ? 'restored pair shares the generator' : 'restored pair apart';
    if ($class === 'Tagged') {
        $out[] = $c->__serialize()[0]->tag . ' ' . $copy->engine->__serialize()[0]->tag;
    }
    echo $class, ': ', implode(', ', $out), "\n";
}

// The engine's own data: one element, the generator.
$g = new VESK\XorShift128Plus(1);
var_dump(serialize(new VESK\Engine($g)) === 'O:11:"VESK\Engine":1:{i:0;' . serialize($g) . '}');
?>
--EXPECT--
VESK\GLibCRand: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator
VESK\MT19937: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator
VESK\MT19937PHP: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator
VESK\MT19937MB: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator
VESK\XorShift128Plus: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator
Tagged: clone holds a copy, clone continues alike, clone left $o alone, restored continues alike, restored holds the class, restored pair shares the generator, tagged tagged
bool(true)
