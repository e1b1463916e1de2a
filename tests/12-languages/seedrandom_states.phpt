--TEST--
SeedRandom restores any permutation of 0 ... 255 with any indices, and refuses bytes that are no permutation, which the cipher never reaches and some of which draw one value forever
--FILE--
<?php
require __DIR__ . '/../05-serialization/serialization.inc';

$valid = advanced('VESK\SeedRandom', 7, 500)->__serialize();
$state = $valid[1];
$swapped = $state;
[$swapped[2], $swapped[3]] = [$state[3], $state[2]];
$repeated = $state;
$repeated[2] = $state[3];
$cases = [
    'the saved state' => $state,
    'two bytes swapped' => $swapped,
    'the identity, indices 255 and 17' => array_merge([255, 17], range(0, 255)),
    'a byte repeated, one missing' => $repeated,
    'all bytes 0' => array_merge([0, 0], array_fill(0, 256, 0)),
    'all bytes 7' => array_merge([3, 9], array_fill(0, 256, 7)),
];
foreach ($cases as $label => $values) {
    $g = advanced('VESK\SeedRandom', 1, 3);
    $before = $g->__serialize();
    $line = outcome(function () use ($g, $values) {
        $g->__unserialize([[], $values]);
    });
    $after = $g->__serialize();
    echo "$label: $line; ", $after === $before ? 'unchanged' : ($after[1] === $values ? 'restored' : 'OTHER STATE'), "\n";
}

// The engine's O: envelope goes through the same check.
$o = 'O:15:"VESK\SeedRandom":2:{i:0;a:0:{}i:1;' . serialize(array_merge([0, 0], array_fill(0, 256, 0))) . '}';
echo 'unserialize() of all bytes 0: ', outcome(function () use ($o) {
    unserialize($o);
}), "\n";
?>
--EXPECT--
the saved state: no exception; restored
two bytes swapped: no exception; restored
the identity, indices 255 and 17: no exception; restored
a byte repeated, one missing: ErrorException(0): Invalid serialization data for VESK\SeedRandom object; unchanged
all bytes 0: ErrorException(0): Invalid serialization data for VESK\SeedRandom object; unchanged
all bytes 7: ErrorException(0): Invalid serialization data for VESK\SeedRandom object; unchanged
unserialize() of all bytes 0: ErrorException(0): Invalid serialization data for VESK\SeedRandom object
