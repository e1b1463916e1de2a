--TEST--
Clones continue the sequence independently, keep a derived class, its range slot and properties
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

function draws(VESK\RNGInterface $g): array
{
    $a = range(1, 20);
    $g->shuffle($a);
    return [$g->next(), $g->next64(), $g->range(-5, 1000), $g->range(0, 2 ** 40), $a, $g->strShuffle('abcdef')];
}

foreach (VESK_ALL_CLASSES as $class) {
    $g = new $class(2024);
    for ($i = 0; $i < 700; $i++) {
        $g->next();
    }
    $c = clone $g;
    $from_source = draws($g);
    $g->next();
    $from_clone = draws($c);
    echo "$class: ", $from_source === $from_clone ? 'clone continues, independent' : 'differs', "\n";
}

// A derived class is cloned as itself, with its own range slot, properties and __clone.
class Biased extends VESK\MT19937MB
{
    public $label = 'declared';
    public $clones = 0;

    public function __clone()
    {
        $this->clones++;
        $this->next(); // draws from the copy, which the clone keeps
    }
}
$b = new Biased(5);
$b->dynamic = 'set';
$c = clone $b;
$twin = new VESK\MT19937MB(5);
echo get_class($c), ' ', $c->label, ' ', $c->dynamic, ' ', $c->clones, "\n";
// MT19937MB reduces one draw modulo 3 where MT19937 would reject 0xFFFFFFFF: compare with a raw draw,
// after the draw __clone() made.
$twin->next();
$raw = $twin->range(0, 0xFFFFFFFF);
echo 'biased slot kept: ', var_export($c->range(0, 2) === $raw % 3 && $c->next() === $twin->next(), true), "\n";
unset($b, $c);
echo "released\n";
--EXPECT--
VESK\GLibCRand: clone continues, independent
VESK\MT19937: clone continues, independent
VESK\MT19937PHP: clone continues, independent
VESK\MT19937MB: clone continues, independent
VESK\XorShift128Plus: clone continues, independent
VESK\PythonRandom: clone continues, independent
VESK\NumPyRandomState: clone continues, independent
VESK\JavaRandom: clone continues, independent
VESK\SeedRandom: clone continues, independent
VESK\DotNetRandom: clone continues, independent
VESK\LuaRandom: clone continues, independent
VESK\NumPyGenerator: clone continues, independent
Biased declared set 1
biased slot kept: true
released
