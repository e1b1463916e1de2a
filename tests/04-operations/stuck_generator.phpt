--TEST--
A generator that draws 0 forever: sampling selection gives up with a warning, everything else ends normally
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

// The constructor never seeds, so every draw is 0.
foreach (VESK_CLASSES as $class) {
    $name = 'Stuck' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
}

$abcd = ['a', 'b', 'c', 'd'];
$hole0 = ['a', 'b', 'c', 'd'];
unset($hole0[0]);                   // slot 0 a hole, 3 of 4 slots live
// Every range call returns its min (the biased full span: the 0 drawn), so
// sampling never finds a second element, nor a live slot after hole 0; one
// mark in complement mode is found at once. Sequential selection takes the
// first elements, shuffles swap each slot with slot 0 in turn.
$cases = [
    'arrayRand($abcd, 2)' => function ($g) use ($abcd) { return $g->arrayRand($abcd, 2); },
    'arrayRand($hole0)' => function ($g) use ($hole0) { return $g->arrayRand($hole0); },
    'arrayRand($abcd, 3)' => function ($g) use ($abcd) { return $g->arrayRand($abcd, 3); },
    'range(-5, 2 ** 40)' => function ($g) { return $g->range(-5, 2 ** 40); },
    'range(PHP_INT_MIN, PHP_INT_MAX)' => function ($g) { return $g->range(PHP_INT_MIN, PHP_INT_MAX); },
    'shuffle($abcd)' => function ($g) use ($abcd) { $g->shuffle($abcd); return implode('', $abcd); },
    "strShuffle('abcde')" => function ($g) { return $g->strShuffle('abcde'); },
];
foreach ($cases as $call => $case) {
    $lines = [];
    foreach (VESK_CLASSES as $class) {
        $stuck = 'Stuck' . substr($class, 5);
        $g = new $stuck(1);
        $got = attempt(function () use ($case, $g) { return $case($g); });
        $oneLine = implode(' ', array_map('trim', explode("\n", str_replace("$class::", '', $got))));
        $lines[$oneLine][] = substr($class, 5);
    }
    echo "$call:\n";
    foreach ($lines as $line => $classes) {
        echo '  ', implode(', ', $classes), ": $line\n";
    }
}
--EXPECT--
arrayRand($abcd, 2):
  GLibCRand: array ( 0 => 0, 1 => 1, )
  MT19937, MT19937PHP, MT19937MB, XorShift128Plus: Warning: arrayRand(): The generator returned no new element in 64 draws in a row; is it seeded? / NULL
arrayRand($hole0):
  GLibCRand: 1
  MT19937, MT19937PHP, MT19937MB, XorShift128Plus: Warning: arrayRand(): The generator returned no new element in 64 draws in a row; is it seeded? / NULL
arrayRand($abcd, 3):
  GLibCRand: array ( 0 => 0, 1 => 1, 2 => 2, )
  MT19937, MT19937PHP, MT19937MB, XorShift128Plus: array ( 0 => 1, 1 => 2, 2 => 3, )
range(-5, 2 ** 40):
  GLibCRand, MT19937, MT19937PHP, MT19937MB, XorShift128Plus: -5
range(PHP_INT_MIN, PHP_INT_MAX):
  GLibCRand, MT19937, MT19937PHP, XorShift128Plus: -9223372036854775807-1
  MT19937MB: 0
shuffle($abcd):
  GLibCRand, MT19937, MT19937PHP, MT19937MB, XorShift128Plus: 'bcda'
strShuffle('abcde'):
  GLibCRand, MT19937, MT19937PHP, MT19937MB, XorShift128Plus: 'bcdea'
