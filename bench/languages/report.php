<?php
/*
 * The Markdown of bench/languages' runs (driver.php's DATA files): a table
 * per class, a row per case and engine and mode: vesk's time per call, the
 * runtime's, the speed-up (the runtime's time / vesk's, the median over the
 * rounds, the lowest and highest round in brackets), the goal (the least
 * speed-up asked), whether it is met. A case that gives PER values a call
 * shows the time per value too. With --summary, one line per class instead:
 * its goals and where they were met.
 *
 *   php report.php [--summary] DATA...
 */

require __DIR__ . '/../lib/figures.inc';

/* A driver's DATA file. */
function read_data(string $file): ?array
{
    $lines = @file($file, FILE_IGNORE_NEW_LINES);
    $run = ['cases' => []];
    foreach ($lines ?: [] as $line) {
        if (preg_match('/^# (\w+): (.*)$/', $line, $m)) {
            $run[$m[1]] = $m[2];
        } elseif ($line !== '') {
            $f = explode("\t", $line);
            if (count($f) !== 5) {
                return null;
            }
            $rounds = function (string $s) { return array_map('floatval', explode(' ', $s)); };
            $run['cases'][] = ['label' => $f[0], 'goal' => $f[1] === '-' ? null : (float)$f[1], 'per' => (int)$f[2],
                               'vesk' => $rounds($f[3]), 'runtime' => $rounds($f[4])];
        }
    }
    return isset($run['class'], $run['php'], $run['runtime']) && $run['cases'] ? $run : null;
}

$args = array_slice($argv, 1);
$summary = ($args[0] ?? '') === '--summary';
$classes = [];
foreach ($summary ? array_slice($args, 1) : $args as $file) {
    $run = read_data($file);
    if ($run === null) {
        fwrite(STDERR, "report.php: no run in $file\n");
        exit(1);
    }
    $classes[$run['class']][] = $run;
}

/* A case's figures in one run: the speed-up of each round, and its verdict. */
function figures(array $case): array
{
    // A side that timed nothing (an expression its compiler folded) counts 1 ps.
    $ups = array_map(function ($v, $r) { return max($r, 1e-3) / max($v, 1e-3); }, $case['vesk'], $case['runtime']);
    $up = round(median($ups), 2); // as printed: finer differences are noise here
    return ['up' => $up, 'min' => min($ups), 'max' => max($ups),
            'met' => $case['goal'] === null ? null : $up >= $case['goal']];
}

function fmt_goal(?float $goal): string
{
    return $goal === null ? '—' : '≥ ' . rtrim(rtrim(sprintf('%.2f', $goal), '0'), '.') . '×';
}

function fmt_call(array $rounds, int $per): string
{
    $ns = median($rounds);
    return fmt_time($ns) . ($per > 1 ? ' (' . fmt_time($ns / $per) . ' a value)' : '');
}

foreach ($classes as $class => $runs) {
    $runtime = implode(' / ', array_unique(array_column($runs, 'runtime')));
    $met = $goals = 0;
    $missed = [];
    $rows = '';
    foreach ($runs[0]['cases'] as $i => $first) {
        foreach ($runs as $r => $run) {
            $case = $run['cases'][$i];
            $f = figures($case);
            $engine = preg_replace('/^PHP /', '', $run['php']);
            if ($f['met'] !== null) {
                $goals++;
                $met += $f['met'] ? 1 : 0;
                if (!$f['met']) {
                    $missed[$case['label']][] = $engine;
                }
            }
            $rows .= sprintf("| %s | %s | %s | %s | %.2f× (%.2f–%.2f) | %s | %s |\n", $r ? '' : $case['label'], $engine,
                             fmt_call($case['vesk'], $case['per']), fmt_call($case['runtime'], $case['per']),
                             $f['up'], $f['min'], $f['max'], fmt_goal($case['goal']),
                             $f['met'] === null ? '' : ($f['met'] ? '✓' : '✗'));
        }
    }
    $verdict = $goals === 0 ? 'no goals set' : "goals met in $met of $goals comparisons";
    foreach ($missed as $label => $where) {
        $verdict .= "; $label missed " . (count($where) === count($runs) ? 'on every engine' : 'on ' . implode(', ', $where));
    }
    if ($summary) {
        echo "- `$class` against $runtime, " . count($runs[0]['cases']) . " cases: $verdict.\n";
        continue;
    }
    echo "\n#### `$class` against $runtime\n\n";
    echo "Cases: `{$runs[0]['file']}`, " . count($runs[0]['cases'][0]['vesk']) . " rounds; $verdict.\n\n";
    echo "| case | PHP | vesk | $runtime | speed-up | goal | |\n|---|---|--:|--:|--:|--:|:-:|\n$rows";
}
