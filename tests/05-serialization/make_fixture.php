<?php
/*
 * Writes php74_fixture.inc, objects serialized by PHP 7.4 for
 * php74_fixture.phpt to restore on later versions. Run from the repository:
 *
 *   php7.4 -n -d extension=build/php-7.4/modules/vesk.so \
 *       tests/05-serialization/make_fixture.php > tests/05-serialization/php74_fixture.inc
 */
if (PHP_VERSION_ID >= 80000) {
    fwrite(STDERR, "run this with PHP 7.4\n");
    exit(1);
}
const CASES = [
    ['VESK\GLibCRand', 1974, 400],
    ['VESK\MT19937', 1974, 1000],
    ['VESK\MT19937PHP', 1974, 1000],
    ['VESK\MT19937MB', 1974, 1000],
    ['VESK\XorShift128Plus', 1974, 10],
];
$fixture = ['php' => PHP_VERSION, 'objects' => []];
foreach (CASES as [$class, $seed, $draws]) {
    $g = new $class($seed);
    for ($i = 0; $i < $draws; $i++) {
        $g->next();
    }
    $g->tag = 'written by PHP 7.4';
    $g->list = [1, 'two' => [3]];
    $entry = ['class' => $class, 'seed' => $seed, 'draws' => $draws, 'serialized' => serialize($g)];
    if ($g instanceof Serializable) {
        $entry['payload'] = $g->serialize();
    }
    $fixture['objects'][] = $entry;
}
echo "<?php\n/* Made by make_fixture.php; do not edit. */\nreturn ", var_export($fixture, true), ";\n";
