--TEST--
MT19937, MT19937MB and MT19937PHP draw as PHP's own mt_rand()
--FILE--
<?php
foreach ([0, 1, -1, 2 ** 32 + 1, 2 ** 31 - 1, PHP_INT_MIN, PHP_INT_MAX, 8675309] as $seed) {
    $mt = new VESK\MT19937($seed);
    $mb = new VESK\MT19937MB($seed);
    mt_srand($seed);
    $same = true;
    for ($i = 0; $i < 2000; $i++) {
        $expected = mt_rand();
        $same = $same && $mt->next() === $expected && $mb->next() === $expected;
    }
    echo "seed $seed: ", $same ? 'MT19937 and MT19937MB follow mt_rand()' : 'differ', "\n";
}

// PHP's legacy mode is deprecated from 8.3 on, but still draws the same.
$php = new VESK\MT19937PHP(7);
@mt_srand(7, MT_RAND_PHP);
$same = true;
for ($i = 0; $i < 2000; $i++) {
    $same = $same && $php->next() === mt_rand();
}
echo 'MT19937PHP follows mt_rand() in MT_RAND_PHP mode: ', var_export($same, true), "\n";

--EXPECT--
seed 0: MT19937 and MT19937MB follow mt_rand()
seed 1: MT19937 and MT19937MB follow mt_rand()
seed -1: MT19937 and MT19937MB follow mt_rand()
seed 4294967297: MT19937 and MT19937MB follow mt_rand()
seed 2147483647: MT19937 and MT19937MB follow mt_rand()
seed -9223372036854775808: MT19937 and MT19937MB follow mt_rand()
seed 9223372036854775807: MT19937 and MT19937MB follow mt_rand()
seed 8675309: MT19937 and MT19937MB follow mt_rand()
MT19937PHP follows mt_rand() in MT_RAND_PHP mode: true
