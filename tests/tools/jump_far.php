<?php
/*
 * jump(n) of every class against n raw draws for long distances, by hand,
 * outside the timed suite: a twin steps n next() calls and both must hold
 * the same state and give the same next values; and the next 700 draws
 * after jump(n) must equal refgen's after n draws (VESK_REFGEN, as
 * scripts/test.sh builds it).
 *
 *   php -d extension=vesk.so tests/tools/jump_far.php [N ...]   (default 10^8)
 */
require __DIR__ . '/../lib/common.inc';

$distances = array_map('intval', array_slice($argv, 1)) ?: [100000000];
$refgen = getenv('VESK_REFGEN') ?: __DIR__ . '/../../build/tools/refgen';
$engines = [
    'VESK\GLibCRand' => ['glibc', function (int $d) { return $d; }],
    'VESK\MT19937' => ['mt19937', function (int $d) { return $d >> 1; }],
    'VESK\MT19937PHP' => ['mt19937php', function (int $d) { return $d >> 1; }],
    'VESK\MT19937MB' => ['mt19937', function (int $d) { return $d >> 1; }],
    'VESK\XorShift128Plus' => ['xorshift128plus', function (int $d) { return $d & 0x7FFFFFFF; }],
];
$passed = $failed = 0;
foreach ($distances as $n) {
    foreach ($engines as $class => [$engine, $next]) {
        $seed = 20;
        [$jumped, $stepped] = twins($class, $seed);
        $t = microtime(true);
        $jumped->jump($n);
        $jump = microtime(true) - $t;
        $t = microtime(true);
        for ($i = 0; $i < $n; $i++) {
            $stepped->next();
        }
        $step = microtime(true) - $t;
        $same = serialize($jumped) === serialize($stepped);
        exec(sprintf('%s %s %d 700 %d', escapeshellarg($refgen), $engine, $seed, $n), $lines, $rc);
        $reference = array_map($next, array_map('intval', $lines));
        $lines = [];
        $same = $same && $rc === 0 && count($reference) === 700;
        for ($i = 0; $same && $i < 700; $i++) {
            $same = $jumped->next() === $reference[$i] && $stepped->next() === $reference[$i];
        }
        $same ? $passed++ : $failed++;
        printf("%s, n %d: %s (jump %.3f ms, stepping %.1f s)\n", $class, $n, $same ? 'equal' : 'DIFFER',
            $jump * 1e3, $step);
    }
}
echo "$passed passed, $failed failed\n";
exit($failed ? 1 : 0);
