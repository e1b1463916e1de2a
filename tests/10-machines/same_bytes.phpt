--TEST--
Every machine prints the same bytes for the fixed script, and restores the payloads machines.expect holds (made on amd64) into generators that continue as they did there
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/machines.inc';

$expected = file(__DIR__ . '/machines.expect', FILE_IGNORE_NEW_LINES);
if (PHP_VERSION_ID < 80200) {
    $expected = array_values(array_filter($expected, function ($line) {
        return !preg_match('/^randomizer |^payload \S+ \S+ after randomizer /', $line);
    }));
}
$got = machine_extension_lines();
echo 'lines the same as machines.expect: ', var_export($got === $expected, true), "\n";
$shown = 0;
foreach ($expected as $i => $line) {
    if (($got[$i] ?? null) !== $line && $shown++ < 5) {
        printf("line %d\n  expected: %.300s\n  got:      %.300s\n", $i + 1, $line, $got[$i] ?? '(none)');
    }
}
if (count($got) !== count($expected)) {
    printf("%d lines, expected %d\n", count($got), count($expected));
}

/* Each whole payload restores into a generator that continues with the draws
 * the file has after it. */
$after = [];
$payloads = [];
foreach ($expected as $line) {
    if (preg_match('/^draw (\S+) (\S+) after payload (.*?): (.*)$/', $line, $m)) {
        $after["$m[1] $m[2]"][$m[3]] = $m[4];
    } elseif (preg_match('/^payload (\S+) (\S+) (state|payload): (?!md5 )(.*)$/', $line, $m)) {
        $payloads[] = $m;
    }
}
$restored = [];
foreach ($payloads as [, $short, $seed, $kind, $data]) {
    $class = "VESK\\$short";
    if ($kind === 'state') {
        $g = machine_restore($class, $data);
    } else {
        $g = new $class(7);
        $g->unserialize($data);
    }
    $same = machine_continue($g) === $after["$short $seed"];
    $restored[] = "$short $kind " . ($same ? 'continues as on amd64' : 'DIFFERS');
}

echo implode("\n", $restored), "\n";
?>
--EXPECT--
lines the same as machines.expect: true
GLibCRand payload continues as on amd64
MT19937 state continues as on amd64
MT19937PHP state continues as on amd64
MT19937MB state continues as on amd64
XorShift128Plus payload continues as on amd64
PythonRandom state continues as on amd64
NumPyRandomState state continues as on amd64
JavaRandom state continues as on amd64
SeedRandom state continues as on amd64
DotNetRandom state continues as on amd64
LuaRandom state continues as on amd64
NumPyGenerator state continues as on amd64
