--TEST--
reference: uniform range of MT19937 against mt_rand($min, $max)
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

$spans = [
    [0, 0], [5, 5], [0, 1], [0, 2], [-10, 10], [0, 1000], [0, 0x7FFFFFFF],
    [0, 0x80000000],                      // rejects nearly half of the draws
    [0, 0xFFFFFFFF], [-0x80000000, 0x7FFFFFFF], [PHP_INT_MAX - 2, PHP_INT_MAX],
    [PHP_INT_MIN, PHP_INT_MIN + 3],
];
// From PHP 8.2 on, mt_rand() builds a 64-bit draw with its first 32-bit draw
// as the low half; up to 8.1 the first is the high half, as here.
if (PHP_VERSION_ID < 80200) {
    $spans = array_merge($spans, [
        [0, 0x100000000], [0, (1 << 40) + 3], [0, 1 << 62], [-(1 << 62), 1 << 62], [0, PHP_INT_MAX],
        [-1, PHP_INT_MAX], [PHP_INT_MIN, -1], [PHP_INT_MIN, 0], [PHP_INT_MIN + 5, PHP_INT_MAX - 7],
        [PHP_INT_MIN, PHP_INT_MAX], [PHP_INT_MAX - (1 << 40), PHP_INT_MAX],
    ]);
}

$bad = [];
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed);
    $ref = new VeskRef('MT19937', $seed);
    foreach ($spans as [$min, $max]) {
        for ($i = 0; $i < 40; $i++) {
            $php = mt_rand($min, $max);
            $want = $ref->range($min, $max);
            if ($php !== $want) {
                $bad[] = "seed $seed [$min, $max] #$i: mt_rand $php, reference $want";
                break 2;
            }
        }
    }
    if (mt_rand() !== $ref->next()) {
        $bad[] = "seed $seed: draw counts differ";
    }
}
echo $bad ? implode("\n", $bad) : 'ok', "\n";

// Draws right at the rejection limit: [seed, draws before it, min, max]
$edges = [
    [6019774, 188, 0, 2],
    [7416780, 244, 0, 2],
    [8300167, 288, 0, 0x80000000],
    [6430844, 154, 0, 0x80000000],
];
foreach ($edges as [$seed, $skip, $min, $max]) {
    mt_srand($seed);
    $ref = new VeskRef('MT19937', $seed);
    for ($i = 0; $i < $skip; $i++) {
        mt_rand();
        $ref->next();
    }
    $peek = new VeskRefSource('mt19937', $seed);
    for ($i = 0; $i < $skip; $i++) {
        $peek->next32();
    }
    $php = mt_rand($min, $max);
    $want = $ref->range($min, $max);
    printf("%08X in [%d, %d]: %s, %d draws\n", $peek->next32(), $min, $max,
        $php === $want ? 'same' : "mt_rand $php, reference $want", $ref->source()->drawCount() - $skip);
}
?>
--EXPECT--
ok
FFFFFFFE in [0, 2]: same, 1 draws
FFFFFFFF in [0, 2]: same, 2 draws
80000000 in [0, 2147483648]: same, 1 draws
80000001 in [0, 2147483648]: same, 2 draws
