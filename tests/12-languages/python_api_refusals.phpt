--TEST--
PythonRandom's methods named as Python's refuse what vesk refuses beyond Python (more than 64 bits, a result list past a PHP array, setstate() values no Python generator holds, the parameters for which Python's loop never ends, weights and counts that are no numbers), each with its class and message (PHP 7.4: its warning and null), drawing what Python draws first and nothing else; they take what Python takes at those edges; on an object never seeded, whose draws are all 0, the methods whose loops would reject them forever throw
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* How a call ended: "=> VALUE", or "CLASS: MESSAGE" of what it threw (PHP
 * 7.4: "warning: MESSAGE", its result null), the method's name cut from
 * the message. */
function ended(callable $call): string
{
    $warning = null;
    set_error_handler(function (int $no, string $message) use (&$warning) {
        $warning = $message;
        return true;
    });
    try {
        $result = $call();
        $ended = $warning === null ? '=> ' . var_export($result, true) : "warning: $warning" . ($result === null ? '' : ' => ?');
    } catch (Throwable $e) {
        $ended = get_class($e) . ': ' . $e->getMessage();
    } finally {
        restore_error_handler();
    }
    return preg_replace('/(^|: )VESK\\\\PythonRandom::\w+\(\): /', '$1', $ended);
}

$state = (new VESK\PythonRandom(11))->getstate();
$with = function (array $words = [], $gauss = null, $version = 3) use ($state) {
    return [$version, array_replace($state[1], $words), $gauss];
};
$zeros = array_fill(0, 624, 0);

/* [call on the generator, the class PHP 8 throws (null: none), what it
 * gives or says, draws taken first (as calls on a twin)]. */
$cases = [
    'getrandbits(65)' => [function ($r) { return $r->getrandbits(65); }, 'ValueError',
        'Argument #1 ($k) must be less than or equal to 64'],
    'choices() of PHP_INT_MAX values' => [function ($r) { return $r->choices(['a'], null, null, PHP_INT_MAX); },
        'ValueError', 'Argument #4 ($k) is too large'],
    'choices() of an empty population, after its one draw' => [
        function ($r) { return $r->choices([], null, null, PHP_INT_MAX); }, 'ValueError', 'list index out of range',
        function ($t) { $t->random(); }],
    'sample() of PHP_INT_MAX counted values' => [
        function ($r) { return $r->sample(['a', 'b'], PHP_INT_MAX, [PHP_INT_MAX, 0]); }, 'ValueError',
        'Argument #2 ($k) is too large'],
    'a weight of text' => [function ($r) { return $r->choices(['a', 'b'], ['1', 2]); }, 'TypeError',
        'weights must be ints or floats, string given'],
    'a cumulative weight of null' => [function ($r) { return $r->choices(['a', 'b'], null, [null, 1]); }, 'TypeError',
        'cum_weights must be ints or floats, null given'],
    'a count of true' => [function ($r) { return $r->sample(['a', 'b'], 1, [true, 1]); }, 'TypeError',
        'Counts must be integers'],
    'gammavariate(NAN, 1.0)' => [function ($r) { return $r->gammavariate(NAN, 1.0); }, 'ValueError',
        "gammavariate: alpha must not be NaN nor 2 * alpha - 1 infinite, for which Python's algorithm never returns"],
    'gammavariate(INF, 1.0)' => [function ($r) { return $r->gammavariate(INF, 1.0); }, 'ValueError',
        "gammavariate: alpha must not be NaN nor 2 * alpha - 1 infinite, for which Python's algorithm never returns"],
    'gammavariate(1e308, 1.0)' => [function ($r) { return $r->gammavariate(1e308, 1.0); }, 'ValueError',
        "gammavariate: alpha must not be NaN nor 2 * alpha - 1 infinite, for which Python's algorithm never returns"],
    'gammavariate(8.9e307, 1.0), the largest alpha below' => [
        function ($r) { return $r->gammavariate(8.9e307, 1.0) > 8e307; }, null, 'true',
        function ($t) { $t->gammavariate(8.9e307, 1.0); }],
    'gammavariate(NAN, 0.0), Python\'s check first' => [function ($r) { return $r->gammavariate(NAN, 0.0); },
        'ValueError', 'gammavariate: alpha and beta must be > 0.0'],
    'betavariate(2.0, NAN), after its first gamma variate' => [
        function ($r) { return $r->betavariate(2.0, NAN); }, 'ValueError',
        "gammavariate: alpha must not be NaN nor 2 * alpha - 1 infinite, for which Python's algorithm never returns",
        function ($t) { $t->gammavariate(2.0, 1.0); }],
    'vonmisesvariate(0.0, NAN)' => [function ($r) { return $r->vonmisesvariate(0.0, NAN); }, 'ValueError',
        "vonmisesvariate: kappa must not be NaN, for which Python's algorithm never returns"],
    'setstate() of a word of 2^32' => [function ($r) use ($with) { $r->setstate($with([7 => 4294967296])); },
        'ValueError', 'state vector word out of range: must be below 2**32'],
    'setstate() of the table that draws only 0' => [function ($r) use ($zeros) { $r->setstate([3, [...$zeros, 624], null]); },
        'ValueError', 'state vector draws only 0: no seed reaches it'],
    'setstate() of an infinite Gaussian' => [function ($r) use ($with) { $r->setstate($with([], INF)); },
        'ValueError', 'gauss_next must be a finite float or None'],
    'setstate() of a NaN Gaussian' => [function ($r) use ($with) { $r->setstate($with([], NAN)); },
        'ValueError', 'gauss_next must be a finite float or None'],
    'setstate() of a Gaussian of text, Python keeping it' => [function ($r) use ($with) { $r->setstate($with([], '0.5')); },
        'TypeError', 'gauss_next must be a float or None, str given'],
    'setstate() of a bad word with a Gaussian, Python keeping that' => [
        function ($r) use ($with) { $r->setstate($with([3 => -1], 0.25)); }, 'ValueError',
        "can't convert negative value to unsigned int"],
    'setstate() of version 3.0, as Python takes it' => [
        function ($r) use ($with) { $r->setstate($with([], null, 3.0)); return $r->getstate() === $with(); }, null, 'true',
        function ($t) use ($with) { $t->setstate($with()); }],
    'setstate() of an int Gaussian' => [function ($r) use ($with) { $r->setstate($with([], 2)); return $r->gauss(); }, null,
        '2.0', function ($t) use ($with) { $t->setstate($with()); }],
];

foreach ($cases as $name => [$call, $class, $says]) {
    $draws = $cases[$name][3] ?? null;
    [$r, $twin] = twins('VESK\PythonRandom', 5);
    $got = ended(function () use ($call, $r) { return $call($r); });
    if ($class === null) {
        $want = "=> $says";
    } else {
        $want = PHP_VERSION_ID >= 80000 ? "$class: $says" : "warning: $says";
    }
    if ($draws) {
        $draws($twin);
    }
    $same = [$r->getstate(), $r->random()] === [$twin->getstate(), $twin->random()];
    echo $name, ': ', $got === $want ? 'as expected' : "GOT $got, NOT $want", $same ? '' : ', DRAWN OTHERWISE', "\n";
}

class NeverSeeded extends VESK\PythonRandom
{
    public function __construct(int $seed = 0)
    {
    }
}

$never = new NeverSeeded();
foreach ([
    'normalvariate()' => function ($r) { return $r->normalvariate(); },
    'lognormvariate(0.0, 1.0)' => function ($r) { return $r->lognormvariate(0.0, 1.0); },
    'gammavariate(2.0, 1.0)' => function ($r) { return $r->gammavariate(2.0, 1.0); },
    'betavariate(2.0, 0.5)' => function ($r) { return $r->betavariate(2.0, 0.5); },
    'sample() of 2 of 100, by the set' => function ($r) { return $r->sample(range(1, 100), 2); },
    'gammavariate(0.5, 1.0)' => function ($r) { return $r->gammavariate(0.5, 1.0); },
    'sample() of 3 of 3, by the pool' => function ($r) { return implode(',', $r->sample([1, 2, 3], 3)); },
    'gauss()' => function ($r) { return $r->gauss(); },
] as $name => $call) {
    echo "never seeded, $name: ", ended(function () use ($call, $never) { return $call($never); }), "\n";
}
?>
--EXPECT--
getrandbits(65): as expected
choices() of PHP_INT_MAX values: as expected
choices() of an empty population, after its one draw: as expected
sample() of PHP_INT_MAX counted values: as expected
a weight of text: as expected
a cumulative weight of null: as expected
a count of true: as expected
gammavariate(NAN, 1.0): as expected
gammavariate(INF, 1.0): as expected
gammavariate(1e308, 1.0): as expected
gammavariate(8.9e307, 1.0), the largest alpha below: as expected
gammavariate(NAN, 0.0), Python's check first: as expected
betavariate(2.0, NAN), after its first gamma variate: as expected
vonmisesvariate(0.0, NAN): as expected
setstate() of a word of 2^32: as expected
setstate() of the table that draws only 0: as expected
setstate() of an infinite Gaussian: as expected
setstate() of a NaN Gaussian: as expected
setstate() of a Gaussian of text, Python keeping it: as expected
setstate() of a bad word with a Gaussian, Python keeping that: as expected
setstate() of version 3.0, as Python takes it: as expected
setstate() of an int Gaussian: as expected
never seeded, normalvariate(): Exception: This NeverSeeded was never seeded: it draws only zeros, of which normalvariate() makes no value
never seeded, lognormvariate(0.0, 1.0): Exception: This NeverSeeded was never seeded: it draws only zeros, of which lognormvariate() makes no value
never seeded, gammavariate(2.0, 1.0): Exception: This NeverSeeded was never seeded: it draws only zeros, of which gammavariate() makes no value
never seeded, betavariate(2.0, 0.5): Exception: This NeverSeeded was never seeded: it draws only zeros, of which betavariate() makes no value
never seeded, sample() of 2 of 100, by the set: Exception: This NeverSeeded was never seeded: it draws only zeros, of which sample() makes no value
never seeded, gammavariate(0.5, 1.0): => 0.0
never seeded, sample() of 3 of 3, by the pool: => '1,3,2'
never seeded, gauss(): => 0.0
