<?php

/**
 * VESK\NumPyRandomState: NumPy's legacy RandomState, with its methods under
 * NumPy's names and NumPy's draws.
 */

namespace VESK;

/**
 * NumPy's legacy RandomState($seed), as np.random.seed($seed): the Mersenne
 * Twister with its own seeding and NumPy's masked range rule. shuffle() and
 * strShuffle() are RandomState.shuffle() of a list and of the bytes.
 *
 * NumPy's methods take $size: null for one value, an int n >= 0 for a list
 * of n values; a negative one throws \ValueError. What NumPy refuses throws
 * \ValueError (\TypeError for a wrong type) with NumPy's message, and draws
 * nothing.
 */
class NumPyRandomState implements RNGInterface
{
    /**
     * Throws \ValueError for a seed outside 0 ... 2^32 - 1, \TypeError for
     * one that is not an int.
     */
    public function __construct(int $seed) {}

    /** randint(0, 2**31): the low 31 bits of one draw. */
    public function next(): int {}

    /** tomaxint(): two draws, the first high, shifted right by one. */
    public function next64(): int {}

    /**
     * randint($min, $max + 1, dtype=np.int64): a 32-bit draw below 2^32
     * values, a 64-bit one above, masked and drawn again while above the
     * span; a one-value range draws nothing.
     */
    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * PHP's array_rand() over range(); NumPy has none.
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /** random_sample(): a float in [0, 1) with 53 random bits, of two draws. */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance 32-bit draws would leave it, in
     * logarithmic time. Throws \ValueError for a negative $advance,
     * changing nothing.
     */
    public function jump(int $advance): void {}

    /** [0 => the properties, 1 => the state integers]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}

    /** seed($seed): seeds again, as the constructor, and keeps no Gaussian. */
    public function seed(int $seed): void {}

    /** random_sample(size): floats in [0, 1), two draws each. */
    public function random_sample(?int $size = null): float|array {}

    /** random(size): random_sample(size). */
    public function random(?int $size = null): float|array {}

    /** tomaxint(size): 64-bit draws shifted right by one. */
    public function tomaxint(?int $size = null): int|array {}

    /**
     * randint(low, high, size), int64: integers in [$low, $high), or in
     * [0, $low) without $high, by the masked rule of range().
     */
    public function randint(int $low, ?int $high = null, ?int $size = null): int|array {}

    /**
     * choice(a, size, replace, p): values of $a (or of 0 ... $a - 1 for an
     * int), with or without replacement, uniform or weighted by $p.
     */
    public function choice(int|array $a, ?int $size = null, bool $replace = true, ?array $p = null): mixed {}

    /** permutation(x): 0 ... $x - 1, or the values of $x, shuffled. */
    public function permutation(int|array $x): array {}

    /** uniform(low, high, size): $low + ($high - $low) * random_sample(). */
    public function uniform(float $low = 0.0, float $high = 1.0, ?int $size = null): float|array {}

    /** standard_normal(size): the polar method, keeping its second value. */
    public function standard_normal(?int $size = null): float|array {}

    /** normal(loc, scale, size): $loc + $scale * standard_normal(). */
    public function normal(float $loc = 0.0, float $scale = 1.0, ?int $size = null): float|array {}

    /** standard_exponential(size): -log(1 - random_sample()). */
    public function standard_exponential(?int $size = null): float|array {}

    /** exponential(scale, size): $scale * standard_exponential(). */
    public function exponential(float $scale = 1.0, ?int $size = null): float|array {}

    /** poisson(lam, size): by multiplication below 10, by PTRS from 10 on. */
    public function poisson(float $lam = 1.0, ?int $size = null): int|array {}

    /** binomial(n, p, size): by inversion, or BTPE where n min(p, 1 - p) > 30. */
    public function binomial(int $n, float $p, ?int $size = null): int|array {}

    /** bytes(length): the little-endian bytes of (length - 1) / 4 + 1 draws, cut to $length. */
    public function bytes(int $length): string {}

    /**
     * get_state(legacy): ['MT19937', the 624 words of the key, pos,
     * has_gauss, cached_gaussian]; with $legacy false, NumPy's dictionary
     * ['bit_generator' => 'MT19937', 'state' => ['key' => ..., 'pos' => ...],
     * 'has_gauss' => ..., 'gauss' => ...].
     */
    public function get_state(bool $legacy = true): array {}

    /**
     * set_state(state): either form of get_state(), checked whole before
     * anything changes.
     */
    public function set_state(array $state): void {}
}
