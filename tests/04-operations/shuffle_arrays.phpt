--TEST--
shuffle(): what becomes of the array (keys, appends, pointer, sharing, references, open foreach) and bad arguments
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const SEED = 20;

function show($v): string
{
    return implode(' ', array_map('trim', explode("\n", var_export($v, true))));
}

function as_ref(array $got, array $want): string
{
    return $got === $want ? 'as the reference' : 'got ' . show($got) . ', reference ' . show($want);
}

/* Runs a foreach by reference over the array $make returns, shuffling it
 * with $shuffle after the second element; returns the values the loop saw
 * and the array after it. */
function shuffle_in_foreach(callable $make, callable $shuffle): array
{
    $a = $make();   // held only here, so its holes stay
    $seen = [];
    foreach ($a as &$v) {
        $seen[] = $v;
        if (count($seen) === 2) {
            $shuffle($a);
        }
    }
    unset($v);
    return [$seen, $a];
}

/* The foreach case: the array ends as the reference's shuffle, and on
 * MT19937 the loop sees what it sees with shuffle() after mt_srand(). */
function foreach_case($g, VeskRef $ref, string $short, callable $make, array $slots): string
{
    [, $a] = shuffle_in_foreach($make, [$g, 'shuffle']);
    $out = as_ref($a, $ref->shuffle($slots));
    if ($short === 'MT19937') {
        $alike = 0;
        foreach (VESK_REF_SEEDS as $seed) {
            $mt = new VESK\MT19937($seed);
            mt_srand($seed);
            $alike += shuffle_in_foreach($make, [$mt, 'shuffle']) === shuffle_in_foreach($make, 'shuffle');
        }
        $out .= ", loop as with shuffle() for $alike of " . count(VESK_REF_SEEDS) . ' seeds';
    }
    return $out;
}

$packed = function () { return range(1, 6); };
$holeySlots = ['a' => 1, 'x' => VESK_REF_HOLE, 'b' => 2, 'c' => 3, 'y' => VESK_REF_HOLE, 'd' => 4, 'e' => 5];
$holey = function () use ($holeySlots) { return ref_array_from_slots($holeySlots); };

