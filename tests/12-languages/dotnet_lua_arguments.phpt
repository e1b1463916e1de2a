--TEST--
The methods of .NET's and Lua's APIs take their arguments as their languages do: .NET's refusals and an argument outside C#'s int draw nothing; Lua draws before it refuses an empty interval; PHP's own argument errors draw nothing
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* A refusal of the method itself: ValueError on PHP 8, on 7.4 its warning
 * and null. */
function refused(string $method, string $message, bool $prefix = false): string
{
    if (PHP_VERSION_ID >= 80000) {
        return 'ValueError: ' . ($prefix ? "$method(): " : '') . $message;
    }
    return "Warning: $method(): $message / NULL";
}

$next = 'VESK\DotNetRandom::next';
$int = 'must be between -2147483648 and 2147483647';
$empty = "bad argument #1 to 'random' (interval is empty)";
// [class, method, arguments, outcome, draws taken]
$cases = [
    ['VESK\DotNetRandom', 'next', [1, 2, 3], engine_error('count', $next, 0, 2, 3), 0],
    ['VESK\DotNetRandom', 'next', ['x'], engine_error('type', $next, 1, 'minValue', 'int', 'string'), 0],
    ['VESK\DotNetRandom', 'next', [1, []], engine_error('type', $next, 2, 'maxValue', 'int', 'array'), 0],
    ['VESK\DotNetRandom', 'next', [2147483648], refused($next, "Argument #1 (\$maxValue) $int", true), 0],
    ['VESK\DotNetRandom', 'next', [-2147483649, 0], refused($next, "Argument #1 (\$minValue) $int", true), 0],
    ['VESK\DotNetRandom', 'next', [0, 2147483648], refused($next, "Argument #2 (\$maxValue) $int", true), 0],
    ['VESK\DotNetRandom', 'next', [PHP_INT_MIN, PHP_INT_MAX], refused($next, "Argument #1 (\$minValue) $int", true), 0],
    ['VESK\DotNetRandom', 'next', [-1], refused($next, "'maxValue' must be greater than zero."), 0],
    ['VESK\DotNetRandom', 'next', [PHP_INT_MIN >> 32], refused($next, "'maxValue' must be greater than zero."), 0],
    ['VESK\DotNetRandom', 'next', [3, 2], refused($next, "'minValue' cannot be greater than maxValue."), 0],
    // Mono: new Random(0).Next(6), Next(1, 6), Next(0), Next(5, 5), Next(int.MinValue, int.MaxValue)
    ['VESK\DotNetRandom', 'next', ['6'], '4', 1],
    ['VESK\DotNetRandom', 'next', [true, 6.0], '4', 1],
    ['VESK\DotNetRandom', 'next', [0], '0', 1],
    ['VESK\DotNetRandom', 'next', [5, 5], '5', 1],
    ['VESK\DotNetRandom', 'next', [-2147483648, 2147483647], '-1559595548', 2],
    ['VESK\DotNetRandom', 'nextBytes', [-1],
        refused('VESK\DotNetRandom::nextBytes', 'Argument #1 ($n) must be greater than or equal to 0', true), 0],
    ['VESK\DotNetRandom', 'nextBytes', [], engine_error('count', 'VESK\DotNetRandom::nextBytes', 1, 1, 0), 0],
    ['VESK\DotNetRandom', 'nextBytes', ['x'], engine_error('type', 'VESK\DotNetRandom::nextBytes', 1, 'n', 'int', 'string'), 0],
    ['VESK\DotNetRandom', 'nextBytes', [0], "''", 0],
    ['VESK\DotNetRandom', 'nextDouble', [1], engine_error('count', 'VESK\DotNetRandom::nextDouble', 0, 0, 1), 0],
    ['VESK\LuaRandom', 'random', [1, 2, 3], engine_error('count', 'VESK\LuaRandom::random', 0, 2, 3), 0],
    ['VESK\LuaRandom', 'random', ['x'], engine_error('type', 'VESK\LuaRandom::random', 1, 'm', 'int', 'string'), 0],
    ['VESK\LuaRandom', 'random', [1, []], engine_error('type', 'VESK\LuaRandom::random', 2, 'n', 'int', 'array'), 0],
    ['VESK\LuaRandom', 'random', [6, 1], refused('VESK\LuaRandom::random', $empty), 1],
    ['VESK\LuaRandom', 'random', [PHP_INT_MAX, PHP_INT_MIN], refused('VESK\LuaRandom::random', $empty), 1],
    ['VESK\LuaRandom', 'random', [-1], refused('VESK\LuaRandom::random', $empty), 1],
    // Lua: math.randomseed(0), then math.random(6), math.random(0), math.random(math.mininteger,
    // math.maxinteger), math.random(1)
    ['VESK\LuaRandom', 'random', ['6'], '2', 1],
    ['VESK\LuaRandom', 'random', [0], '4554719557422691265', 1],
    ['VESK\LuaRandom', 'random', [PHP_INT_MIN, PHP_INT_MAX], '-4668652479432084543', 1],
    ['VESK\LuaRandom', 'random', [1], '1', 1],
    ['VESK\LuaRandom', 'range', [6, 1], 'Warning: VESK\LuaRandom::range(): max(1) is smaller than min(6) / false', 0],
];
foreach ($cases as [$class, $method, $args, $expected, $draws]) {
    [$g, $twin] = twins($class, 0);
    $got = attempt(function () use ($g, $method, $args) { return $g->$method(...$args); });
    for ($i = 0; $i < $draws; $i++) {
        $twin->next();
    }
    $where = $g->next() === $twin->next() ? '' : ', NOT AFTER ' . $draws . ' DRAWS';
    if ($got !== $expected || $where !== '') {
        echo "$class::$method(", str_replace("\n", '', var_export($args, true)), "): $got$where\n   expected $expected\n";
    }
}
echo count($cases), " cases\n";
?>
--EXPECT--
31 cases
