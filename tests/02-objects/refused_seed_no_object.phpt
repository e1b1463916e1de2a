--TEST--
A constructor that cannot seed throws on every version, PHP 7.4 too, so no object that cannot draw is handed out: a missing seed, one of a type the class does not take, one outside its seeds; a subclass that calls it throws alike
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* PHP 8's and 7.4's names of the type a class's seed takes. */
function seed_type(string $class): string
{
    if ($class === 'VESK\NumPyGenerator') {
        return PHP_VERSION_ID >= 80000 ? 'array|int' : 'array or int';
    }
    $text = in_array($class, ['VESK\PythonRandom', 'VESK\SeedRandom'], true);
    return $text ? (PHP_VERSION_ID >= 80000 ? 'string|int' : 'string or int') : 'int';
}

class SubNumPy extends VESK\NumPyRandomState
{
    public function __construct($seed)
    {
        parent::__construct($seed);
    }
}

$refused = [];
foreach (VESK_ALL_CLASSES as $class) {
    $method = "$class::__construct";
    $refused[$class] = [[[], seed_error('count', $method, 0)]];
    if ($class !== 'VESK\NumPyGenerator') {
        $refused[$class][] = [[[6]], seed_error('type', $method, seed_type($class), 'array')];
    }
    if (in_array(seed_type($class), ['int', 'array|int', 'array or int'], true)) {
        $refused[$class][] = [['abc'], seed_error('type', $method, seed_type($class), 'string')];
    }
}
foreach (['VESK\PythonRandom', 'VESK\NumPyRandomState', 'VESK\SeedRandom', 'VESK\NumPyGenerator'] as $class) {
    $refused[$class][] = [[1.5], seed_error('type', "$class::__construct", seed_type($class), 'float')];
}
$range = 'must be between 0 and 2**32 - 1';
$refused['VESK\NumPyRandomState'][] = [[-1], seed_error('value', 'VESK\NumPyRandomState::__construct', $range)];
$refused['VESK\NumPyRandomState'][] = [[1 << 32], seed_error('value', 'VESK\NumPyRandomState::__construct', $range)];
$refused['VESK\SeedRandom'][] = [["\xff"], seed_error('value', 'VESK\SeedRandom::__construct', 'must be valid UTF-8')];
$int = 'must be between -2147483648 and 2147483647';
foreach ([-2147483649, 2147483648, PHP_INT_MIN, PHP_INT_MAX] as $seed) {
    $refused['VESK\DotNetRandom'][] = [[$seed], seed_error('value', 'VESK\DotNetRandom::__construct', $int)];
}
/* NumPy's words for a negative seed or entropy word; an entry of no int. */
$generator = 'VESK\NumPyGenerator::__construct';
$refused['VESK\NumPyGenerator'][] = [[-1], seed_error('value', $generator, 'expected non-negative integer')];
$refused['VESK\NumPyGenerator'][] = [[[1, -1]], seed_error('value', $generator, 'expected non-negative integer')];
$refused['VESK\NumPyGenerator'][] = [[[1, 2.5]], 'TypeError: ' . (PHP_VERSION_ID >= 80000
    ? "$generator(): Argument #1 (\$seed) must be a list of ints, float found in it"
    : "$generator() expects parameter 1 to be a list of ints, float found in it")];
$refused['SubNumPy'] = [[[-1], seed_error('value', 'VESK\NumPyRandomState::__construct', $range)]];

foreach ($refused as $class => $cases) {
    $bad = 0;
    foreach ($cases as [$args, $expected]) {
        $got = attempt(function () use ($class, $args) {
            try {
                new $class(...$args);
                return 'an object';
            } catch (Exception $e) {
                return 'not an Error: ' . get_class($e); // `catch (\Error $e)` holds on every version
            }
        });
        if ($got !== $expected) {
            echo "$class(", str_replace("\n", '', var_export($args, true)), "): $got\n   expected $expected\n";
            $bad++;
        }
    }
    echo "$class: ", count($cases) - $bad, " of ", count($cases), " refused\n";
}
--EXPECT--
VESK\GLibCRand: 3 of 3 refused
VESK\MT19937: 3 of 3 refused
VESK\MT19937PHP: 3 of 3 refused
VESK\MT19937MB: 3 of 3 refused
VESK\XorShift128Plus: 3 of 3 refused
VESK\PythonRandom: 3 of 3 refused
VESK\NumPyRandomState: 6 of 6 refused
VESK\JavaRandom: 3 of 3 refused
VESK\SeedRandom: 4 of 4 refused
VESK\DotNetRandom: 7 of 7 refused
VESK\LuaRandom: 3 of 3 refused
VESK\NumPyGenerator: 6 of 6 refused
SubNumPy: 1 of 1 refused
