<?php
/*
 * The Markdown of bench/languages' runs (driver.php's DATA files): a line
 * per class saying which goals were met, then a table per class, a row per
 * case and engine and mode: vesk's time per call, the runtime's, the
 * speed-up (the runtime's time / vesk's, the median over the rounds, the
 * lowest and highest round in brackets), the goal (the least speed-up
 * asked), whether it is met. A case that gives PER values a call shows the
 * time per value too.
 *
 *   php report.php DATA...
 */

require __DIR__ . '/../lib/figures.inc';

/* The runs of each class, in the order the files come. */
$classes = [];
foreach (array_slice($argv, 1) as $file) {
    $run = unserialize((string)file_get_contents($file));
    if (!is_array($run) || !isset($run['cases'])) {
        fwrite(STDERR, "report.php: no cases in $file\n");
        exit(1);
    }
    $classes[$run['class']][] = $run;
}

/* A case's figures in one run: the speed-up of each round, and its verdict. */
function figures(array $case): array
{
    // A side that timed nothing (an expression its compiler folded) times 1 ps.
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

/* The tally of goals met and set of each class: the summary's lines. */
$tables = '';
$summary = [];
foreach ($classes as $class => $runs) {
    $runtimes = array_unique(array_column($runs, 'runtime'));
    $runtime = implode(' / ', $runtimes);
    $rounds = count($runs[0]['cases'][0]['vesk']);
    $met = $goals = 0;
    $missed = [];
    $rows = '';
    foreach ($runs[0]['cases'] as $i => $first) {
        foreach ($runs as $r => $run) {
            $case = $run['cases'][$i];
            $f = figures($case);
            if ($f['met'] !== null) {
                $goals++;
                $met += $f['met'] ? 1 : 0;
                if (!$f['met']) {
                    $missed[$case['label']] = true;
                }
            }
            $rows .= sprintf("| %s | %s | %s | %s | %.2f× (%.2f–%.2f) | %s | %s |\n", $r ? '' : $case['label'],
                             preg_replace('/^PHP /', '', $run['php']), fmt_call($case['vesk'], $case['per']),
                             fmt_call($case['runtime'], $case['per']), $f['up'], $f['min'], $f['max'],
                             fmt_goal($case['goal']), $f['met'] === null ? '' : ($f['met'] ? '✓' : '✗'));
        }
    }
    $verdict = $goals === 0 ? 'no goals set' : "goals met in $met of $goals"
        . ($missed ? '; missed for ' . implode(', ', array_keys($missed)) : '');
    $summary[] = "- `$class` against $runtime: $verdict.";
    $tables .= "\n#### `$class` against $runtime\n\n";
    $tables .= "Cases: `{$runs[0]['file']}`; $rounds rounds.\n\n";
    $tables .= "| case | PHP | vesk | $runtime | speed-up | goal | |\n|---|---|--:|--:|--:|--:|:-:|\n$rows";
}
echo implode("\n", $summary), "\n", $tables;
