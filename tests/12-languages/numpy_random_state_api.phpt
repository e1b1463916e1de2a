--TEST--
NumPyRandomState's NumPy methods where NumPy's table cannot judge: what vesk refuses that NumPy takes or crashes on (a negative bytes() length, sizes past a PHP list, set_state() fields NumPy does not check), wrong types, a refused set_state() changing nothing, seed() refusing as a method, the kept Gaussian as state (clone, serialize, seed, both state forms), an array's values returned as they are, and every method ending on an object never seeded
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

const C = 'VESK\NumPyRandomState';

/* How a call was refused, the same on every version: "CLASS: MESSAGE" (PHP
 * 7.4: the module's warning with MESSAGE, and null). */
function refused(callable $call, string $class): string
{
    $got = attempt($call);
    if (PHP_VERSION_ID < 80000 && preg_match('/^Warning: [\w\\\\]+::\w+\(\): (.*) \/ NULL$/', $got, $m)) {
        return "$class: $m[1]";
    }
    return $got;
}

/* A value on one line (PHP 7.4 may have no json_encode()). */
function show($value): string
{
    return preg_replace('/\s+/', '', var_export($value, true));
}

/* Whether $g draws on as a fresh twin of its seed with a Gaussian kept. */
function unchanged($g, int $seed): string
{
    $twin = new VESK\NumPyRandomState($seed);
    $twin->standard_normal();
    return [$g->standard_normal(), $g->randint(1000, null, 3)] === [$twin->standard_normal(), $twin->randint(1000, null, 3)]
        ? 'unchanged' : 'CHANGED';
}

echo "refused by vesk, drawing nothing:\n";
$calls = [
    'bytes(-1)' => function ($g) { return $g->bytes(-1); },
    'bytes(PHP_INT_MIN)' => function ($g) { return $g->bytes(PHP_INT_MIN); },
    'random_sample(2**30 + 1)' => function ($g) { return $g->random_sample(2 ** 30 + 1); },
    'randint(5, null, PHP_INT_MAX)' => function ($g) { return $g->randint(5, null, PHP_INT_MAX); },
    'permutation(2**30 + 1)' => function ($g) { return $g->permutation(2 ** 30 + 1); },
    'choice(2**31, 3, false)' => function ($g) { return $g->choice(2 ** 31, 3, false); },
    'choice(2, 2, true, [0.5, "0.5"])' => function ($g) { return $g->choice(2, 2, true, [0.5, '0.5']); },
    'choice(2, 2, true, [0.5, null])' => function ($g) { return $g->choice(2, 2, true, [0.5, null]); },
];
foreach ($calls as $what => $call) {
    $g = new VESK\NumPyRandomState(5);
    $g->standard_normal();
    $class = strpos($what, '"') !== false || strpos($what, 'null]') !== false ? 'TypeError' : 'ValueError';
    echo "  $what: ", refused(function () use ($call, $g) { return $call($g); }, $class), ', ', unchanged($g, 5), "\n";
}

echo "wrong types, as the engine words them:\n";
$type = PHP_VERSION_ID >= 80000 ? 'array|int' : 'array or int';
foreach (['choice' => 'a', 'permutation' => 'x'] as $method => $param) {
    foreach (["'7'" => 'string', '1.5' => 'float', 'null' => 'null'] as $code => $given) {
        $g = new VESK\NumPyRandomState(5);
        $value = eval("return $code;");
        $got = attempt(function () use ($g, $method, $value) { return $g->$method($value); });
        $want = engine_error('type', C . "::$method", 1, $param, $type, $given);
        echo "  $method($code): ", $got === $want ? 'as the engine words it' : "$got (expected $want)", "\n";
    }
}

echo "seed() refusals, the object keeps its place:\n";
foreach (['-1' => 'ValueError', '2 ** 32' => 'ValueError', "'5'" => 'string', '5.0' => 'float'] as $code => $kind) {
    $g = new VESK\NumPyRandomState(5);
    $g->standard_normal();
    $value = eval("return $code;");
    $got = attempt(function () use ($g, $value) { return $g->seed($value); });
    $want = $kind === 'ValueError'
        ? (PHP_VERSION_ID >= 80000 ? 'ValueError: ' . C . '::seed(): Argument #1 ($seed) must be between 0 and 2**32 - 1'
            : 'Warning: ' . C . '::seed(): Argument #1 ($seed) must be between 0 and 2**32 - 1 / NULL')
        : engine_error('type', C . '::seed', 1, 'seed', 'int', $kind);
    echo "  seed($code): ", $got === $want ? 'as the engine words it' : "$got (expected $want)", ', ', unchanged($g, 5), "\n";
}

