--TEST--
reference: MT19937PHP draws and scaled range against mt_srand($seed, MT_RAND_PHP)
--SKIPIF--
<?php
// MT_RAND_PHP is deprecated from PHP 8.3
if (PHP_VERSION_ID >= 80300) die('skip MT_RAND_PHP is deprecated');
?>
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

$bad = [];
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed, MT_RAND_PHP);
    $ref = new VeskRef('MT19937PHP', $seed);
    for ($i = 0; $i < 5000; $i++) {
        if (mt_rand() !== $ref->next()) {
            $bad[] = "seed $seed draw $i";
            break;
        }
    }
}
echo 'draws: ', $bad ? implode(', ', $bad) : 'ok', "\n";

$spans = [
    [0, 0], [5, 5], [0, 1], [0, 2], [-10, 10], [0, 1000], [0, 0x7FFFFFFF], [0, 0xFFFFFFFF],
    [0, 0x100000000], [0, (1 << 40) + 3], [0, 1 << 62], [0, PHP_INT_MAX], [-1, PHP_INT_MAX],
    [(1 << 53) + 1, (1 << 53) + 3],       // results up to two beyond max
    [PHP_INT_MAX - 4095, PHP_INT_MAX],    // results can wrap to negative
    [PHP_INT_MIN, PHP_INT_MIN + 3], [PHP_INT_MIN, -1],
];
// Spans whose product can reach 2^63: there PHP 8.2 converts it to an
// unsigned 64-bit integer; up to 8.1 the conversion gives -2^63, as here.
if (PHP_VERSION_ID < 80200) {
    $spans = array_merge($spans, [[PHP_INT_MIN, PHP_INT_MAX], [PHP_INT_MIN + 1, PHP_INT_MAX], [-(1 << 62), PHP_INT_MAX]]);
}

$bad = [];
foreach (VESK_REF_SEEDS as $seed) {
    mt_srand($seed, MT_RAND_PHP);
    $ref = new VeskRef('MT19937PHP', $seed);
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
}
echo 'range: ', $bad ? implode("\n", $bad) : 'ok', "\n";
?>
--EXPECT--
draws: ok
range: ok
