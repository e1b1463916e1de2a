--TEST--
PythonRandom takes an int or a string seed, NumPyRandomState an int of 0 ... 2^32 - 1; any other seed throws and draws nothing, leaving no new object and a seeded one where it was; seeding again, by the constructor or PythonRandom::seed(), starts the seed's sequence anew
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* The engine's words for a seed of the wrong type, thrown on every version. */
function wrong_type(string $class, string $given): string
{
    $python = $class === 'VESK\PythonRandom';
    if (PHP_VERSION_ID >= 80000) {
        return seed_error('type', "$class::__construct", $python ? 'string|int' : 'int', $given);
    }
    return seed_error('type', "$class::__construct", $python ? 'string or int' : 'int',
        $given === 'stdClass' ? 'object' : $given);
}

function out_of_range(): string
{
    return seed_error('value', 'VESK\NumPyRandomState::__construct', 'must be between 0 and 2**32 - 1');
}

$wrong = [[1.0, 'float'], [1.5, 'float'], [null, 'null'], [[7], 'array'], [new stdClass(), 'stdClass']];
$cases = [];
foreach (['VESK\PythonRandom', 'VESK\NumPyRandomState'] as $class) {
    foreach ($wrong as [$seed, $given]) {
        $cases[] = [$class, $seed, wrong_type($class, $given)];
    }
}
$cases[] = ['VESK\NumPyRandomState', '7', wrong_type('VESK\NumPyRandomState', 'string')];
foreach ([-1, 4294967296, PHP_INT_MIN, PHP_INT_MAX] as $seed) {
    $cases[] = ['VESK\NumPyRandomState', $seed, out_of_range()];
}
// Python's own first draws: random.Random(7).getrandbits(31), Random(b"7"),
// RandomState(0).randint(0, 2**31) and RandomState(4294967295).
$cases[] = ['VESK\PythonRandom', 7, '695425564'];
$cases[] = ['VESK\PythonRandom', '7', '1529948170'];
$cases[] = ['VESK\NumPyRandomState', 0, '209652396'];
$cases[] = ['VESK\NumPyRandomState', 4294967295, '419326371'];

$bad = 0;
foreach ($cases as [$class, $seed, $expected]) {
    $got = attempt(function () use ($class, $seed) { return (new $class($seed))->next(); });
    if ($got !== $expected) {
        echo "$class(", var_export($seed, true), "): $got\n   expected $expected\n";
        $bad++;
    }
    // Seeded, the object keeps its place through a refused seed.
    [$g, $twin] = [new $class(5), new $class(5)];
    $g->next();
    $twin->next();
    attempt(function () use ($g, $seed) { $g->__construct($seed); });
    if (is_int($expected) || preg_match('/^\d+$/', $expected)) {
        $same = $g->next() === (new $class($seed))->next();  // seeded again: the seed's sequence from its start
    } else {
        $same = $g->next() === $twin->next();
    }
    if (!$same) {
        echo "$class(", var_export($seed, true), ") on a seeded object: not where expected\n";
        $bad++;
    }
}
echo count($cases) - $bad, " of ", count($cases), " as expected\n";

// PythonRandom::seed() seeds as the constructor does, dropping the kept
// Gaussian, and refuses as a method does (PHP 7.4: the warning and null),
// the object where it was, its Gaussian kept.
$checked = 0;
foreach ($cases as [$class, $seed, $expected]) {
    if ($class !== 'VESK\PythonRandom') {
        continue;
    }
    [$g, $twin] = [new $class(5), new $class(5)];
    $g->gauss();
    $twin->gauss();
    $got = attempt(function () use ($g, $seed) { return $g->seed($seed); });
    if (preg_match('/^\d+$/', $expected)) {
        $want = 'NULL';
        $same = [$g->next(), $g->gauss()] === [($fresh = new $class($seed))->next(), $fresh->gauss()];
    } else {
        $given = var_export($seed, true) === '1.0' || is_float($seed) ? 'float' : (is_array($seed) ? 'array' : ($seed === null ? 'null' : (PHP_VERSION_ID >= 80000 ? 'stdClass' : 'object')));
        $want = engine_error('type', "$class::seed", 1, 'a', PHP_VERSION_ID >= 80000 ? 'string|int' : 'string or int', $given);
        $same = [$g->gauss(), $g->next()] === [$twin->gauss(), $twin->next()];
    }
    $checked++;
    if ($got !== $want || !$same) {
        echo "seed(", var_export($seed, true), "): $got", $same ? '' : ', not where expected', "\n   expected $want\n";
        $checked--;
    }
}
echo "seed(): $checked of 7 as expected\n";
?>
--EXPECT--
19 of 19 as expected
seed(): 7 of 7 as expected