echo "set_state() refusals, the object unchanged:\n";
$good = (new VESK\NumPyRandomState(9))->get_state();
$dict = (new VESK\NumPyRandomState(9))->get_state(false);
$states = [
    'a 4-tuple' => [array_slice($good, 0, 4), 'ValueError'],
    'a 6-tuple' => [array_merge($good, [0]), 'ValueError'],
    'an empty list' => [[], 'ValueError'],
    'a key of 625 words' => [array_replace($good, [1 => array_merge($good[1], [1])]), 'ValueError'],
    'a key of 623 words' => [array_replace($good, [1 => array_slice($good[1], 1)]), 'ValueError'],
    'a key that is a string' => [array_replace($good, [1 => 'key']), 'ValueError'],
    'a key word "7"' => [array_replace($good, [1 => array_replace($good[1], [300 => '7'])]), 'TypeError'],
    'a key word 1.0' => [array_replace($good, [1 => array_replace($good[1], [0 => 1.0])]), 'TypeError'],
    'a key word of 2**32' => [array_replace($good, [1 => array_replace($good[1], [623 => 2 ** 32])]), 'ValueError'],
    'pos 625' => [array_replace($good, [2 => 625]), 'ValueError'],
    'pos -1' => [array_replace($good, [2 => -1]), 'ValueError'],
    'pos "3"' => [array_replace($good, [2 => '3']), 'TypeError'],
    'has_gauss 2' => [array_replace($good, [3 => 2]), 'ValueError'],
    'has_gauss 1.0' => [array_replace($good, [3 => 1.0]), 'TypeError'],
    'a NaN Gaussian' => [array_replace($good, [3 => 1, 4 => NAN]), 'ValueError'],
    'an infinite Gaussian' => [array_replace($good, [3 => 1, 4 => -INF]), 'ValueError'],
    'a Gaussian "x"' => [array_replace($good, [3 => 1, 4 => 'x']), 'TypeError'],
    'a key of zeros' => [array_replace($good, [1 => array_fill(0, 624, 0)]), 'ValueError'],
    'a key of zeros but the low bits of word 0' => [array_replace($good, [1 => array_replace(array_fill(0, 624, 0), [0 => 0x7FFFFFFF])]), 'ValueError'],
    'a dictionary whose state is no array' => [array_replace($dict, ['state' => 5]), 'ValueError'],
    'a dictionary without pos' => [array_replace($dict, ['state' => ['key' => $dict['state']['key']]]), 'ValueError'],
    'a dictionary of PCG64' => [array_replace($dict, ['bit_generator' => 'PCG64']), 'ValueError'],
    'a dictionary without bit_generator' => [['state' => $dict['state']], 'ValueError'],
];
foreach ($states as $what => [$state, $class]) {
    $g = new VESK\NumPyRandomState(5);
    $g->standard_normal();
    echo "  $what: ", refused(function () use ($g, $state) { return $g->set_state($state); }, $class), ', ', unchanged($g, 5), "\n";
}

echo "states taken:\n";
$g = new VESK\NumPyRandomState(5);
$g->standard_normal();
$kept = $g->get_state();
$twin = new VESK\NumPyRandomState(1);
$twin->set_state($kept);
echo '  the tuple: ', $twin->get_state() === $kept && $twin->standard_normal() === $g->standard_normal() ? 'round trip' : 'DIFFERS', "\n";
$twin->set_state($g->get_state(false));
echo '  the dictionary: ', $twin->get_state(false) === $g->get_state(false) && $twin->normal() === $g->normal() ? 'round trip' : 'DIFFERS', "\n";
$twin->set_state(['MT19937', $kept[1], 17, true, 2]);
echo '  has_gauss true, an int Gaussian: ', show(array_slice($twin->get_state(), 2)), ' ', var_export($twin->standard_normal(), true), "\n";
$twin->set_state(['MT19937', $kept[1], 17, false, 0.5]);
echo '  has_gauss false, a Gaussian given: ', show(array_slice($twin->get_state(), 2)), "\n";
$twin->set_state(['bit_generator' => 'MT19937', 'state' => ['pos' => 0, 'key' => $kept[1]]]);
echo '  a dictionary without has_gauss and gauss: ', show(array_slice($twin->get_state(), 2)), "\n";
$twin->set_state(['MT19937', array_replace(array_fill(0, 624, 0), [0 => 0x80000000]), 624]);
echo '  the top bit of word 0 alone: ', $twin->randint(2 ** 32), ' ', $twin->randint(2 ** 32), "\n";

