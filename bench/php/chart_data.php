<?php
/*
 * The ratios of several bench.php runs (their --data files) as tab-separated
 * lines for bench/chart.py: a header naming each run's engine and mode, then
 * per case its section, label and anchor (Markdown backticks removed) and,
 * per run, "ratio min max" or "-" where the run lacks the case.
 *
 *   php chart_data.php RUN.tsv... > ratios.tsv
 */

require __DIR__ . '/runs.inc';

$runs = read_runs('chart_data.php', array_slice($argv, 1));

$rows = [];
foreach ($runs as $r => $run) {
    foreach ($run['cases'] as $case) {
        $key = "{$case['section']}\0{$case['label']}\0{$case['anchor']}";
        $rows[$key] = $rows[$key] ?? ['case' => $case, 'cells' => []];
        // The unrounded median where the run has it.
        $rows[$key]['cells'][$r] = sprintf('%.4f %.4f %.4f', $case['median'] ?? $case['ratio'], $case['min'],
                                           $case['max']);
    }
}

$plain = function (string $s): string { return str_replace(["`", "\t"], ['', ' '], $s); };
echo "section\tlabel\tanchor\t", implode("\t", array_map('run_name', $runs)), "\n";
foreach ($rows as $row) {
    $cells = [];
    foreach (array_keys($runs) as $r) {
        $cells[] = $row['cells'][$r] ?? '-';
    }
    $c = $row['case'];
    echo $plain($c['section']), "\t", $plain($c['label']), "\t", $plain($c['anchor']), "\t", implode("\t", $cells), "\n";
}
