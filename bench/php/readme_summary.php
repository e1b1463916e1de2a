<?php
/*
 * The figures of README.md's performance paragraph, from several bench.php
 * runs (their --data files): what MT19937::next() costs against mt_rand(),
 * lowest and highest over the engines and modes, how many of the other
 * comparisons with PHP's own functions vesk is faster in, and the slowest.
 *
 *   php readme_summary.php "WHEN AND WHERE" RUN.tsv...
 */

require __DIR__ . '/runs.inc';

$where = $argv[1];
$runs = read_runs('readme_summary.php', array_slice($argv, 2));

/* A run's name in running text: without commas. */
function run_title(array $run): string
{
    return str_replace(',', '', run_name($run));
}

/* Sections that compare vesk with PHP's own functions: those named
 * "... against ..." compare with something else (bench/run.sh). */
function against_php(array $case): bool
{
    return strpos($case['section'], ' against ') === false;
}

$next = [];
$faster = 0;
$cases = 0;
foreach ($runs as $run) {
    foreach ($run['cases'] as $c) {
        if ($c['label'] === '`MT19937::next()`' && $c['anchor'] === '`mt_rand()`'
            && !isset($next[run_title($run)])) {
            $next[run_title($run)] = $c;
        }
        if (against_php($c) && strpos($c['label'], '::next()') === false) {
            $cases++;
            $faster += $c['ratio'] < 1.0 ? 1 : 0;
            if (!isset($slowest) || $c['ratio'] > $slowest[0]['ratio']) {
                $slowest = [$c, run_title($run)];
            }
        }
    }
}
if (!$next) {
    fwrite(STDERR, "readme_summary.php: no MT19937::next() against mt_rand()\n");
    exit(1);
}
uasort($next, function ($a, $b) {
    return $a['ratio'] <=> $b['ratio'];
});
$names = array_keys($next);
$low = $next[$names[0]];
$high = $next[end($names)];
[$worst, $worstRun] = $slowest;
printf("In the last full run (%s), `MT19937::next()` took from %.2f× (%s; %.2f–%.2f over the rounds) to %.2f× " .
       "(%s; %.2f–%.2f) the time of `mt_rand()`. Of the %d other comparisons over all engines and modes, vesk was " .
       "faster in %d; the slowest was %s against %s, %.2f× (%s; %.2f–%.2f).\n",
       $where, $low['ratio'], $names[0], $low['min'], $low['max'], $high['ratio'], end($names), $high['min'],
       $high['max'], $cases, $faster, $worst['label'], $worst['anchor'], $worst['ratio'], $worstRun, $worst['min'],
       $worst['max']);