echo "the kept Gaussian is state:\n";
$g = new VESK\NumPyRandomState(3);
$first = $g->standard_normal();
$copy = clone $g;
$restored = unserialize(serialize($g));
$next = $g->standard_normal();
echo '  clone, serialize: ', $copy->standard_normal() === $next && $restored->standard_normal() === $next ? 'keep it' : 'LOSE it', "\n";
$g->standard_normal();
$g->seed(3);
echo '  seed(): ', $g->standard_normal() === $first ? 'drops it' : 'KEEPS it', "\n";
$g = new VESK\NumPyRandomState(3);
$g->standard_normal();
$g->__construct(3);
echo '  __construct(): ', $g->get_state()[3] === 0 ? 'drops it' : 'KEEPS it', "\n";

echo "values of arrays, by position, as they are:\n";
$g = new VESK\NumPyRandomState(4);
$inner = [1, 2];
$values = ['k' => $inner, 7 => 'seven', 'x' => 2.5, 'o' => null];
$ref = &$values['x'];
echo '  choice: ', show($g->choice($values, 6)), "\n";
echo '  permutation: ', show($g->permutation($values)), "\n";
echo '  without replacement, weighted: ', show($g->choice($values, 2, false, [0.25, 0, 0.5, 0.25])), "\n";
echo '  the arrays are left as they were: ', show($values), "\n";
echo '  lists: ', show([$g->random_sample(2), $g->choice(['a' => 1, 'b' => 2], 2)]), "\n";

echo "never seeded, every method ends:\n";
class NeverSeededNumPy extends VESK\NumPyRandomState
{
    public function __construct(int $seed = 0)
    {
    }
}
$calls = [
    'random_sample(2)', 'tomaxint(2)', 'randint(0, 10, 2)', 'uniform(0.0, 1.0, 2)', 'standard_exponential(2)',
    'exponential(2.0, 2)', 'poisson(3.0, 2)', 'binomial(10, 0.5, 2)', 'binomial(1000, 0.5, 2)', 'choice(5, 3, false)',
    'choice(5, 3, false, [0.2, 0.2, 0.2, 0.2, 0.2])', 'permutation(3)', 'bytes(2)', 'standard_normal(2)',
    'normal(0.0, 1.0, 2)', 'poisson(30.0, 2)',
];
foreach ($calls as $call) {
    $g = new NeverSeededNumPy();
    try {
        $got = eval("return \$g->$call;");
        $got = is_string($got) ? bin2hex($got) : show($got);
    } catch (Exception $e) {
        $got = get_class($e) . ': ' . $e->getMessage();
    }
    echo "  $call: $got\n";
}
?>
--EXPECT--
refused by vesk, drawing nothing:
  bytes(-1): ValueError: length < 0, unchanged
  bytes(PHP_INT_MIN): ValueError: length < 0, unchanged
  random_sample(2**30 + 1): ValueError: size must be at most 1073741824, unchanged
  randint(5, null, PHP_INT_MAX): ValueError: size must be at most 1073741824, unchanged
  permutation(2**30 + 1): ValueError: x must be at most 1073741824, unchanged
  choice(2**31, 3, false): ValueError: a must be at most 1073741824 without replacement, unchanged
  choice(2, 2, true, [0.5, "0.5"]): TypeError: probabilities must be int or float, string given, unchanged
  choice(2, 2, true, [0.5, null]): TypeError: probabilities must be int or float, null given, unchanged
wrong types, as the engine words them:
  choice('7'): as the engine words it
  choice(1.5): as the engine words it
  choice(null): as the engine words it
  permutation('7'): as the engine words it
  permutation(1.5): as the engine words it
  permutation(null): as the engine words it
seed() refusals, the object keeps its place:
  seed(-1): as the engine words it, unchanged
  seed(2 ** 32): as the engine words it, unchanged
  seed('5'): as the engine words it, unchanged
  seed(5.0): as the engine words it, unchanged
