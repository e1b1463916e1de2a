--TEST--
NumPyGenerator's state: set_state() checks every field and changes nothing where it refuses one, an even increment included (NumPy's setter takes one, on which a state can repeat one output for ever); a payload is checked alike; the kept half-draw travels with clone, serialize() and get_state(), and jump() forgets it as advance() does
--FILE--
<?php
require __DIR__ . '/../05-serialization/serialization.inc';

$g = new VESK\NumPyGenerator(5);
$g->next();
$good = $g->get_state();
$field = function (array $state, string $path, $value): array {
    $keys = explode('.', $path);
    $at = &$state;
    foreach (array_slice($keys, 0, -1) as $key) {
        $at = &$at[$key];
    }
    if ($value === null) {
        unset($at[end($keys)]);
    } else {
        $at[end($keys)] = $value;
    }
    return $state;
};
$cases = [
    'NumPy\'s own, as ints where they fit' => $field($good, 'state.inc', 1),
    'another bit generator' => $field($good, 'bit_generator', 'MT19937'),
    'no state' => $field($good, 'state', null),
    'state a list' => $field($good, 'state', ['1', '3']),
    'state 2^128' => $field($good, 'state.state', '340282366920938463463374607431768211456'),
    'state 2^128 - 1' => $field($good, 'state.state', '340282366920938463463374607431768211455'),
    'state negative' => $field($good, 'state.state', -1),
    'state not digits' => $field($good, 'state.state', '12x'),
    'state empty' => $field($good, 'state.state', ''),
    'state a float' => $field($good, 'state.state', 5.0),
    'increment even' => $field($good, 'state.inc', '6'),
    'increment 0' => $field($good, 'state.inc', 0),
    'has_uint32 2' => $field($good, 'has_uint32', 2),
    'has_uint32 true' => $field($good, 'has_uint32', true),
    'no uinteger' => $field($good, 'uinteger', null),
    'uinteger 2^32' => $field($good, 'uinteger', 1 << 32),
];
foreach ($cases as $label => $state) {
    $h = new VESK\NumPyGenerator(9);
    $before = $h->get_state();
    $line = outcome(function () use ($h, $state) {
        $h->set_state($state);
    });
    // PHP 7.4 warns with the message where PHP 8 throws ValueError.
    $line = preg_replace('/^error 2: VESK\\\\NumPyGenerator::set_state\\(\\): (.*) \/ no exception$/', 'ValueError(0): $1', $line);
    $after = $h->get_state();
    echo "$label: $line; ", $after === $before ? 'unchanged' : 'set', "\n";
}

// The payload: the increment's low half odd, has_uint32 0 or 1, uinteger 32 bits.
$saved = $g->__serialize()[1];
foreach (['the saved one' => [], 'increment even' => [3 => 6], 'has_uint32 2' => [4 => 2],
          'uinteger 2^32' => [5 => 1 << 32], 'uinteger -1' => [5 => -1]] as $label => $change) {
    $h = new VESK\NumPyGenerator(9);
    $before = serialize($h);
    $line = outcome(function () use ($h, $saved, $change) {
        $h->__unserialize([[], array_replace($saved, $change)]);
    });
    echo "payload, $label: $line; ", serialize($h) === $before ? 'unchanged' : 'restored', "\n";
}

// The kept half of the last 64-bit output: a clone, a restored copy and a
// generator set to the state draw it next, as the original does.
$made = function (): VESK\NumPyGenerator {
    $g = new VESK\NumPyGenerator(5);
    $g->next();
    return $g;
};
$copies = [
    'clone' => function ($g) { return clone $g; },
    'unserialize' => function ($g) { return unserialize(serialize($g)); },
    'set_state' => function ($g) { $h = new VESK\NumPyGenerator([]); $h->set_state($g->get_state()); return $h; },
];
$next = $made()->integers(0, 1000);
foreach ($copies as $label => $copy) {
    $h = $copy($made());
    echo "$label: has_uint32 ", $h->get_state()['has_uint32'], ', then ', $h->integers(0, 1000) === $next ? 'the same' : 'DIFFERENT', "\n";
}

// jump() forgets the kept half: the next 32-bit draw is the low half of the
// output after the jump.
$a = new VESK\NumPyGenerator(11);
$b = new VESK\NumPyGenerator(11);
$a->next();
$a->jump(3);
$b->jump(4);
echo 'jump: ', var_export($a->get_state() === $b->get_state(), true), ' ', var_export($a->next() === $b->next(), true), "\n";
?>
--EXPECT--
NumPy's own, as ints where they fit: no exception; set
another bit generator: ValueError(0): state must be for a PCG64 RNG; unchanged
no state: ValueError(0): state['state'] must be an array with the keys 'state' and 'inc'; unchanged
state a list: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
state 2^128: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
state 2^128 - 1: no exception; set
state negative: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
state not digits: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
state empty: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
state a float: ValueError(0): state['state']['state'] must be an integer from 0 to 2**128 - 1; unchanged
increment even: ValueError(0): state['state']['inc'] must be an odd integer from 1 to 2**128 - 1; unchanged
increment 0: ValueError(0): state['state']['inc'] must be an odd integer from 1 to 2**128 - 1; unchanged
has_uint32 2: ValueError(0): state['has_uint32'] must be 0 or 1; unchanged
has_uint32 true: ValueError(0): state['has_uint32'] must be 0 or 1; unchanged
no uinteger: ValueError(0): state['uinteger'] must be an integer from 0 to 2**32 - 1; unchanged
uinteger 2^32: ValueError(0): state['uinteger'] must be an integer from 0 to 2**32 - 1; unchanged
payload, the saved one: no exception; restored
payload, increment even: ErrorException(0): Invalid serialization data for VESK\NumPyGenerator object; unchanged
payload, has_uint32 2: ErrorException(0): Invalid serialization data for VESK\NumPyGenerator object; unchanged
payload, uinteger 2^32: ErrorException(0): Invalid serialization data for VESK\NumPyGenerator object; unchanged
payload, uinteger -1: ErrorException(0): Invalid serialization data for VESK\NumPyGenerator object; unchanged
clone: has_uint32 1, then the same
unserialize: has_uint32 1, then the same
set_state: has_uint32 1, then the same
jump: true true
