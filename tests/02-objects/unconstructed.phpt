--TEST--
An object whose constructor never ran draws 0 and every operation still works
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

foreach (VESK_CLASSES as $class) {
    $name = 'Unseeded' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
    $g = new $name();
    $a = ['x' => 1, 'y' => 2, 'z' => 3];
    $g->shuffle($a);
    $out = [$g->next(), $g->next64(), $g->range(-7, 7), $g->range(PHP_INT_MIN, PHP_INT_MAX), $g->strShuffle('abc'),
        implode(',', $a), $g->arrayRand([5 => 'a', 6 => 'b'])];
    echo "$class: ", implode(' ', array_map('var_export', $out, array_fill(0, count($out), true))), "\n";
}
--EXPECT--
VESK\GLibCRand: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937PHP: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
VESK\MT19937MB: 0 0 -7 0 'bca' '2,3,1' 5
VESK\XorShift128Plus: 0 0 -7 -9223372036854775807-1 'bca' '2,3,1' 5