set_state() refusals, the object unchanged:
  a 4-tuple: ValueError: state is not a legacy MT19937 state, unchanged
  a 6-tuple: ValueError: state is not a legacy MT19937 state, unchanged
  an empty list: ValueError: set_state can only be used with legacy MT19937state instances., unchanged
  a key of 625 words: ValueError: the key must be a list of 624 integers, unchanged
  a key of 623 words: ValueError: the key must be a list of 624 integers, unchanged
  a key that is a string: ValueError: the key must be a list of 624 integers, unchanged
  a key word "7": TypeError: an integer is required, unchanged
  a key word 1.0: TypeError: an integer is required, unchanged
  a key word of 2**32: ValueError: value too large to convert to uint32_t, unchanged
  pos 625: ValueError: pos must be between 0 and 624, unchanged
  pos -1: ValueError: pos must be between 0 and 624, unchanged
  pos "3": TypeError: an integer is required, unchanged
  has_gauss 2: ValueError: has_gauss must be 0 or 1, unchanged
  has_gauss 1.0: TypeError: an integer is required, unchanged
  a NaN Gaussian: ValueError: the cached Gaussian must be finite, unchanged
  an infinite Gaussian: ValueError: the cached Gaussian must be finite, unchanged
  a Gaussian "x": TypeError: must be real number, not string, unchanged
  a key of zeros: ValueError: the key draws nothing but zeros after its next reload, unchanged
  a key of zeros but the low bits of word 0: ValueError: the key draws nothing but zeros after its next reload, unchanged
  a dictionary whose state is no array: ValueError: state dictionary is not valid., unchanged
  a dictionary without pos: ValueError: state dictionary is not valid., unchanged
  a dictionary of PCG64: ValueError: state must be for a MT19937 PRNG, unchanged
  a dictionary without bit_generator: ValueError: state dictionary is not valid., unchanged
states taken:
  the tuple: round trip
  the dictionary: round trip
  has_gauss true, an int Gaussian: array(0=>17,1=>1,2=>2.0,) 2.0
  has_gauss false, a Gaussian given: array(0=>17,1=>0,2=>0.0,)
  a dictionary without has_gauss and gauss: array(0=>0,1=>0,2=>0.0,)
  the top bit of word 0 alone: 1141379330 0
the kept Gaussian is state:
  clone, serialize: keep it
  seed(): drops it
  __construct(): drops it
values of arrays, by position, as they are:
  choice: array(0=>2.5,1=>2.5,2=>NULL,3=>'seven',4=>'seven',5=>array(0=>1,1=>2,),)
  permutation: array(0=>'seven',1=>2.5,2=>array(0=>1,1=>2,),3=>NULL,)
  without replacement, weighted: array(0=>2.5,1=>array(0=>1,1=>2,),)
  the arrays are left as they were: array('k'=>array(0=>1,1=>2,),7=>'seven','x'=>2.5,'o'=>NULL,)
  lists: array(0=>array(0=>0.2245059237348307,1=>0.6984202359093901,),1=>array(0=>2,1=>1,),)
never seeded, every method ends:
  random_sample(2): array(0=>0.0,1=>0.0,)
  tomaxint(2): array(0=>0,1=>0,)
  randint(0, 10, 2): array(0=>0,1=>0,)
  uniform(0.0, 1.0, 2): array(0=>0.0,1=>0.0,)
  standard_exponential(2): array(0=>-0.0,1=>-0.0,)
  exponential(2.0, 2): array(0=>-0.0,1=>-0.0,)
  poisson(3.0, 2): array(0=>0,1=>0,)
  binomial(10, 0.5, 2): array(0=>0,1=>0,)
  binomial(1000, 0.5, 2): array(0=>500,1=>500,)
  choice(5, 3, false): array(0=>1,1=>2,2=>3,)
  choice(5, 3, false, [0.2, 0.2, 0.2, 0.2, 0.2]): array(0=>0,1=>1,2=>2,)
  permutation(3): array(0=>1,1=>2,2=>0,)
  bytes(2): 0000
  standard_normal(2): Exception: This NeverSeededNumPy was never seeded: it draws only zeros, of which standard_normal() makes no value
  normal(0.0, 1.0, 2): Exception: This NeverSeededNumPy was never seeded: it draws only zeros, of which normal() makes no value
  poisson(30.0, 2): Exception: This NeverSeededNumPy was never seeded: it draws only zeros, of which poisson() makes no value
