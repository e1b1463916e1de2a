--TEST--
reference: MT19937 arrayRand against array_rand(), holes included
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

// $used slots, live where listed, with integer or string keys
function slots(int $used, array $live, bool $stringKeys): array
{
    $slots = [];
    for ($i = 0; $i < $used; $i++) {
        $slots[$stringKeys ? "k$i" : $i] = in_array($i, $live, true) ? "v$i" : VESK_REF_HOLE;
    }
    return $slots;
}

$arrays = [
    'one' => ['only' => 1],
    'packed' => range(10, 14),
    'string keys' => ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5, 'f' => 6, 'g' => 7],
    'mixed keys' => [5 => 'a', 'x' => 'b', -3 => 'c', 'y' => 'd', 100 => 'e'],
    'large' => range(0, 299),
    'last 2 of 10 live' => slots(10, [8, 9], false),        // single key: scan
    'last 2 of 10 live, string keys' => slots(10, [8, 9], true),
    'half live' => slots(8, [1, 3, 5, 7], true),            // single key: slot sampling over holes
    'few holes' => slots(9, [0, 1, 3, 4, 5, 6, 8], false),
    'mostly holes' => slots(20, [2, 11, 19], false),
];

$bad = [];
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed);
    $ref = new VeskRef('MT19937', $seed);
    foreach ($arrays as $name => $slots) {
        $a = ref_array_from_slots($slots);
        $n = count($a);
        // one key, two, just below and above complement mode, all but one, all
        foreach (array_unique([1, 1, 2, $n >> 1, ($n >> 1) + 1, $n - 1, $n]) as $num) {
            if ($num < 1 || $num > $n) {
                continue;
            }
            $php = array_rand($a, $num);
            $want = $ref->arrayRand($slots, $num);
            if ($php !== $want) {
                $bad[] = "seed $seed: $name, $num keys: array_rand " . json_encode($php) . ', reference ' . json_encode($want);
            }
        }
    }
    if (mt_rand() !== $ref->next()) {
        $bad[] = "seed $seed: draw counts differ";
    }
}
echo $bad ? implode("\n", $bad) : 'ok', "\n";

// The layout matters: the same live elements without their holes pick differently.
$slots = slots(8, [1, 3, 5, 7], true);
$a = ref_array_from_slots($slots);
$compacted = array_filter($slots, function ($v) {
    return $v !== VESK_REF_HOLE;
});
$differs = false;
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed);
    $ref = new VeskRef('MT19937', $seed);
    for ($i = 0; $i < 10; $i++) {
        $differs = $differs || array_rand($a) !== $ref->arrayRand($compacted);
    }
}
var_dump($differs);
?>
--EXPECT--
ok
bool(true)
