--TEST--
Argument errors of callers in strict mode are TypeErrors and draw nothing
--FILE--
<?php
declare(strict_types=1);
require __DIR__ . '/../lib/common.inc';

$a = [1, 2, 3];
$s = 'abc';
// [method, arguments, expected outcome]
$cases = [
    ['range', ['1', 2], engine_error('strict', 'range', 1, 'min', 'int', 'string')],
    ['range', [1, 2.0], engine_error('strict', 'range', 2, 'max', 'int', 'float')],
    ['arrayRand', [$a, '1'], engine_error('strict', 'arrayRand', 2, 'num', 'int', 'string')],
    ['strShuffle', [5], engine_error('strict', 'strShuffle', 1, 'string', 'string', 'int')],
    ['__construct', ['7'], engine_error('strict', '__construct', 1, 'seed', 'int', 'string')],
    ['jump', [1.0], engine_error('strict', 'jump', 1, 'advance', 'int', 'float')],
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
    // Arguments of the declared types pass.
    [$g, $twin] = twins($class, 7);
    if ($g->range(1, 6) !== $twin->range(1, 6) || $g->strShuffle($s) !== $twin->strShuffle($s)) {
        echo "$class: well-typed calls differ\n";
        $bad++;
    }
    echo "$class: ", count($cases) + 1 - $bad, " of ", count($cases) + 1, " as expected\n";
}
--EXPECT--
VESK\GLibCRand: 7 of 7 as expected
VESK\MT19937: 7 of 7 as expected
VESK\MT19937PHP: 7 of 7 as expected
VESK\MT19937MB: 7 of 7 as expected
VESK\XorShift128Plus: 7 of 7 as expected
