--TEST--
XorShift128Plus: 2^64 steps, as two jumps of PHP_INT_MAX and one of 2, equal Vigna's published jump()
--FILE--
<?php
/* The two state words, from the state payload. */
function words(VESK\XorShift128Plus $g): array
{
    preg_match('/^r:i:(-?\d+);i:(-?\d+);/', $g->serialize(), $m);
    return [(int) $m[1], (int) $m[2]];
}

/* x >> k as an unsigned 64-bit shift, 1 <= k <= 63. */
function ushr(int $x, int $k): int
{
    return ($x >> $k) & (PHP_INT_MAX >> ($k - 1));
}

/* One step of xorshift128+ (23, 18, 5). */
function step(array $s): array
{
    [$s1, $s0] = $s;
    $s1 ^= $s1 << 23;
    return [$s0, $s1 ^ $s0 ^ ushr($s1, 18) ^ ushr($s0, 5)];
}

// xorshift128plus.c's jump(): the polynomial of 2^64 steps, from bit 0 of its
// first word (0x8a5cd789635d2dff, 0x121fd2155c472f96), applied to the state.
const JUMP = [PHP_INT_MIN | 0x0a5cd789635d2dff, 0x121fd2155c472f96];

foreach ([1, 42, -1] as $seed) {
    $g = new VESK\XorShift128Plus($seed);
    $s = words($g);
    // Check the model against the extension's own steps first.
    $t = $s;
    $c = clone $g;
    for ($i = 0; $i < 10; $i++) {
        $t = step($t);
        $c->next();
    }
    $ok = $t === words($c);

    $acc = [0, 0];
    foreach (JUMP as $word) {
        for ($b = 0; $b < 64; $b++) {
            if (($word >> $b) & 1) {
                $acc = [$acc[0] ^ $s[0], $acc[1] ^ $s[1]];
            }
            $s = step($s);
        }
    }
    $g->jump(PHP_INT_MAX);
    $g->jump(PHP_INT_MAX);
    $g->jump(2);
    echo "seed $seed: ", $ok ? '' : 'model differs; ', words($g) === $acc ? 'as Vigna\'s jump' : 'DIFFERS', "\n";
}
?>
--EXPECT--
seed 1: as Vigna's jump
seed 42: as Vigna's jump
seed -1: as Vigna's jump
