<?php
/*
 * Writes seed inputs of the coverage-guided fuzz targets (scripts/fuzz.sh):
 *   unserialize/  serialized generators of every class in several states and
 *                 with properties, their payloads, VESK\Engine and Randomizers
 *                 over it, the PHP 7.4 fixtures, and the cases of the model
 *                 fuzzer (payloads.php);
 *   calls/        short programs of the calls target.
 * scripts/fuzz.sh TARGET merge DIR/TARGET merges them into the committed
 * corpus (libFuzzer's -merge=1), which keeps the inputs that add coverage.
 *
 *   php -n -d extension=vesk.so tests/fuzz/seeds.php DIR
 */
if ($argc !== 2) {
    fwrite(STDERR, "usage: php -d extension=vesk.so {$argv[0]} DIR\n");
    exit(2);
}
$dir = $argv[1];
foreach (['unserialize', 'calls'] as $target) {
    @mkdir("$dir/$target", 0777, true);
}
function seed(string $target, string $input): void
{
    global $dir;
    file_put_contents("$dir/$target/" . sha1($input), $input);
}

/* The user classes the targets declare when an input names them, from the
 * raw string of their one definition. */
$header = file_get_contents(__DIR__ . '/harness/subclasses.h');
preg_match('/R"PHP\((.*)\)PHP"/s', $header, $m) or die("no PHP code in tests/fuzz/harness/subclasses.h\n");
eval($m[1]);

$classes = ['VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus',
    'VESK\JavaRandom', 'VESK\SeedRandom', 'VESK\DotNetRandom', 'VESK\LuaRandom'];
$subclasses = array_filter(get_declared_classes(), function ($c) {
    return strncmp($c, 'VeskFuzz\\', 9) === 0 && is_subclass_of($c, 'VESK\RNGInterface');
});
// An unseeded object's state is not saved: Unseeded gives no payload.
$all = array_diff(array_merge($classes, $subclasses), ['VeskFuzz\Unseeded']);
$randomizers = class_exists('VESK\Engine');
foreach ($all as $class) {
    foreach ([[0, 0], [1974, 1], [-1, 400], [PHP_INT_MAX, 700]] as [$seed, $draws]) {
        try {
            $g = new $class($seed);
        } catch (Throwable $e) {
            continue; // a seed outside the class's seeds (DotNetRandom takes 32 bits)
        }
        for ($i = 0; $i < $draws; $i++) {
            $g->next();
        }
        seed('unserialize', serialize($g));
        if ($g instanceof Serializable) {
            seed('unserialize', ($g instanceof VESK\GLibCRand ? "\x01" : "\x02") . $g->serialize());
        }
        if ($g instanceof VeskFuzz\Sub && $draws === 1) {
            $g->typed = 5;
            $g->bind();
            seed('unserialize', serialize($g));
            seed('unserialize', "\x01" . $g->serialize());
        }
        if ($draws === 1) {
            $g->tag = 'tag';
            $g->list = [1, 'two' => [3], 2.5, null, true];
            $g->self = $g;
            $g->same = $g->other = new stdClass();
            seed('unserialize', serialize($g));
            seed('unserialize', serialize([$g, $g instanceof VeskFuzz\Sealed ? $g : clone $g, $g]));
            if ($g instanceof Serializable) {
                seed('unserialize', ($g instanceof VESK\GLibCRand ? "\x01" : "\x02") . $g->serialize());
            }
        }
        if ($randomizers) {
            $e = new VESK\Engine($g);
            seed('unserialize', serialize($e));
            $r = new Random\Randomizer($e);
            seed('unserialize', serialize($r));
            seed('unserialize', serialize([$g, $r]));
            // A cycle: the generator holds a Randomizer over its own engine.
            $g->randomizer = $r;
            seed('unserialize', serialize($e));
            unset($g->randomizer);
        }
    }
}
/* Hooks and user objects among the members: a generator whose property
 * holds its own engine, one holding a user object with __wakeup() or a user
 * Serializable, each holding the generator back. */
