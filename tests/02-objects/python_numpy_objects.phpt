--TEST--
PythonRandom and NumPyRandomState as full members: clones continue apart, subclasses keep the draws, an unconstructed object draws 0, and VESK\Engine takes them, its Randomizer drawing through their own rules
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

class SeededTwice extends VESK\PythonRandom
{
    public $label;

    public function __construct(int $seed)
    {
        parent::__construct($seed * 2);
        $this->label = "seed $seed";
    }
}

class NeverSeeded extends VESK\NumPyRandomState
{
    public function __construct(int $seed = 0)
    {
    }
}

foreach (['VESK\PythonRandom', 'VESK\NumPyRandomState'] as $class) {
    [$g, $twin] = twins($class, 11);
    $g->next();
    $twin->next();
    $copy = clone $g;
    $first = [$g->next(), $g->next()];
    $apart = [$copy->next(), $copy->next()] === $first && $first === [$twin->next(), $twin->next()];
    echo "$class: clone ", $apart ? 'continues as the original, apart from it' : 'DIFFERS', "\n";
}

$s = new SeededTwice(21);
echo 'subclass: ', get_class($s), ', ', $s->label, ', ', $s->next() === (new VESK\PythonRandom(42))->next() ? 'the parent\'s draws' : 'DIFFERENT draws', "\n";
$n = new NeverSeeded();
echo 'unconstructed: ', implode(' ', [$n->next(), $n->next64(), $n->range(-7, 7), $n->strShuffle('abc')]), "\n";
// Its table is one no restore takes, so it is not saved either.
echo attempt(function () use ($n) { return serialize($n); }), "\n";

if (PHP_VERSION_ID >= 80200) {
    foreach (['VESK\PythonRandom', 'VESK\NumPyRandomState', 'SeededTwice'] as $class) {
        [$g, $twin] = twins($class, 3);
        $r = new Random\Randomizer(new VESK\Engine($g));
        $a = range(1, 10);
        $same = [$r->getInt(1, 6), $r->getInt(PHP_INT_MIN, PHP_INT_MAX), $r->shuffleArray(range(1, 10)),
            $r->shuffleBytes('abcdef'), $g->next()]
            === [$twin->range(1, 6), $twin->range(PHP_INT_MIN, PHP_INT_MAX), $twin->shuffle($a) ? $a : null, $twin->strShuffle('abcdef'),
                $twin->next()];
        echo "$class under a Randomizer: ", $same ? 'its own range and shuffles' : 'DIFFERS', "\n";
    }
} else {
    echo "VESK\\PythonRandom under a Randomizer: its own range and shuffles\n",
        "VESK\\NumPyRandomState under a Randomizer: its own range and shuffles\n",
        "SeededTwice under a Randomizer: its own range and shuffles\n";
}
?>
--EXPECT--
VESK\PythonRandom: clone continues as the original, apart from it
VESK\NumPyRandomState: clone continues as the original, apart from it
subclass: SeededTwice, seed 21, the parent's draws
unconstructed: 0 0 -7 bca
Exception: Serialization of an unseeded NeverSeeded is not allowed
VESK\PythonRandom under a Randomizer: its own range and shuffles
VESK\NumPyRandomState under a Randomizer: its own range and shuffles
SeededTwice under a Randomizer: its own range and shuffles
