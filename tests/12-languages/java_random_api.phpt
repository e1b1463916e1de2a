--TEST--
JavaRandom's Java methods as PHP takes them: a null is an argument not given, ints beyond Java's int are refused for nextInt(), the engine's conversions and errors, no draw on a refusal; the kept Gaussian is state, copied by clone, saved by serialize() (an older payload restores with none), dropped by setSeed() and by seeding again, kept across other draws and jump()
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/languages.inc';

/* The same call on two twins gives the same value and leaves them alike. */
function alike(callable $a, callable $b): string
{
    [$g, $h] = twins('VESK\JavaRandom', 2026);
    $x = $a($g);
    $y = $b($h);
    return $x === $y && $g->nextLong() === $h->nextLong() ? 'alike' : var_export([$x, $y], true);
}

$int = 'must be between -2147483648 and 2147483647';
$refusals = [
    'nextInt(2^31)' => [function ($g) { return $g->nextInt(2 ** 31); }, 'ValueError', "Argument #1 (\$origin_or_bound) $int"],
    'nextInt(-2^31 - 1, 0)' => [function ($g) { return $g->nextInt(-2 ** 31 - 1, 0); }, 'ValueError', "Argument #1 (\$origin_or_bound) $int"],
    'nextInt(0, 2^31)' => [function ($g) { return $g->nextInt(0, 2 ** 31); }, 'ValueError', "Argument #2 (\$bound) $int"],
    'nextInt(null, 0)' => [function ($g) { return $g->nextInt(null, 0); }, 'ValueError', 'bound must be positive'],
    'nextLong(-5)' => [function ($g) { return $g->nextLong(-5); }, 'ValueError', 'bound must be positive'],
    'nextLong(3, 3)' => [function ($g) { return $g->nextLong(3, 3); }, 'ValueError', 'bound must be greater than origin'],
    'nextDouble(-0.0)' => [function ($g) { return $g->nextDouble(-0.0); }, 'ValueError', 'bound must be finite and positive'],
    'nextFloat(1e-50), 0 as a float' => [function ($g) { return $g->nextFloat(1e-50); }, 'ValueError', 'bound must be finite and positive'],
    'nextBytes(-1)' => [function ($g) { return $g->nextBytes(-1); }, 'ValueError', 'Argument #1 ($n) must be greater than or equal to 0'],
];
foreach ($refusals as $label => [$call, $class, $message]) {
    [$g, $twin] = twins('VESK\JavaRandom', 5);
    $how = language_refusal(function () use ($g, $call) { return $call($g); }, $class, $message);
    echo "$label: $how", $g->nextLong() === $twin->nextLong() ? '' : ', DREW', "\n";
}
foreach (['nextInt', 'nextLong', 'nextDouble', 'nextFloat'] as $method) {
    $error = attempt(function () use ($method) { return (new VESK\JavaRandom(1))->$method(1, 2, 3); });
    echo "$method() of three arguments: ",
        $error === engine_error('count', "VESK\\JavaRandom::$method", 0, 2, 3) ? "the engine's count error" : $error, "\n";
}
$error = attempt(function () { return (new VESK\JavaRandom(1))->nextInt('ten'); });
echo "nextInt('ten'): ", $error === engine_error('weak', 'VESK\JavaRandom::nextInt', 1, 'origin_or_bound', PHP_VERSION_ID >= 80000 ? '?int' : 'int', 'string')
    ? "the engine's type error" : $error, "\n";

echo "\nnull for an argument not given, and the engine's conversions:\n";
$forms = [
    'nextInt(null, 10) and nextInt(10)' => [function ($g) { return $g->nextInt(null, 10); }, function ($g) { return $g->nextInt(10); }],
    'nextInt(10, null) and nextInt(10)' => [function ($g) { return $g->nextInt(10, null); }, function ($g) { return $g->nextInt(10); }],
    'nextInt(null, null) and nextInt()' => [function ($g) { return $g->nextInt(null, null); }, function ($g) { return $g->nextInt(); }],
    "nextInt('7', '99') and nextInt(7, 99)" => [function ($g) { return $g->nextInt('7', '99'); }, function ($g) { return $g->nextInt(7, 99); }],
    'nextLong(null, 2^40) and nextLong(2^40)' => [function ($g) { return $g->nextLong(null, 2 ** 40); }, function ($g) { return $g->nextLong(2 ** 40); }],
    'nextDouble(3) and nextDouble(3.0)' => [function ($g) { return $g->nextDouble(3); }, function ($g) { return $g->nextDouble(3.0); }],
    'nextDouble(-1, 1) and nextDouble(-1.0, 1.0)' => [function ($g) { return $g->nextDouble(-1, 1); }, function ($g) { return $g->nextDouble(-1.0, 1.0); }],
    'nextFloat(null, 2.5) and nextFloat(2.5)' => [function ($g) { return $g->nextFloat(null, 2.5); }, function ($g) { return $g->nextFloat(2.5); }],
    'nextBytes(0) and no draw' => [function ($g) { return $g->nextBytes(0); }, function ($g) { return ''; }],
    'nextBytes(5) and nextInt() twice, low byte first' => [function ($g) { return $g->nextBytes(5); },
        function ($g) { return substr(pack('V', $g->nextInt()) . pack('V', $g->nextInt()), 0, 5); }],
    'nextBoolean() and nextInt() < 0' => [function ($g) { return $g->nextBoolean(); }, function ($g) { return $g->nextInt() < 0; }],
    'nextFloat() and nextInt() >>> 8 over 2^24' => [function ($g) { return $g->nextFloat(); },
        function ($g) { return (($g->nextInt() & 0xFFFFFFFF) >> 8) / 2 ** 24; }],
    'range(0, 6) and nextInt(7)' => [function ($g) { return $g->range(0, 6); }, function ($g) { return $g->nextInt(7); }],
    'next() and nextInt() >>> 1' => [function ($g) { return $g->next(); }, function ($g) { return ($g->nextInt() & 0xFFFFFFFF) >> 1; }],
];
foreach ($forms as $label => [$a, $b]) {
    echo "$label: ", alike($a, $b), "\n";
}

