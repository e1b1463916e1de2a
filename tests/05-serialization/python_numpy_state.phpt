--TEST--
PythonRandom and NumPyRandomState save their place exactly, and refuse a malformed state (the table that draws only 0, a kept Gaussian that is no finite float), leaving the object as it was
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

function draws($g): string
{
    $a = range(1, 9);
    $g->shuffle($a);
    return implode(' ', [$g->next(), $g->next64(), $g->range(1, 6), $g->range(PHP_INT_MIN, PHP_INT_MAX),
        $g->nextFloat(), implode(',', $a)]);
}

foreach (['VESK\PythonRandom' => [7, 'seed'], 'VESK\NumPyRandomState' => [7, 4294967295]] as $class => $seeds) {
    // Places: seeded (the next draw reloads), part-way, at the end of a table, past it.
    $kept = 0;
    foreach ($seeds as $seed) {
        foreach ([0, 1, 623, 624, 700] as $drawn) {
            $g = new $class($seed);
            $g->jump($drawn);
            $g->tag = $drawn;
            $copy = unserialize(serialize($g));
            $kept += get_class($copy) === $class && $copy->tag === $drawn && draws($copy) === draws($g);
        }
    }
    echo "$class: $kept of 10 restored where they were\n";

    $state = (new $class(7))->__serialize()[1];
    $with = function (array $changes) use ($state) {
        return array_replace($state, $changes);
    };
    $cases = [
        'a word short' => array_slice($state, 0, 624),
        'two words more' => array_merge($state, [0, 0]),
        // A 626th integer is a kept Gaussian, a finite double's bits.
        'an infinite Gaussian kept' => array_merge($state, [0x7FF0000000000000]),
        'a NaN Gaussian kept' => array_merge($state, [0x7FF8000000000000]),
        'a word of -1' => $with([5 => -1]),
        'a word of 2^32' => $with([5 => 4294967296]),
        'a word a string' => $with([5 => '7']),
        '625 words left' => $with([624 => 625]),
        '-1 words left' => $with([624 => -1]),
        'all zero' => array_fill(0, 625, 0),
        'all zero but the low bits of word 0, 624 left' => array_replace(array_fill(0, 625, 0), [0 => 0x7FFFFFFF, 624 => 624]),
    ];
    foreach ($cases as $what => $values) {
        [$g, $twin] = twins($class, 7);
        $got = attempt(function () use ($g, $values) { $g->__unserialize([[], $values]); });
        echo "  $what: $got", draws($g) === draws($twin) ? '' : ', CHANGED', "\n";
    }
    // The top bit of word 0 alone is a state the twister reaches (every seed
    // by init_by_array sets that bit); NumPy's MT19937 set to it draws
    // 1141379330, then 0.
    $g = new $class(7);
    $g->__unserialize([[], array_replace(array_fill(0, 625, 0), [0 => 0x80000000])]);
    echo "  the top bit of word 0 alone: taken, first draws ", $g->next(), ' ', $g->next(), "\n";
}
?>
--EXPECT--
VESK\PythonRandom: 10 of 10 restored where they were
  a word short: ErrorException: Invalid serialization data for VESK\PythonRandom object
  two words more: ErrorException: Invalid serialization data for VESK\PythonRandom object
  an infinite Gaussian kept: ErrorException: Invalid serialization data for VESK\PythonRandom object
  a NaN Gaussian kept: ErrorException: Invalid serialization data for VESK\PythonRandom object
  a word of -1: ErrorException: Invalid serialization data for VESK\PythonRandom object
  a word of 2^32: ErrorException: Invalid serialization data for VESK\PythonRandom object
  a word a string: ErrorException: Invalid serialization data for VESK\PythonRandom object
  625 words left: ErrorException: Invalid serialization data for VESK\PythonRandom object
  -1 words left: ErrorException: Invalid serialization data for VESK\PythonRandom object
  all zero: ErrorException: Invalid serialization data for VESK\PythonRandom object
  all zero but the low bits of word 0, 624 left: ErrorException: Invalid serialization data for VESK\PythonRandom object
  the top bit of word 0 alone: taken, first draws 570689665 0
VESK\NumPyRandomState: 10 of 10 restored where they were
  a word short: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  two words more: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  an infinite Gaussian kept: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  a NaN Gaussian kept: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  a word of -1: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  a word of 2^32: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  a word a string: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  625 words left: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  -1 words left: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  all zero: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  all zero but the low bits of word 0, 624 left: ErrorException: Invalid serialization data for VESK\NumPyRandomState object
  the top bit of word 0 alone: taken, first draws 1141379330 0
