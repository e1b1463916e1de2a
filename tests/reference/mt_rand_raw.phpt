--TEST--
reference: MT19937 draws against mt_srand()/mt_rand()
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

// 5000 draws: eight table reloads and a refgen chunk boundary
foreach (['MT19937', 'MT19937MB'] as $class) {
    $bad = [];
    foreach (VESK_REF_SEEDS as $seed) {
        mt_srand($seed);
        $src = new VeskRefSource('mt19937', $seed);
        $ref = new VeskRef($class, $seed);
        for ($i = 0; $i < 5000; $i++) {
            $php = mt_rand();
            if ($php !== $src->next32() >> 1 || $php !== $ref->next()) {
                $bad[] = "seed $seed draw $i";
                break;
            }
        }
    }
    echo $class, ': ', $bad ? implode(', ', $bad) : 'ok', "\n";
}
?>
--EXPECT--
MT19937: ok
MT19937MB: ok