// name => function (object, reference model, class short name): description
$cases = [
    'empty array, next key 8' => function ($g) {
        $a = [7 => 'x'];
        unset($a[7]);
        $r = $g->shuffle($a);
        $a[] = 'y';
        return var_export($r, true) . ', then appended at ' . implode(',', array_keys($a));
    },
    'one element, string key' => function ($g) {
        $a = [sprintf('k%d', 1) => 'v'];   // a key made at run time, released by the shuffle
        $g->shuffle($a);
        return show($a);
    },
    'string keys' => function ($g, $ref) {
        $a = [];
        for ($i = 1; $i <= 5; $i++) {
            $a["k$i"] = $i;
        }
        $g->shuffle($a);
        return as_ref($a, $ref->shuffle([1, 2, 3, 4, 5]));
    },
    'keys 100..104, pointer on the 3rd' => function ($g, $ref) {
        $a = [100 => 'a', 101 => 'b', 102 => 'c', 103 => 'd', 104 => 'e'];
        next($a);
        next($a);
        $g->shuffle($a);
        $first = current($a) === $a[0] && key($a) === 0 ? 'current() is element 0' : 'current() is ' . key($a);
        $want = $ref->shuffle(['a', 'b', 'c', 'd', 'e']);
        $a[] = 'z';
        return as_ref(array_slice($a, 0, 5), $want) . ", $first, appended at " . array_key_last($a);
    },
    'copy and reference of the argument' => function ($g, $ref) {
        $a = range(1, 6);
        $copy = $a;
        $alias = &$a;
        $g->shuffle($a);
        $want = $ref->shuffle(range(1, 6));
        return as_ref($a, $want) . ', copy ' . ($copy === range(1, 6) ? 'unchanged' : 'changed')
            . ', reference ' . ($alias === $want ? 'follows' : 'differs');
    },
    'literal array, 3 loop rounds' => function ($g, $ref) {
        $got = $want = [];
        for ($i = 0; $i < 3; $i++) {
            $a = [1, 2, 3, 4, 5];
            $g->shuffle($a);
            $got[] = $a;
            $want[] = $ref->shuffle([1, 2, 3, 4, 5]);
        }
        return as_ref($got, $want);
    },
    'an object' => function ($g) {
        $o = new stdClass();
        $r = attempt(function () use ($g, &$o) { return $g->shuffle($o); });
        $expected = engine_error('type', get_class($g) . '::shuffle', 1, 'array', 'array',
            PHP_VERSION_ID >= 80000 ? 'stdClass' : 'object');
        return $r === $expected ? 'the engine\'s type error' : $r;
    },
    'a string' => function ($g) {
        $s = 'abc';
        $r = attempt(function () use ($g, &$s) { return $g->shuffle($s); });
        $expected = engine_error('type', get_class($g) . '::shuffle', 1, 'array', 'array', 'string');
        return ($r === $expected ? 'the engine\'s type error' : $r) . ", argument '$s'";
    },
    'element references' => function ($g, $ref) {
        $x = 'x';
        $a = [&$x, 'b', 'c', 'd'];
        $g->shuffle($a);
        $x = 'X';
        return as_ref($a, str_replace('x', 'X', $ref->shuffle(['x', 'b', 'c', 'd'])));
    },
    'array holding itself by reference' => function ($g, $ref) {
        $a = ['p', 'q'];
        $a[] = &$a;
        $g->shuffle($a);
        $self = array_search(true, array_map('is_array', $a), true);
        $holder = [&$a];
        $same = ReflectionReference::fromArrayElement($a, $self)->getId()
            === ReflectionReference::fromArrayElement($holder, 0)->getId();
        $got = array_map(function ($v) { return is_array($v) ? 'self' : $v; }, $a);
        unset($holder, $a[$self]);  // ends the cycle
        return as_ref($got, $ref->shuffle(['p', 'q', 'self'])) . ($same ? ', still itself' : ', lost itself');
    },
    // The loop goes on from wherever the engine's iterator ends up; the values are all kept.
    'open foreach by reference' => function ($g, $ref, $short) use ($packed) {
        return foreach_case($g, $ref, $short, $packed, range(1, 6));
    },
    'open foreach by reference, string keys and holes' => function ($g, $ref, $short) use ($holey, $holeySlots) {
        return foreach_case($g, $ref, $short, $holey, $holeySlots);
    },
];

foreach ($cases as $name => $case) {
    $lines = [];
    foreach (VESK_CLASSES as $class) {
        $short = substr($class, 5);
        $g = new $class(SEED);
        $ref = new VeskRef($short, SEED);
        $line = $case($g, $ref, $short);
        if ($g->next() !== $ref->next()) {
            $line .= ' (draw count differs)';
        }
        $lines[$line][] = $short;
    }
    if (count($lines) === 1) {
        echo "$name: ", key($lines), "\n";
        continue;
    }
    echo "$name:\n";
    foreach ($lines as $line => $classes) {
        echo '  ', implode(', ', $classes), ": $line\n";
    }
}
--EXPECT--
empty array, next key 8: true, then appended at 8
one element, string key: array ( 0 => 'v', )
string keys: as the reference
keys 100..104, pointer on the 3rd: as the reference, current() is element 0, appended at 5
copy and reference of the argument: as the reference, copy unchanged, reference follows
literal array, 3 loop rounds: as the reference
an object: the engine's type error
a string: the engine's type error, argument 'abc'
element references: as the reference
array holding itself by reference: as the reference, still itself
open foreach by reference:
  GLibCRand, MT19937PHP, MT19937MB, XorShift128Plus: as the reference
  MT19937: as the reference, loop as with shuffle() for 12 of 12 seeds
open foreach by reference, string keys and holes:
  GLibCRand, MT19937PHP, MT19937MB, XorShift128Plus: as the reference
  MT19937: as the reference, loop as with shuffle() for 12 of 12 seeds
