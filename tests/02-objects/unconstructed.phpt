--TEST--
An object whose constructor never ran draws 0, or for the classes of other languages draws from a state a constructed object has, and every operation still works
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

function unseeded_draws(VESK\RNGInterface $g): array
{
    $a = ['x' => 1, 'y' => 2, 'z' => 3];
    $g->shuffle($a);
    return [$g->next(), $g->next64(), $g->range(-7, 7), $g->range(PHP_INT_MIN, PHP_INT_MAX), $g->strShuffle('abc'),
        implode(',', $a), $g->arrayRand([5 => 'a', 6 => 'b'])];
}

/* JavaRandom's state 0 is the seed 0x5DEECE66D's; SeedRandom holds the
 * unkeyed permutation, indices 0 (its state 0 would be no permutation);
 * NumPyGenerator holds state 0 on the stream of increment 1 (increment 0
 * would be stuck at state 0). */
$twins = [
    'VESK\JavaRandom' => ['new VESK\JavaRandom(0x5DEECE66D)', function () {
        return new VESK\JavaRandom(0x5DEECE66D);
    }],
    'VESK\SeedRandom' => ['the permutation 0 ... 255, restored', function () {
        $g = new VESK\SeedRandom(0);
        $g->__unserialize([[], array_merge([0, 0], range(0, 255))]);
        return $g;
    }],
    'VESK\NumPyGenerator' => ['state 0, increment 1', function () {
        $g = new VESK\NumPyGenerator(0);
        $g->set_state(['bit_generator' => 'PCG64', 'state' => ['state' => '0', 'inc' => '1'], 'has_uint32' => 0,
            'uinteger' => 0]);
        return $g;
    }],
];

foreach (VESK_ALL_CLASSES as $class) {
    $name = 'Unseeded' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
    $out = unseeded_draws(new $name());
    if (isset($twins[$class])) {
        [$what, $twin] = $twins[$class];
        echo "$class: draws as $what: ", var_export($out === unseeded_draws($twin()), true), "\n";
        continue;
    }
    echo "$class: ", implode(' ', array_map('var_export', $out, array_fill(0, count($out), true))), "\n";
}
--EXPECT--
VESK\GLibCRand: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937PHP: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937MB: 0 0 -7 0 'bca' '2,3,1' 5
VESK\XorShift128Plus: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\PythonRandom: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\NumPyRandomState: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\JavaRandom: draws as new VESK\JavaRandom(0x5DEECE66D): true
VESK\SeedRandom: draws as the permutation 0 ... 255, restored: true
VESK\DotNetRandom: 0 0 -7 -9223372036854775807-1 'abc' '1,2,3' 5
VESK\LuaRandom: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\NumPyGenerator: draws as state 0, increment 1: true
