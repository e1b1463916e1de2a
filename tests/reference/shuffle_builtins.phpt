--TEST--
reference: MT19937 shuffle and strShuffle against shuffle() and str_shuffle()
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

$holes = array_fill(0, 12, VESK_REF_HOLE);
foreach ([0, 4, 5, 9, 11] as $i) {
    $holes[$i] = "v$i";
}
$arrays = [
    'empty' => [],
    'one' => ['k' => 'only'],
    'packed' => range(10, 17),
    'string keys' => ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5],
    'mixed keys' => [5 => 'a', 'x' => 'b', -3 => 'c', 'y' => 'd'],
    'holes' => $holes,
    'large' => range(1, 700),
];
$strings = ['', 'a', 'ab', 'abc', "a\0b\0c", str_repeat('0123456789', 70)];

$bad = [];
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed);
    $ref = new VeskRef('MT19937', $seed);
    foreach ($arrays as $name => $slots) {
        $a = ref_array_from_slots($slots);
        shuffle($a);
        if ($a !== $ref->shuffle($slots)) {
            $bad[] = "seed $seed: shuffle $name";
        }
    }
    foreach ($strings as $s) {
        if (str_shuffle($s) !== $ref->strShuffle($s)) {
            $bad[] = "seed $seed: str_shuffle of " . strlen($s) . ' bytes';
        }
    }
    if (mt_rand() !== $ref->next()) {
        $bad[] = "seed $seed: draw counts differ";
    }
}
echo $bad ? implode("\n", $bad) : 'ok', "\n";
?>
--EXPECT--
ok
