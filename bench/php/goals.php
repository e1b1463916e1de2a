<?php
/*
 * What each goal of several bench.php runs was and where it was met: one
 * Markdown table, a row per section of cases, with its goal, how many of its
 * comparisons (cases × engines and modes) met it, and the cases that missed
 * it, with the runs they missed it in. A section without a goal shows its
 * ratios for what they explain.
 *
 *   php goals.php RUN...
 */

require __DIR__ . '/runs.inc';

$runs = read_runs('goals.php', array_slice($argv, 1));

/* "8.2 JIT": a run's name in a list. */
function short_name(array $run): string
{
    $name = preg_replace('/^PHP /', '', run_name($run));
    return str_replace([', opcache, tracing JIT', ', opcache'], [' JIT', ' opcache'], $name);
}

$sections = [];
foreach ($runs as $run) {
    foreach ($run['cases'] as $c) {
        $s = &$sections[$c['section']];
        $s['goals'][$c['goal']] = true;
        if ($c['ok'] !== null) {
            $s['set'] = ($s['set'] ?? 0) + 1;
            $s['met'] = ($s['met'] ?? 0) + ($c['ok'] ? 1 : 0);
            if (!$c['ok']) {
                $s['missed']["{$c['label']} vs {$c['anchor']}"][] = short_name($run);
            }
        }
        unset($s);
    }
}

$met = $set = 0;
echo "| Comparison | Goal | Met | Missed by |\n|---|---|--:|---|\n";
foreach ($sections as $name => $s) {
    $goals = array_diff(array_keys($s['goals']), [RUN_NO_GOAL]);
    if (!$goals) {
        echo "| $name | none: shown for what it explains ([reading the figures](#reading-the-figures)) | — | |\n";
        continue;
    }
    $set += $s['set'];
    $met += $s['met'];
    $missed = [];
    foreach ($s['missed'] ?? [] as $case => $where) {
        $missed[] = "$case (" . (count($where) === count($runs) ? 'every run' : implode(', ', array_unique($where))) . ')';
    }
    $shown = array_slice($missed, 0, 6);
    if (count($missed) > count($shown)) {
        $shown[] = 'and ' . (count($missed) - count($shown)) . ' more cases';
    }
    printf("| %s | %s | %d of %d | %s |\n", $name, implode('; ', $goals), $s['met'], $s['set'],
           $shown ? implode('; ', $shown) : '—');
}
printf("\nOver every engine and mode, %d of %d comparisons that have a goal meet it.\n", $met, $set);
