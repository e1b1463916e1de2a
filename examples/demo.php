<?php
/* A short tour: the same seed gives the same numbers, a clone continues. */

$seed = 42;
printf("vesk %s on PHP %s, seed %d\n\n", phpversion('vesk'), PHP_VERSION, $seed);

foreach (['VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus'] as $class) {
    $a = new $class($seed);
    $b = new $class($seed);
    $first = [$a->next(), $a->next(), $a->next()];
    $again = [$b->next(), $b->next(), $b->next()];
    $clone = clone $a;
    $cards = range(1, 10);
    $a->shuffle($cards);
    $copy = range(1, 10);
    $clone->shuffle($copy);
    printf("%-22s next(): %s\n", $class, implode(', ', $first));
    printf("%-22s same seed again: %s\n", '', $first === $again ? 'identical' : 'DIFFERENT');
    printf("%-22s range(1, 6): %d, shuffle: %s, clone agrees: %s\n", '', $a->range(1, 6), implode(' ', $cards),
        $cards === $copy ? 'yes' : 'NO');
}

$glibc = new VESK\GLibCRand(1);
printf("\nGLibCRand(1)->next() = %d, glibc's rand() after srand(1) = 1804289383\n", $glibc->next());
mt_srand($seed);
printf("MT19937(%d)->next() = %d, mt_rand() after mt_srand(%d) = %d\n", $seed, (new VESK\MT19937($seed))->next(),
    $seed, mt_rand());

if (class_exists('VESK\Engine')) {
    // PHP 8.2 and later: Random\Randomizer drawing from a vesk generator.
    $randomizer = new Random\Randomizer(new VESK\Engine(new VESK\GLibCRand($seed)));
    $twin = new VESK\GLibCRand($seed);
    $deck = range(1, 10);
    $shuffled = $randomizer->shuffleArray($deck);
    $twin->shuffle($deck);
    printf("Randomizer over VESK\\Engine(GLibCRand(%d)): shuffleArray() = %s, as GLibCRand::shuffle(): %s\n", $seed,
        implode(' ', $shuffled), $shuffled === $deck ? 'yes' : 'NO');
}
