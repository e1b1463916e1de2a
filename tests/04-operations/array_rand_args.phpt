--TEST--
arrayRand(): warnings, argument errors and their order, the input left alone, string keys shared
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* Prints $name: line when every class gives the same line, else one line per group of classes. */
function report(string $name, array $lines): void
{
    if (count($lines) === 1) {
        echo "$name: ", key($lines), "\n";
        return;
    }
    echo "$name:\n";
    foreach ($lines as $line => $classes) {
        echo '  ', implode(', ', $classes), ": $line\n";
    }
}

$a = ['a' => 1, 'b' => 2, 'c' => 3];
$empty = 'Array is empty';
$outside = 'Second argument has to be between 1 and the number of elements in the array';
// [call, arguments, the warning, or the engine_error() arguments after the method]
$cases = [
    ['arrayRand([])', [[]], $empty],
    ['arrayRand([], 0)', [[], 0], $empty],
    ['arrayRand([], -1)', [[], -1], $empty],
    ['arrayRand([], 2)', [[], 2], $empty],
    ['arrayRand($a, 0)', [$a, 0], $outside],
    ['arrayRand($a, -1)', [$a, -1], $outside],
    ['arrayRand($a, 4)', [$a, 4], $outside],
    ['arrayRand($a, 2 ** 32 + 1)', [$a, 2 ** 32 + 1], $outside],
    ['arrayRand($a, PHP_INT_MIN)', [$a, PHP_INT_MIN], $outside],
    ['arrayRand()', [], ['count', 1, 2, 0]],
    ['arrayRand($a, 1, 2)', [$a, 1, 2], ['count', 1, 2, 3]],
    ["arrayRand('abc')", ['abc'], ['type', 1, 'arg', 'array', 'string']],
    ["arrayRand('abc', 0)", ['abc', 0], ['type', 1, 'arg', 'array', 'string']],
    ["arrayRand(\$a, 'x')", [$a, 'x'], ['type', 2, 'num', 'int', 'string']],
    ["arrayRand([], 'x')", [[], 'x'], ['type', 2, 'num', 'int', 'string']],
];
foreach ($cases as [$call, $args, $outcome]) {
    $lines = [];
    foreach (VESK_CLASSES as $class) {
        [$g, $twin] = twins($class, 7);
        $got = attempt(function () use ($g, $args) { return $g->arrayRand(...$args); });
        if (is_string($outcome)) {
            $expected = "Warning: $class::arrayRand(): $outcome / NULL";
            $what = "warning \"$outcome\", null";
        } else {
            $expected = engine_error($outcome[0], "$class::arrayRand", ...array_slice($outcome, 1));
            $what = "the engine's $outcome[0] error" . ($outcome[0] === 'type' ? " for argument $outcome[1]" : '');
        }
        $line = ($got === $expected ? $what : $got) . ($g->next() === $twin->next() ? ', no draw' : ', drew');
        $lines[$line][] = substr($class, 5);
    }
    report($call, $lines);
}

// A numeric string counts as its number.
$lines = [];
foreach (VESK_CLASSES as $class) {
    [$g, $twin] = twins($class, 7);
    $lines[$g->arrayRand($a, '2') === $twin->arrayRand($a, 2) && $g->next() === $twin->next() ? 'as 2' : 'differs'][] = substr($class, 5);
}
report("arrayRand(\$a, '2')", $lines);

// The input and its internal pointer are left as they were.
$lines = [];
foreach (VESK_CLASSES as $class) {
    $g = new $class(3);
    $b = ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5];
    next($b);
    next($b);
    $same = true;
    foreach ([1, 2, 4, 5] as $num) {
        $g->arrayRand($b, $num);
        $same = $same && $b === ['a' => 1, 'b' => 2, 'c' => 3, 'd' => 4, 'e' => 5] && key($b) === 'c';
    }
    $lines[$same ? "unchanged, pointer still on 'c'" : 'changed'][] = substr($class, 5);
}
report('input after 1, 2, 4 and 5 of 5 keys', $lines);

// A string key comes back as the array's own string: a key held by the array
// and the result alone has two references (a copy would have one).
function refcounts($v): string
{
    ob_start();
    debug_zval_dump($v);
    $counts = [];
    foreach (explode("\n", ob_get_clean()) as $line) {
        $parts = sscanf(trim($line), 'string(%d) "%[^"]" refcount(%d)');
        if (is_array($parts) && $parts[2] !== null && strncmp($parts[1], 'key', 3) === 0) {
            $counts[] = $parts[2];
        }
    }
    return implode(',', $counts);
}
$lines = [];
foreach (VESK_CLASSES as $class) {
    $g = new $class(3);
    $b = [];
    for ($i = 0; $i < 4; $i++) {
        $b[sprintf('key%d', $i)] = $i;     // strings made at run time, not interned
    }
    $one = [$g->arrayRand($b)];
    $line = 'one key ' . refcounts($one);
    unset($one);
    $lines[$line . ', two ' . refcounts($g->arrayRand($b, 2)) . ', three ' . refcounts($g->arrayRand($b, 3))][] = substr($class, 5);
}
report('refcounts of string keys returned', $lines);
--EXPECT--
arrayRand([]): warning "Array is empty", null, no draw
arrayRand([], 0): warning "Array is empty", null, no draw
arrayRand([], -1): warning "Array is empty", null, no draw
arrayRand([], 2): warning "Array is empty", null, no draw
arrayRand($a, 0): warning "Second argument has to be between 1 and the number of elements in the array", null, no draw
arrayRand($a, -1): warning "Second argument has to be between 1 and the number of elements in the array", null, no draw
arrayRand($a, 4): warning "Second argument has to be between 1 and the number of elements in the array", null, no draw
arrayRand($a, 2 ** 32 + 1): warning "Second argument has to be between 1 and the number of elements in the array", null, no draw
arrayRand($a, PHP_INT_MIN): warning "Second argument has to be between 1 and the number of elements in the array", null, no draw
arrayRand(): the engine's count error, no draw
arrayRand($a, 1, 2): the engine's count error, no draw
arrayRand('abc'): the engine's type error for argument 1, no draw
arrayRand('abc', 0): the engine's type error for argument 1, no draw
arrayRand($a, 'x'): the engine's type error for argument 2, no draw
arrayRand([], 'x'): the engine's type error for argument 2, no draw
arrayRand($a, '2'): as 2
input after 1, 2, 4 and 5 of 5 keys: unchanged, pointer still on 'c'
refcounts of string keys returned: one key 2, two 2,2, three 2,2,2
