<?php
/* A short tour of every class: the same seed gives the same numbers, a clone
 * continues alike, and a class of another language gives what that
 * language's own runtime gives for the seed. */

const SEED = 42;

/* Every class, with, for a class of another language, what its own runtime
 * gave for SEED where vesk calls range(1, 6) three times: the language, the
 * call there, and the values (from the runtime's table in
 * tests/12-languages, its line "42<TAB>range(1,6)*3"; tests/11-docs/demo.phpt
 * holds them to it). A new class is one more line. */
const CLASSES = [
    'VESK\GLibCRand' => null,
    'VESK\MT19937' => null,
    'VESK\MT19937PHP' => null,
    'VESK\MT19937MB' => null,
    'VESK\XorShift128Plus' => null,
    'VESK\PythonRandom' => ['Python', 'random.Random(42).randint(1, 6)', '6 1 1'],
    'VESK\NumPyRandomState' => ['NumPy', 'np.random.RandomState(42).randint(1, 7)', '4 5 3'],
    'VESK\JavaRandom' => ['Java', '1 + new java.util.Random(42).nextInt(6)', '3 4 1'],
    'VESK\SeedRandom' => ['JavaScript', '1 + Math.floor(seedrandom(42)() * 6)', '1 6 4'],
    'VESK\DotNetRandom' => ['C#', 'new System.Random(42).Next(1, 7)', '5 1 1'],
    'VESK\LuaRandom' => ['Lua', 'math.randomseed(42); math.random(1, 6)', '6 2 4'],
    'VESK\NumPyGenerator' => ['NumPy', 'np.random.default_rng(42).integers(1, 7)', '1 5 4'],
];

printf("vesk %s on PHP %s, seed %d\n", phpversion('vesk'), PHP_VERSION, SEED);

foreach (CLASSES as $class => $runtime) {
    $a = new $class(SEED);
    $rolls = implode(' ', [$a->range(1, 6), $a->range(1, 6), $a->range(1, 6)]);
    $first = [$a->next(), $a->next(), $a->next()];
    $b = new $class(SEED);
    $b->range(1, 6);
    $b->range(1, 6);
    $b->range(1, 6);
    $again = [$b->next(), $b->next(), $b->next()];
    $clone = clone $a;
    $cards = range(1, 10);
    $a->shuffle($cards);
    $copy = range(1, 10);
    $clone->shuffle($copy);

    printf("\n%s\n", $class);
    printf("  %-21s %s\n", 'range(1, 6), 3 times:', $rolls);
    if ($runtime !== null) {
        [$language, $call, $values] = $runtime;
        printf("  %-21s %s, 3 times: %s, %s\n", "$language:", $call, $values, $values === $rolls ? 'the same' : 'DIFFERENT');
    }
    printf("  %-21s %s; the same seed again: %s\n", 'then next(), 3 times:', implode(', ', $first),
        $first === $again ? 'identical' : 'DIFFERENT');
    printf("  %-21s %s; a clone shuffles alike: %s\n", 'then shuffle():', implode(' ', $cards),
        $cards === $copy ? 'yes' : 'NO');
}

$glibc = new VESK\GLibCRand(1);
printf("\nGLibCRand(1)->next() = %d, glibc's rand() after srand(1) = 1804289383\n", $glibc->next());
mt_srand(SEED);
printf("MT19937(%d)->next() = %d, mt_rand() after mt_srand(%d) = %d\n", SEED, (new VESK\MT19937(SEED))->next(),
    SEED, mt_rand());

if (class_exists('VESK\Engine')) {
    // PHP 8.2 and later: Random\Randomizer drawing from a vesk generator.
    $randomizer = new Random\Randomizer(new VESK\Engine(new VESK\GLibCRand(SEED)));
    $twin = new VESK\GLibCRand(SEED);
    $deck = range(1, 10);
    $shuffled = $randomizer->shuffleArray($deck);
    $twin->shuffle($deck);
    printf("Randomizer over VESK\\Engine(GLibCRand(%d)): shuffleArray() = %s, as GLibCRand::shuffle(): %s\n", SEED,
        implode(' ', $shuffled), $shuffled === $deck ? 'yes' : 'NO');
}
