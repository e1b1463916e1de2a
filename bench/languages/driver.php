<?php
/*
 * Times one case file on both sides, vesk (php_side.php under the engine and
 * mode given) and the case file's runtime (its plugin), in rounds that
 * alternate the two: a round asks one side to time every case, then the
 * other, the order turned each round, so that both see the same machine and
 * never run at once. Writes the rounds to DATA for report.php: "# NAME:
 * VALUE" lines (class, file, php, runtime), then per case its label, goal
 * ("-" for none), PER, and the ns per call of each round on vesk's side and
 * on the runtime's (space-separated), tab-separated.
 *
 *   php driver.php CASES MS ROUNDS DATA PLUGIN -- PHP [PHP_OPTION...]
 *
 * PLUGIN is the runtime's executable (bench/languages/runtimes/NAME); PHP
 * and its options start the engine with the module loaded (run.sh passes
 * them), to which the driver adds php_side.php and its arguments. Runs on
 * the host's PHP 7.4 or later.
 *
 * A plugin's interface (README.md beside this file has it in full):
 *   PLUGIN describe CASES         one line: the runtime and its version;
 *                                 non-zero where it or what CASES needs is missing
 *   PLUGIN install CASES          installs that from Debian's packages (as root)
 *   PLUGIN run CASES MS ROUNDS    per round, on a line read from stdin: times
 *                                 every case (calibrated in the first round to
 *                                 MS ms a loop of 10 calls an iteration, an empty
 *                                 loop's time subtracted) and prints
 *                                 "LABEL<TAB>NS_PER_CALL" per case, in the file's
 *                                 order, then an empty line
 */

require __DIR__ . '/cases.inc';

function fail(string $message): void
{
    fwrite(STDERR, "bench/languages: $message\n");
    exit(1);
}

$split = array_search('--', $argv, true);
if ($split !== 6 || $argc < 8) {
    fwrite(STDERR, "usage: php driver.php CASES MS ROUNDS DATA PLUGIN -- PHP [PHP_OPTION...]\n");
    exit(2);
}
[, $file, $ms, $rounds, $dataFile, $plugin] = $argv;
$rounds = (int)$rounds;
try {
    $set = read_cases($file);
} catch (InvalidArgumentException $e) {
    fail($e->getMessage());
}
$php = array_merge(array_slice($argv, 7), [__DIR__ . '/php_side.php']);
$commands = ['vesk' => $php, 'runtime' => [$plugin]];

/* What a side's describe prints: its engine and mode, or its runtime. */
function describe(array $command, string $file): string
{
    $proc = proc_open(array_merge($command, ['describe', $file]), [1 => ['pipe', 'w'], 2 => STDERR], $pipes);
    $out = trim((string)stream_get_contents($pipes[1]));
    fclose($pipes[1]);
    if (proc_close($proc) !== 0 || $out === '') {
        fail(implode(' ', $command) . " describe $file failed");
    }
    return $out;
}

$names = array_map(function (array $command) use ($file) {
    return describe($command, $file);
}, $commands);

$procs = $pipes = [];
foreach ($commands as $side => $command) {
    $procs[$side] = proc_open(array_merge($command, ['run', $file, $ms, (string)$rounds]),
                              [0 => ['pipe', 'r'], 1 => ['pipe', 'w'], 2 => STDERR], $pipes[$side]);
    if (!is_resource($procs[$side])) {
        fail("cannot start $names[$side]");
    }
}

/* One round of a side: each case's ns per call, in the file's order. */
function round_of(string $side, string $name, array $pipes, array $cases): array
{
    fwrite($pipes[0], "round\n");
    fflush($pipes[0]);
    $times = [];
    foreach ($cases as $case) {
        $line = fgets($pipes[1]);
        if ($line === false) {
            fail("$name ended before its round was done");
        }
        $fields = explode("\t", rtrim($line, "\n"));
        if (count($fields) !== 2 || $fields[0] !== $case['label'] || !is_numeric($fields[1])) {
            fail("$name printed \"" . rtrim($line) . "\" where \"{$case['label']}<TAB>NS\" belongs");
        }
        $times[] = (float)$fields[1];
    }
    if (fgets($pipes[1]) !== "\n") {
        fail("$name did not end its round with an empty line");
    }
    return $times;
}

$times = ['vesk' => [], 'runtime' => []];
for ($r = 0; $r < $rounds; $r++) {
    foreach ($r % 2 ? ['runtime', 'vesk'] : ['vesk', 'runtime'] as $side) {
        $times[$side][] = round_of($side, $names[$side], $pipes[$side], $set['cases']);
    }
}
foreach ($procs as $side => $proc) {
    fclose($pipes[$side][0]);
    fclose($pipes[$side][1]);
    if (proc_close($proc) !== 0) {
        fail("$names[$side] failed at its end");
    }
}

$data = "# class: {$set['class']}\n# file: $file\n# php: {$names['vesk']}\n# runtime: {$names['runtime']}\n";
foreach ($set['cases'] as $i => $case) {
    $data .= implode("\t", [$case['label'], $case['goal'] ?? '-', $case['per'],
                            implode(' ', array_column($times['vesk'], $i)),
                            implode(' ', array_column($times['runtime'], $i))]) . "\n";
}
file_put_contents($dataFile, $data);
