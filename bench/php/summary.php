<?php
/*
 * One Markdown table of the ratios of several bench.php runs (their --data
 * files): a row per case, a column per engine and mode, each cell the median
 * ratio vesk / the other side with the range over the rounds, ✗ where the goal is
 * missed. A case a run does not have is shown as —; goals.php says what
 * each goal was and where it was met.
 *
 *   php summary.php RUN.tsv...
 */

require __DIR__ . '/runs.inc';

$runs = read_runs('summary.php', array_slice($argv, 1));

/* Rows in the order the cases first come, sections kept together. */
$rows = [];
foreach ($runs as $r => $run) {
    foreach ($run['cases'] as $case) {
        $key = "{$case['section']}\0{$case['label']}\0{$case['anchor']}";
        $rows[$key] = $rows[$key] ?? ['case' => $case, 'cells' => []];
        $rows[$key]['cells'][$r] = $case;
    }
}

$head = array_map('run_name', $runs);
echo '| vesk | compared with | goal | ', implode(' | ', $head), " |\n";
echo '|---|---|---|', str_repeat('--:|', count($runs)), "\n";
$section = null;
foreach ($rows as $row) {
    $case = $row['case'];
    if ($case['section'] !== $section) {
        $section = $case['section'];
        echo "| **$section** | | |", str_repeat(' |', count($runs)), "\n";
    }
    $cells = [];
    foreach ($runs as $r => $run) {
        $c = $row['cells'][$r] ?? null;
        if ($c === null) {
            $cells[] = '—';
            continue;
        }
        $cells[] = sprintf('%.2f (%.2f–%.2f)%s', $c['ratio'], $c['min'], $c['max'], $c['ok'] === false ? ' ✗' : '');
    }
    printf("| %s | %s | %s | %s |\n", $case['label'], $case['anchor'], $case['goal'], implode(' | ', $cells));
}
