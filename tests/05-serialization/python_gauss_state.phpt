--TEST--
The Gaussian PythonRandom's gauss() keeps is state: serialize() saves it (a 626th integer), clone copies it, getstate() gives it as Python's gauss_next and setstate() sets or drops it, seeding again drops it as Python's seed() does; a payload without it restores with none
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

// gauss() draws a pair of random()s and keeps the second value; gauss(0, 1)
// then returns the kept value as it is.
$g = new VESK\PythonRandom(5);
$first = $g->gauss();
$saved = serialize($g);
$copy = clone $g;
$state = $g->getstate();
$before = count($g->__serialize()[1]);
$kept = $g->gauss();
echo 'kept after one call: ', var_export($state[2] === $kept, true), ", $before integers saved, ",
    count($g->__serialize()[1]), " once it is used\n";
echo 'restored: ', var_export(unserialize($saved)->gauss() === $kept, true), "\n";
echo 'cloned: ', var_export($copy->gauss() === $kept, true), "\n";

$other = new VESK\PythonRandom(0);
$other->setstate($state);
echo 'set from getstate(): ', var_export($other->gauss() === $kept && $other->gauss() === $g->gauss(), true), "\n";

// Two random()s on, with nothing kept: the table gauss() left.
$twin = new VESK\PythonRandom(5);
$twin->random();
$twin->random();
$state[2] = null;
$other->setstate($state);
echo 'set with None: ', var_export($other->gauss() === (clone $twin)->gauss(), true), "\n";

$data = unserialize($saved)->__serialize();
$data[1] = array_slice($data[1], 0, 625);
$old = new VESK\PythonRandom(1);
$old->__unserialize($data);
echo 'a payload of 625 integers: ', var_export($old->gauss() === (clone $twin)->gauss(), true), "\n";

$g->gauss();
$g->__construct(5);
echo 'seeded again: ', var_export($g->getstate()[2] === null && $g->gauss() === $first, true), "\n";
?>
--EXPECT--
kept after one call: true, 626 integers saved, 625 once it is used
restored: true
cloned: true
set from getstate(): true
set with None: true
a payload of 625 integers: true
seeded again: true
