--TEST--
A Randomizer over VESK\Engine gives what the generator's own methods give, and draws from the generator itself
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

const SEEDS = [0, 1, 42, -1, PHP_INT_MAX, 1234567890123];
const SPANS = [
    [0, 0], [0, 1], [0, 99], [-1000, 1000], [5, 2 ** 31], [0, 0xFFFFFFFE], [0, 0xFFFFFFFF], [0, 2 ** 32],
    [-2 ** 40, 2 ** 40], [2 ** 53 + 1, 2 ** 53 + 3], [PHP_INT_MIN, -1], [0, PHP_INT_MAX], [PHP_INT_MIN, PHP_INT_MAX],
];
const SAMPLING = [
    'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus', 'VESK\PythonRandom',
    'VESK\NumPyRandomState', 'VESK\JavaRandom', 'VESK\SeedRandom', 'VESK\DotNetRandom', 'VESK\LuaRandom',
    'VESK\NumPyGenerator',
];

/* The Randomizer's shuffles are Fisher-Yates from the top over range(0, i);
 * so are the twin's, but for DotNetRandom's, which run forward, as .NET's,
 * and NumPyGenerator's, whose bounds are NumPy's random_interval(). */
function shuffled_from_top(string $class, $t, array $a): array
{
    if ($class !== 'VESK\DotNetRandom' && $class !== 'VESK\NumPyGenerator') {
        $t->shuffle($a);
        return $a;
    }
    $a = array_values($a);
    for ($i = count($a) - 1; $i > 0; $i--) {
        $j = $t->range(0, $i);
        [$a[$i], $a[$j]] = [$a[$j], $a[$i]];
    }
    return $a;
}

/* Arrays for the shuffles and the picks: a list, string keys, holes. */
function arrays(): array
{
    $holes = range(0, 40);
    foreach ([0, 1, 2, 7, 30, 31] as $k) {
        unset($holes[$k]);
    }
    $mostlyHoles = range(0, 40);
    for ($k = 0; $k < 38; $k++) {
        unset($mostlyHoles[$k]);
    }
    return [
        'two' => [1, 2], 'list' => range(1, 257),
        'keys' => array_combine(array_map(function ($i) { return "k$i"; }, range(0, 30)), range(0, 30)),
        'holes' => $holes, 'mostly holes' => $mostlyHoles,
    ];
}

/* Each row: [Randomizer call, the twin's call]; both return comparable values. */
function rows(string $class): array
{
    $rows = [];
    foreach (SPANS as [$a, $b]) {
        $rows["getInt($a, $b)"] = [
            function ($r) use ($a, $b) { return $r->getInt($a, $b); },
            function ($t) use ($a, $b) { return $t->range($a, $b); },
        ];
    }
    foreach (arrays() as $name => $array) {
        $rows["shuffleArray($name)"] = [
            function ($r) use ($array) { return $r->shuffleArray($array); },
            function ($t) use ($class, $array) { return shuffled_from_top($class, $t, $array); },
        ];
        if (in_array($class, SAMPLING, true)) {
            $n = count($array);
            foreach (array_unique([1, 2, intdiv($n, 2), intdiv($n, 2) + 1, $n - 1, $n]) as $k) {
                $rows["pickArrayKeys($name, $k)"] = [
                    function ($r) use ($array, $k) { return $r->pickArrayKeys($array, $k); },
                    function ($t) use ($array, $k) { return (array) $t->arrayRand($array, $k); },
                ];
            }
        }
    }
    foreach (['ab', 'hello world', str_repeat("\0\xff.", 100)] as $s) {
        $rows['shuffleBytes(' . strlen($s) . ' bytes)'] = [
            function ($r) use ($s) { return $r->shuffleBytes($s); },
            function ($t) use ($class, $s) { return implode('', shuffled_from_top($class, $t, str_split($s))); },
        ];
    }
    // nextInt(): the raw draw shifted right by one, which next() (next64() of
    // XorShift128Plus) is; NumPy's next() masks its draw instead, and its
    // range over 2^32 values is the raw draw; DotNetRandom's raw draw is the
    // low byte of next(), LuaRandom's the output random(0); NumPyGenerator's
    // range over 2^64 values is its raw draw with the sign bit flipped.
    if ($class !== 'VESK\GLibCRand') {
        $twin = [
            'VESK\XorShift128Plus' => function ($t) { return $t->next64(); },
            'VESK\NumPyRandomState' => function ($t) { return $t->range(0, 0xFFFFFFFF) >> 1; },
            'VESK\DotNetRandom' => function ($t) { return ($t->next() & 0xFF) >> 1; },
            'VESK\LuaRandom' => function ($t) { return ($t->random(0) >> 1) & PHP_INT_MAX; },
            'VESK\NumPyGenerator' => function ($t) { return (($t->range(PHP_INT_MIN, PHP_INT_MAX) ^ PHP_INT_MIN) >> 1) & PHP_INT_MAX; },
        ];
        $rows['nextInt()'] = [
            function ($r) { return $r->nextInt(); },
            $twin[$class] ?? function ($t) { return $t->next(); },
        ];
    }
    return $rows;
}

foreach (VESK_ALL_CLASSES as $class) {
    $rows = rows($class);
    $differs = [];
    foreach (array_filter(SEEDS, function ($seed) use ($class) { return class_takes_seed($class, $seed); }) as $seed) {
        [$o, $t] = twins($class, $seed);
        $r = new Random\Randomizer(new VESK\Engine($o));
        // Each row in turn on the same pair, so the rows start at varied positions.
        foreach ($rows as $name => [$randomizer, $twin]) {
            for ($i = 0; $i < 5; $i++) {
                if ($randomizer($r) !== $twin($t)) {
                    $differs[$name][] = $seed;
                    [$o, $t] = twins($class, $seed);
                    $r = new Random\Randomizer(new VESK\Engine($o));
                    break;
                }
            }
            // The draws came from $o: it continues where the twin does.
            if ($o->next() !== $t->next()) {
                $differs["$name, position afterwards"][] = $seed;
            }
        }
    }
    echo $class, ': ', count($rows), ' rows, ', $differs ? 'differ: ' . json_encode($differs) : 'all equal', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: 21 rows, all equal
VESK\MT19937: 45 rows, all equal
VESK\MT19937PHP: 45 rows, all equal
VESK\MT19937MB: 45 rows, all equal
VESK\XorShift128Plus: 45 rows, all equal
VESK\PythonRandom: 45 rows, all equal
VESK\NumPyRandomState: 45 rows, all equal
VESK\JavaRandom: 45 rows, all equal
VESK\SeedRandom: 45 rows, all equal
VESK\DotNetRandom: 45 rows, all equal
VESK\LuaRandom: 45 rows, all equal
VESK\NumPyGenerator: 45 rows, all equal