echo "\nthe kept Gaussian:\n";
$java = function (int $seed, int $calls): array {
    $p = new JavaRandomPort($seed);
    $out = [];
    for ($i = 0; $i < $calls; $i++) {
        $out[] = $p->nextGaussian();
    }
    return $out;
};
$g = new VESK\JavaRandom(11);
$first = $g->nextGaussian();
$copy = clone $g;
$saved = serialize($g);
echo 'clone: ', $copy->nextGaussian() === $java(11, 2)[1] && $copy->nextGaussian() === $java(11, 3)[2] ? 'keeps it' : 'DIFFERS', "\n";
echo 'serialize(): ', count($g->__serialize()[1]), ' integers, ', unserialize($saved)->nextGaussian() === $java(11, 2)[1] ? 'restores it' : 'DIFFERS', "\n";
$g->nextGaussian();
echo 'after it is returned: ', count($g->__serialize()[1]), " integer\n";
// A payload of the seed alone, as written before the Gaussian was kept.
$old = 'O:15:"VESK\JavaRandom":2:{i:0;a:0:{}i:1;a:1:{i:0;i:' . ((11 ^ 0x5DEECE66D) & (2 ** 48 - 1)) . ';}}';
echo 'an older payload: ', unserialize($old)->nextGaussian() === $first ? 'restores with none kept' : 'DIFFERS', "\n";
$h = new VESK\JavaRandom(11);
$h->nextGaussian();
$h->setSeed(11);
echo 'setSeed(): ', $h->nextGaussian() === $first ? 'drops it' : 'DIFFERS', "\n";
$h->__construct(11);
echo '__construct() again: ', $h->nextGaussian() === $first ? 'drops it' : 'DIFFERS', "\n";
$h = new VESK\JavaRandom(11);
$h->nextGaussian();
$h->nextInt(5);
$h->range(1, 6);
$h->jump(1000);
$h->nextBytes(3);
if (class_exists('Random\Randomizer')) {
    (new Random\Randomizer(new VESK\Engine($h)))->getInt(1, 100);
}
echo 'other draws, jump(), a Randomizer: ', $h->nextGaussian() === $java(11, 2)[1] ? 'keep it' : 'DIFFERS', "\n";
?>
--EXPECT--
nextInt(2^31): refused
nextInt(-2^31 - 1, 0): refused
nextInt(0, 2^31): refused
nextInt(null, 0): refused
nextLong(-5): refused
nextLong(3, 3): refused
nextDouble(-0.0): refused
nextFloat(1e-50), 0 as a float: refused
nextBytes(-1): refused
nextInt() of three arguments: the engine's count error
nextLong() of three arguments: the engine's count error
nextDouble() of three arguments: the engine's count error
nextFloat() of three arguments: the engine's count error
nextInt('ten'): the engine's type error

null for an argument not given, and the engine's conversions:
nextInt(null, 10) and nextInt(10): alike
nextInt(10, null) and nextInt(10): alike
nextInt(null, null) and nextInt(): alike
nextInt('7', '99') and nextInt(7, 99): alike
nextLong(null, 2^40) and nextLong(2^40): alike
nextDouble(3) and nextDouble(3.0): alike
nextDouble(-1, 1) and nextDouble(-1.0, 1.0): alike
nextFloat(null, 2.5) and nextFloat(2.5): alike
nextBytes(0) and no draw: alike
nextBytes(5) and nextInt() twice, low byte first: alike
nextBoolean() and nextInt() < 0: alike
nextFloat() and nextInt() >>> 8 over 2^24: alike
range(0, 6) and nextInt(7): alike
next() and nextInt() >>> 1: alike

the kept Gaussian:
clone: keeps it
serialize(): 2 integers, restores it
after it is returned: 1 integer
an older payload: restores with none kept
setSeed(): drops it
__construct() again: drops it
other draws, jump(), a Randomizer: keep it