if ($randomizers) {
    $h = new VeskFuzz\Hostile(5);
    $h->r = new VESK\Engine($h);
    seed('unserialize', serialize($h->r));
    seed('unserialize', serialize(new Random\Randomizer($h->r)));
}
foreach (['VESK\XorShift128Plus', 'VESK\GLibCRand', 'VeskFuzz\Floating'] as $class) {
    foreach (['VeskFuzz\Waking' => 'g', 'VeskFuzz\Nosy' => 'data'] as $user => $property) {
        $g = new $class(3);
        $g->tag = new $user();
        $g->tag->$property = $g;
        seed('unserialize', serialize($g));
        if ($g instanceof Serializable) {
            seed('unserialize', ($g instanceof VESK\GLibCRand ? "\x01" : "\x02") . $g->serialize());
        }
    }
}

/* The classes of other languages' generators, at seeds those languages take. */
$language_seeds = ['VESK\PythonRandom' => [0, PHP_INT_MIN, '', 'seed'], 'VESK\NumPyRandomState' => [0, 4294967295],
    'VESK\NumPyGenerator' => [0, PHP_INT_MAX, [], [1, 2, 3, 4, 5]]];
foreach ($language_seeds as $class => $seeds) {
    foreach ($seeds as $seed) {
        foreach ([0, 1, 700] as $draws) {
            $g = new $class($seed);
            $g->jump($draws);
            $g->tag = $draws;
            seed('unserialize', serialize($g));
            if ($randomizers) {
                seed('unserialize', serialize(new Random\Randomizer(new VESK\Engine($g))));
            }
        }
    }
}
$fixture = include __DIR__ . '/../05-serialization/fixtures/php-7.4.inc';
foreach ($fixture['objects'] as $o) {
    seed('unserialize', $o['serialized']);
}

/* The model fuzzer's cases. */
require __DIR__ . '/payloads.php';
$fz_dump = function (string $input) {
    seed('unserialize', $input);
};
fz_run(21, 400);

/* Programs: a generator of each class in a slot, then a few calls. Byte by
 * byte: slot, operation, then the operation's arguments. */
mt_srand(21);
for ($k = 0; $k < 10; $k++) {
    for ($n = 0; $n < 3; $n++) {
        $program = chr(0) . chr(0) . chr($k) . chr(1) . chr(1) . chr(4) . chr(mt_rand(0, 255));
        for ($i = 0; $i < 8 + 8 * $n; $i++) {
            $program .= chr(mt_rand(0, 255));
        }
        seed('calls', $program);
    }
}
/* The newest calls (selectors 252 to 254): a subclass of theirs or a user
 * object in a slot, a Hostile under an engine that its property holds, then
 * a few calls. */
for ($k = 0; $k < 5; $k++) {
    for ($n = 0; $n < 3; $n++) {
        $program = chr(0) . chr(252) . chr($k) . chr(1) . chr(1) . chr(5 + $n);
        for ($i = 0; $i < 8 + 8 * $n; $i++) {
            $program .= chr(mt_rand(0, 255));
        }
        seed('calls', $program);
    }
}
/* A Floating, then restores of members under its properties' names. */
for ($n = 0; $n < 24; $n++) {
    $program = chr(0) . chr(252) . chr(0) . chr(1) . chr(1) . chr(1) . chr(5);
    for ($k = 0; $k < 1 + $n % 3; $k++) {
        $program .= chr(0) . chr(253);
        for ($i = 0; $i < 12; $i++) {
            $program .= chr(mt_rand(0, 255));
        }
    }
    seed('calls', $program);
}
$program = chr(0) . chr(252) . chr(1) . chr(1) . chr(1) . chr(1) . chr(5) . chr(1) . chr(13) . chr(0) . chr(1) . chr(1)
    . chr(0) . chr(248) . chr(0) . chr(1);
for ($n = 0; $n < 3; $n++) {
    for ($i = 0; $i < 16; $i++) {
        $program .= chr(mt_rand(0, 255));
    }
    seed('calls', $program);
}
/* The same with the newer call that makes a PythonRandom, NumPyRandomState,
 * JavaRandom or SeedRandom first (selector 255), seeded with any value, a
 * string (UTF-8 text or not), an int or one NumPy takes. */
for ($k = 0; $k < 16; $k++) {
    $program = chr(0) . chr(255) . chr($k % 4) . chr(1) . chr($k >> 2);
    $program .= ($k >> 2) === 1 ? chr(12) . ($k & 1 ? "h\xc3\xa9llo w\xc3\xb6rl" : "\xc3(\xff abcdefgh") : str_repeat(chr(7), 8);
    for ($i = 0; $i < 24; $i++) {
        $program .= chr(mt_rand(0, 255));
    }
    seed('calls', $program);
}
