<?php
/*
 * Turns Google Benchmark's JSON output of bench/engines.cpp into a Markdown
 * table: median time per draw over the repetitions, its coefficient of
 * variation, and the ratio to the group's reference (the benchmark whose name
 * after "GROUP/" starts with "ref:").
 *
 *   php engines_table.php engines.json
 */

$data = json_decode((string)file_get_contents($argv[1]), true);
if (!is_array($data) || !isset($data['benchmarks'])) {
    fwrite(STDERR, "engines_table.php: no benchmarks in {$argv[1]}\n");
    exit(1);
}

$rows = []; // name => [median ns, cv], in registration order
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
        $rows[$name][0] = $b['real_time'] * $scale;
        $reps = max($reps, (int)($b['repetitions'] ?? 1));
    } elseif ($agg === 'cv') {
        $rows[$name][1] = $b['real_time'];
    }
}

$refs = [];
foreach ($rows as $name => $row) {
    [$group, $what] = explode('/', $name, 2) + [1 => ''];
    if (strncmp($what, 'ref:', 4) === 0) {
        $refs[$group] = $row[0];
    }
}

$context = $data['context'] ?? [];
printf("### C++ engines (g++ -O2), Google Benchmark %s\n\n",
       isset($context['library_build_type']) ? "({$context['library_build_type']} library build)" : '');
printf("Median over %d repetitions in random order; ratio = time / the group's reference.\n\n", $reps);
echo "| group | benchmark | time per call | cv | ratio |\n|---|---|--:|--:|--:|\n";
foreach ($rows as $name => $row) {
    [$group, $what] = explode('/', $name, 2) + [1 => ''];
    $ratio = isset($refs[$group]) ? sprintf('%.2f×', $row[0] / $refs[$group]) : '';
    printf("| %s | %s | %.2f ns | %s | %s |\n", $group, $what, $row[0],
           isset($row[1]) ? sprintf('%.0f %%', $row[1] * 100) : '', $ratio);
}
