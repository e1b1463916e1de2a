--TEST--
Seeds: which bits count, zero seeds, and seeding again
--FILE--
<?php
function first(string $class, int $seed, int $n = 700): array
{
    $g = new $class($seed);
    $out = [];
    for ($i = 0; $i < $n; $i++) {
        $out[] = $g->next();
    }
    return $out;
}
function same(string $class, int $a, int $b): string
{
    return first($class, $a) === first($class, $b) ? 'same' : 'differ';
}

// [class, seed a, seed b, expected]
$cases = [
    ['VESK\GLibCRand', 0, 1, 'same'],
    ['VESK\GLibCRand', 2 ** 32, -(2 ** 32), 'same'],
    ['VESK\GLibCRand', 2 ** 32, 1, 'same'],
    ['VESK\GLibCRand', 5, 2 ** 32 + 5, 'same'],
    ['VESK\GLibCRand', -1, 2 ** 32 - 1, 'same'],
    ['VESK\MT19937', 1, 2 ** 32 + 1, 'same'],
    ['VESK\MT19937', -1, 2 ** 32 - 1, 'same'],
    ['VESK\MT19937PHP', 1, 2 ** 32 + 1, 'same'],
    ['VESK\MT19937', 0, 1, 'differ'],
    ['VESK\XorShift128Plus', 5, 2 ** 32 + 5, 'differ'],
    ['VESK\XorShift128Plus', 0, 1, 'differ'],
];
foreach ($cases as [$class, $a, $b, $expected]) {
    $got = same($class, $a, $b);
    echo "$class $a / $b: $got", $got === $expected ? '' : " (expected $expected)", "\n";
}

// Seeding again restarts the sequence completely.
foreach (['VESK\GLibCRand', 'VESK\XorShift128Plus'] as $class) {
    $g = new $class(11);
    for ($i = 0; $i < 500; $i++) {
        $g->next();
    }
    $g->__construct(3);
    $again = [];
    for ($i = 0; $i < 700; $i++) {
        $again[] = $g->next();
    }
    echo "$class reseeded: ", $again === first($class, 3) ? 'restarts' : 'differs', "\n";
}

// Seeds whose low word is +-(2^31 - 1) make words 1..30 of the glibc table zero.
foreach ([2 ** 31 - 1, -(2 ** 31 - 1)] as $seed) {
    preg_match_all('/i:(-?\d+);/', (new VESK\GLibCRand($seed))->serialize(), $m);
    $words = array_map('intval', $m[1]);
    echo "seed $seed: pos {$words[0]}, r[0] {$words[1]}, r[1..30] ",
        array_unique(array_slice($words, 2, 30)) === [0] ? 'all zero' : 'not zero', "\n";
}
--EXPECT--
VESK\GLibCRand 0 / 1: same
VESK\GLibCRand 4294967296 / -4294967296: same
VESK\GLibCRand 4294967296 / 1: same
VESK\GLibCRand 5 / 4294967301: same
VESK\GLibCRand -1 / 4294967295: same
VESK\MT19937 1 / 4294967297: same
VESK\MT19937 -1 / 4294967295: same
VESK\MT19937PHP 1 / 4294967297: same
VESK\MT19937 0 / 1: differ
VESK\XorShift128Plus 5 / 4294967301: differ
VESK\XorShift128Plus 0 / 1: differ
VESK\GLibCRand reseeded: restarts
VESK\XorShift128Plus reseeded: restarts
seed 2147483647: pos 0, r[0] 2147483647, r[1..30] all zero
seed -2147483647: pos 0, r[0] -2147483647, r[1..30] all zero
