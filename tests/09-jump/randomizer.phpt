--TEST--
A Randomizer over VESK\Engine continues from where the generator jumped, also when it jumps while held
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* What a Randomizer over $g gives first. */
function randomizer_draws(VESK\RNGInterface $g): string
{
    $r = new Random\Randomizer(new VESK\Engine($g));
    return bin2hex($r->getBytes(20)) . ' ' . $r->getInt(1, 1000) . ' ' . implode(',', $r->shuffleArray(range(1, 9)));
}

$n = 30001;
foreach (VESK_CLASSES as $class) {
    [$g, $twin] = twins($class, 2024);
    $g->jump($n);
    for ($i = 0; $i < $n; $i++) {
        $twin->next();
    }
    $wrapped = randomizer_draws($g) === randomizer_draws($twin);

    // The engine draws from the generator itself: a jump moves it too.
    [$g, $twin] = twins($class, 2024);
    $r = new Random\Randomizer(new VESK\Engine($g));
    $r->getBytes(8);
    $g->jump($n);
    $t = new Random\Randomizer(new VESK\Engine($twin));
    $t->getBytes(8);
    for ($i = 0; $i < $n; $i++) {
        $twin->next();
    }
    $held = $r->getBytes(40) === $t->getBytes(40);

    echo "$class: ", $wrapped ? 'continues' : 'DIFFERS', ', ', $held ? 'follows a jump while held' : 'DIFFERS WHILE HELD', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: continues, follows a jump while held
VESK\MT19937: continues, follows a jump while held
VESK\MT19937PHP: continues, follows a jump while held
VESK\MT19937MB: continues, follows a jump while held
VESK\XorShift128Plus: continues, follows a jump while held
