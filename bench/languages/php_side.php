<?php
/*
 * vesk's side of bench/languages: a runtime plugin for PHP itself, with the
 * interface of every plugin (README.md beside this file), run by the driver
 * under the engine and mode being measured.
 *
 *   php -d extension=vesk.so php_side.php describe CASES     "PHP 8.2.37, opcache, tracing JIT"
 *   php -d extension=vesk.so php_side.php run CASES MS ROUNDS
 *
 * Each case runs in a closure of its own: the php-setup, then CASE_UNROLL
 * copies of the expression in a timed loop, then the same loop empty, whose
 * time is subtracted. The closure comes from a file dated back past
 * opcache's update protection, so that opcache caches it and the JIT
 * compiles it, as bench/php/bench.php does.
 */

require __DIR__ . '/cases.inc';

ini_set('memory_limit', '-1');
gc_disable();

function php_mode(): string
{
    $status = function_exists('opcache_get_status') ? opcache_get_status(false) : false;
    if (!$status || !$status['opcache_enabled']) {
        return 'without opcache';
    }
    return empty($status['jit']['on']) ? 'opcache' : 'opcache, ' . ini_get('opcache.jit') . ' JIT';
}

/* The case's batch: takes a count n and returns [ns of n iterations of the
 * loop, ns of n empty iterations]. */
function case_batch(string $setup, string $expression): callable
{
    static $made = 0;
    $calls = str_repeat("$expression; ", CASE_UNROLL);
    $file = sprintf('%s/vesk-bench-languages-%d-%d.php', sys_get_temp_dir(), getmypid(), $made++);
    file_put_contents($file, "<?php\nreturn function (int \$__n): array {\n$setup\n"
        . "\$__t0 = hrtime(true);\nfor (\$__i = 0; \$__i < \$__n; \$__i++) {\n$calls\n}\n\$__t1 = hrtime(true);\n"
        . "for (\$__i = 0; \$__i < \$__n; \$__i++) {\n}\n\$__t2 = hrtime(true);\n"
        . "return [\$__t1 - \$__t0, \$__t2 - \$__t1];\n};\n");
    touch($file, time() - 60);
    try {
        $batch = include $file;
    } finally {
        unlink($file);
    }
    return $batch;
}

/* The count whose batch takes about $targetNs. */
function calibrate(callable $batch, float $targetNs): int
{
    for ($n = 1;; $n *= 8) {
        $ns = max(1, $batch($n)[0]);
        if ($ns >= $targetNs / 8 || $n >= (1 << 24)) {
            return max(1, (int)round($n * $targetNs / $ns));
        }
    }
}

[$command, $file] = array_pad(array_slice($argv, 1, 2), 2, null);
try {
    $set = read_cases((string)$file);
} catch (InvalidArgumentException $e) {
    fwrite(STDERR, "php_side.php: {$e->getMessage()}\n");
    exit(2);
}
if ($command === 'describe') {
    printf("PHP %s%s, %s\n", PHP_VERSION, PHP_ZTS ? ' (ZTS)' : '', php_mode());
    exit(0);
}
if ($command !== 'run' || $argc !== 5) {
    fwrite(STDERR, "usage: php php_side.php describe CASES | run CASES MS ROUNDS\n");
    exit(2);
}
$targetNs = (float)$argv[3] * 1e6;
$rounds = (int)$argv[4];

$batches = [];
foreach ($set['cases'] as $case) {
    $batches[] = case_batch($set['php_setup'], $case['php']);
}
$counts = null;
for ($r = 0; $r < $rounds && fgets(STDIN) !== false; $r++) {
    // The first round's turn calibrates, so that the other side never runs meanwhile.
    $counts = $counts ?? array_map(function (callable $batch) use ($targetNs) {
        return calibrate($batch, $targetNs);
    }, $batches);
    $out = '';
    foreach ($set['cases'] as $i => $case) {
        [$loop, $empty] = $batches[$i]($counts[$i]);
        $out .= sprintf("%s\t%.3f\n", $case['label'], max(0, $loop - $empty) / ($counts[$i] * CASE_UNROLL));
    }
    echo $out, "\n";
    fflush(STDOUT);
}
