--TEST--
jump(n) over long distances gives the draws of independent generators after n draws: refgen's, mt_rand()'s
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* COUNT raw draws of a refgen engine after SKIP. */
function refgen(string $engine, int $seed, int $count, int $skip): array
{
    $bin = getenv('VESK_REFGEN');
    if ($bin === false || $bin === '') {
        die("VESK_REFGEN is not set\n");
    }
    exec(sprintf('%s %s %d %d %d', escapeshellarg($bin), $engine, $seed, $count, $skip), $out, $rc);
    if ($rc !== 0 || count($out) !== $count) {
        die("refgen $engine failed (exit $rc)\n");
    }
    return array_map('intval', $out);
}

// next() of each class from raw draws: the MT draw shifted by one, glibc's
// 31-bit draw as it is, bits 0 to 30 of an xorshift128+ output.
$engines = [
    'VESK\GLibCRand' => ['glibc', function (int $d) { return $d; }],
    'VESK\MT19937' => ['mt19937', function (int $d) { return $d >> 1; }],
    'VESK\MT19937PHP' => ['mt19937php', function (int $d) { return $d >> 1; }],
    'VESK\MT19937MB' => ['mt19937', function (int $d) { return $d >> 1; }],
    'VESK\XorShift128Plus' => ['xorshift128plus', function (int $d) { return $d & 0x7FFFFFFF; }],
];
// Far, and for the MT classes around their switch from reloading to the
// polynomial (past 8192 tables).
$far = [42 => [100000, 1000000], 7 => [1000000]];
$edges = [8192 * 624 - 1, 8192 * 624, 8192 * 624 + 1, 8193 * 624 + 7];
// 700 draws cover a whole MT table, so they fix its state.
$count = 700;
foreach ($engines as $class => [$engine, $next]) {
    $bad = [];
    foreach ($far as $seed => $distances) {
        if ($seed === 7 && strpos($class, 'MT') !== false) {
            $distances = array_merge($distances, $edges);
        }
        foreach ($distances as $n) {
            $g = new $class($seed);
            $g->jump($n);
            $got = [];
            for ($i = 0; $i < $count; $i++) {
                $got[] = $g->next();
            }
            if ($got !== array_map($next, refgen($engine, $seed, $count, $n))) {
                $bad[] = "seed $seed, n $n";
            }
        }
    }
    echo $class, ': ', $bad ? 'differs at ' . implode('; ', $bad) : 'as refgen', "\n";
}

// PHP's own mt_rand(), both modes (8.3 deprecates MT_RAND_PHP, 1, and its use).
foreach (['VESK\MT19937' => 0, 'VESK\MT19937PHP' => 1] as $class => $mode) {
    $n = 123457;
    @mt_srand(99, $mode);
    for ($i = 0; $i < $n; $i++) {
        mt_rand();
    }
    $g = new $class(99);
    $g->jump($n);
    $same = true;
    for ($i = 0; $i < 1000; $i++) {
        $same = $same && $g->next() === mt_rand();
    }
    echo "$class after $n: ", $same ? 'as mt_rand()' : 'differs from mt_rand()', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: as refgen
VESK\MT19937: as refgen
VESK\MT19937PHP: as refgen
VESK\MT19937MB: as refgen
VESK\XorShift128Plus: as refgen
VESK\MT19937 after 123457: as mt_rand()
VESK\MT19937PHP after 123457: as mt_rand()
