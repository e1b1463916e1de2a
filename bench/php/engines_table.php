<?php
/*
 * Turns Google Benchmark's JSON output of bench/engines.cpp into Markdown.
 * The first run gets a table of its own: median time per call over the
 * repetitions, its coefficient of variation, and the ratio to the group's
 * reference (the benchmark whose name after "GROUP/" starts with "ref:").
 * Further runs, of the same benchmark built by other compilers, add a table
 * of what they ran, with a column per compiler (the first run's included):
 * the median time per item (Google Benchmark's items, where a benchmark
 * counts them) and the ratio to the first compiler's.
 *
 *   php engines_table.php COMPILER=engines.json [COMPILER=engines-other.json...]
 */

/* [name => ['time' => median ns per call, 'cv' => ..., 'item' => median ns
 * per item], in registration order; repetitions; context] of one run. */
function read_run(string $file): array
{
    $data = json_decode((string)file_get_contents($file), true);
    if (!is_array($data) || !isset($data['benchmarks'])) {
        fwrite(STDERR, "engines_table.php: no benchmarks in $file\n");
        exit(1);
    }
    $rows = [];
    $reps = 0;
    $benchmarks = $data['benchmarks'];
    usort($benchmarks, function ($x, $y) {
        return [$x['family_index'] ?? 0, $x['per_family_instance_index'] ?? 0] <=>
               [$y['family_index'] ?? 0, $y['per_family_instance_index'] ?? 0];
    });
    foreach ($benchmarks as $b) {
        $name = $b['run_name'] ?? $b['name'];
        $agg = $b['aggregate_name'] ?? null;
        $scale = ['ns' => 1, 'us' => 1e3, 'ms' => 1e6, 's' => 1e9][$b['time_unit'] ?? 'ns'];
        if ($agg === 'median' || $agg === null) {
            $rows[$name]['time'] = $b['real_time'] * $scale;
            if (!empty($b['items_per_second'])) {
                $rows[$name]['item'] = 1e9 / $b['items_per_second'];
            }
            $reps = max($reps, (int)($b['repetitions'] ?? 1));
        } elseif ($agg === 'cv') {
            $rows[$name]['cv'] = $b['real_time'];
        }
    }
    return [$rows, $reps, $data['context'] ?? []];
}

$runs = []; // compiler => read_run()
foreach (array_slice($argv, 1) as $arg) {
    [$compiler, $file] = explode('=', $arg, 2) + [1 => ''];
    $runs[$compiler] = read_run($file);
}
if (!$runs) {
    fwrite(STDERR, "usage: php engines_table.php COMPILER=engines.json [COMPILER=engines-other.json...]\n");
    exit(2);
}

$compiler = array_key_first($runs);
[$rows, $reps, $context] = $runs[$compiler];
$refs = [];
foreach ($rows as $name => $row) {
    [$group, $what] = explode('/', $name, 2) + [1 => ''];
    if (strncmp($what, 'ref:', 4) === 0) {
        $refs[$group] = $row['time'];
    }
}

printf("### C++ engines (%s -O2), Google Benchmark %s\n\n", $compiler,
       isset($context['library_build_type']) ? "({$context['library_build_type']} library build)" : '');
printf("Median over %d repetitions in random order; ratio = time / the group's reference.\n\n", $reps);
echo "| group | benchmark | time per call | cv | ratio |\n|---|---|--:|--:|--:|\n";
foreach ($rows as $name => $row) {
    [$group, $what] = explode('/', $name, 2) + [1 => ''];
    $ratio = isset($refs[$group]) ? sprintf('%.2f×', $row['time'] / $refs[$group]) : '';
    printf("| %s | %s | %.2f ns | %s | %s |\n", $group, $what, $row['time'],
           isset($row['cv']) ? sprintf('%.0f %%', $row['cv'] * 100) : '', $ratio);
}

if (count($runs) < 2) {
    exit(0);
}
/* The benchmarks every further run has, in the first run's order. */
$names = array_keys($rows);
foreach (array_slice($runs, 1) as [$other]) {
    $names = array_values(array_intersect($names, array_keys($other)));
}
echo "\n### C++ per compiler\n\n";
printf("The same benchmarks built by each compiler at -O2. Median over %d repetitions of the time per item (a word of\n" .
       "the table for MT19937's reload), per call where a benchmark counts none; in brackets the ratio to %s.\n\n",
       $reps, $compiler);
echo '| benchmark | ' . implode(' | ', array_keys($runs)) . " |\n";
echo '|---|' . str_repeat('--:|', count($runs)) . "\n";
foreach ($names as $name) {
    $first = $rows[$name]['item'] ?? $rows[$name]['time'];
    $cells = [];
    foreach ($runs as [$run]) {
        $t = $run[$name]['item'] ?? $run[$name]['time'];
        $cells[] = $cells ? sprintf('%.3f ns (%.2f×)', $t, $t / $first) : sprintf('%.3f ns', $t);
    }
    echo "| $name | " . implode(' | ', $cells) . " |\n";
}
