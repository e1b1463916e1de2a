--TEST--
Argument errors are the engine's own, return null (a constructor's throw on every version) and draw nothing
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

$a = [1, 2, 3];
// [method, arguments, expected outcome]
$cases = [
    ['range', [1], engine_error('count', 'range', 2, 2, 1)],
    ['range', [1, 2, 3], engine_error('count', 'range', 2, 2, 3)],
    ['range', ['x', 'y'], engine_error('type', 'range', 1, 'min', 'int', 'string')],
    ['range', [1, 'y'], engine_error('type', 'range', 2, 'max', 'int', 'string')],
    ['arrayRand', [], engine_error('count', 'arrayRand', 1, 2, 0)],
    ['arrayRand', [$a, 1, 2], engine_error('count', 'arrayRand', 1, 2, 3)],
    ['arrayRand', ['abc'], engine_error('type', 'arrayRand', 1, 'arg', 'array', 'string')],
    ['arrayRand', [$a, 'x'], engine_error('type', 'arrayRand', 2, 'num', 'int', 'string')],
    ['strShuffle', [], engine_error('count', 'strShuffle', 1, 1, 0)],
    ['strShuffle', [[]], engine_error('type', 'strShuffle', 1, 'string', 'string', 'array')],
    ['__construct', ['seed'], seed_error('type', '__construct', 'int', 'string')],
    ['__construct', [], seed_error('count', '__construct', 0)],
    ['jump', [], engine_error('count', 'jump', 1, 1, 0)],
    ['jump', [1, 2], engine_error('count', 'jump', 1, 1, 2)],
    ['jump', ['far'], engine_error('type', 'jump', 1, 'advance', 'int', 'string')],
];
foreach (VESK_CLASSES as $class) {
    $bad = 0;
    foreach ($cases as [$method, $args, $expected]) {
        [$g, $twin] = twins($class, 7);
        $got = attempt(function () use ($g, $method, $args) { return $g->$method(...$args); });
        $expected = str_replace(" $method()", " $class::$method()", $expected);
        if ($got !== $expected || $g->next() !== $twin->next()) {
            echo "$class::$method: $got\n   expected $expected\n";
            $bad++;
        }
    }
    echo "$class: ", count($cases) - $bad, " of ", count($cases), " as expected\n";
}

// next() and next64() take no arguments: PHP 8 rejects extra ones, as its own
// functions do, and draws nothing; PHP 7.4 ignores them. serialize() takes none.
foreach (VESK_CLASSES as $class) {
    $bad = 0;
    foreach (['next' => [1, 2], 'next64' => ['x']] as $method => $args) {
        [$g, $twin] = twins($class, 3);
        $got = attempt(function () use ($g, $method, $args) { return $g->$method(...$args); });
        $expected = PHP_VERSION_ID >= 80000
            ? engine_error('count', "$class::$method", 0, 0, count($args)) : var_export($twin->$method(), true);
        if ($got !== $expected || $g->next() !== $twin->next()) {
            echo "$class::$method: $got\n   expected $expected\n";
            $bad++;
        }
    }
    echo "$class: extra arguments, ", 2 - $bad, " of 2 as expected\n";
}
echo attempt(function () { return (new VESK\GLibCRand(1))->serialize(1); }), "\n";
--EXPECTF--
VESK\GLibCRand: 15 of 15 as expected
VESK\MT19937: 15 of 15 as expected
VESK\MT19937PHP: 15 of 15 as expected
VESK\MT19937MB: 15 of 15 as expected
VESK\XorShift128Plus: 15 of 15 as expected
VESK\GLibCRand: extra arguments, 2 of 2 as expected
VESK\MT19937: extra arguments, 2 of 2 as expected
VESK\MT19937PHP: extra arguments, 2 of 2 as expected
VESK\MT19937MB: extra arguments, 2 of 2 as expected
VESK\XorShift128Plus: extra arguments, 2 of 2 as expected
%sVESK\GLibCRand::serialize() expects exactly 0 %s, 1 given%S
