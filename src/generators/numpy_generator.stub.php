<?php

namespace VESK;

/**
 * NumPy's np.random.default_rng($seed): a Generator over PCG64 seeded by
 * SeedSequence, bit for bit with NumPy 1.24. A draw is one 64-bit output;
 * NumPy's 32-bit draws are its halves, the low one first, the high one kept
 * for the next (has_uint32, uinteger), which is state.
 */
class NumPyGenerator implements RNGInterface
{
    /**
     * SeedSequence($seed): an int >= 0, or a list of them (the empty list
     * too) as NumPy takes a list of entropy words. Throws \ValueError for a
     * negative seed or entry, \TypeError for any other type, changing
     * nothing.
     */
    public function __construct(int|array $seed) {}

    /** integers(0, 2**31): Lemire's method over 32-bit half-draws. */
    public function next(): int {}

    /** integers(0, 2**63): Lemire's method over 64-bit draws. */
    public function next64(): int {}

    /**
     * integers($min, $max, endpoint=True): Lemire's method, over 32-bit
     * half-draws for up to 2^32 values, else over 64-bit draws; one value
     * draws nothing.
     */
    public function range(int $min, int $max): int|false {}

    /**
     * Generator.shuffle() of a list: j = random_interval(i), masked
     * rejection, for i from n - 1 down to 1.
     */
    public function shuffle(array &$array): bool {}

    /**
     * PHP's array_rand() algorithm over range(); NumPy has none.
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    /** Generator.shuffle() of the bytes. */
    public function strShuffle(string $string): string {}

    /** random(): the top 53 bits of one draw over 2^53. */
    public function nextFloat(): float {}

    /**
     * bit_generator.advance($advance): where $advance draws would leave it,
     * in logarithmic time; as NumPy's, it forgets a kept half-draw. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /**
     * integers($low, $high, $size, endpoint=$endpoint), dtype int64; $high
     * null draws from [0, $low).
     */
    public function integers(int $low, ?int $high = null, ?int $size = null, bool $endpoint = false): int|array {}

    /** random($size): floats in [0, 1). */
    public function random(?int $size = null): float|array {}

    /** uniform($low, $high, $size): $low + ($high - $low) * random(). */
    public function uniform(float $low = 0.0, float $high = 1.0, ?int $size = null): float|array {}

    /**
     * choice($a, $size, $replace, $p, shuffle=$shuffle): of range($a) for an
     * int, else of the array's values.
     */
    public function choice(int|array $a, ?int $size = null, bool $replace = true, ?array $p = null, bool $shuffle = true): mixed {}

    /** permutation($x): range($x) shuffled, or the array's values shuffled, as a list. */
    public function permutation(int|array $x): array {}

    /** standard_normal($size): NumPy's ziggurat. */
    public function standard_normal(?int $size = null): float|array {}

    /** normal($loc, $scale, $size): $loc + $scale * standard_normal(). */
    public function normal(float $loc = 0.0, float $scale = 1.0, ?int $size = null): float|array {}

    /** standard_exponential($size): NumPy's ziggurat. */
    public function standard_exponential(?int $size = null): float|array {}

    /** exponential($scale, $size): $scale * standard_exponential(). */
    public function exponential(float $scale = 1.0, ?int $size = null): float|array {}

    /** poisson($lam, $size). */
    public function poisson(float $lam = 1.0, ?int $size = null): int|array {}

    /** binomial($n, $p, $size). */
    public function binomial(int $n, float $p, ?int $size = null): int|array {}

    /** bytes($length): 32-bit half-draws, little-endian, cut to $length. */
    public function bytes(int $length): string {}

    /**
     * bit_generator.state: ['bit_generator' => 'PCG64', 'state' => ['state'
     * => ..., 'inc' => ...], 'has_uint32' => 0|1, 'uinteger' => ...], the
     * 128-bit numbers as decimal strings.
     */
    public function get_state(): array {}

    /**
     * bit_generator.state = $state, the 128-bit numbers as decimal strings
     * or ints. Throws \ValueError for a field it cannot take, changing
     * nothing.
     */
    public function set_state(array $state): void {}

    /** [0 => the properties, 1 => [the state's and the increment's halves, has_uint32, uinteger]]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
