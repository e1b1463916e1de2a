<?php

namespace VESK;

/**
 * java.util.Random: the 48-bit linear congruential generator of
 * new java.util.Random($seed), with Java 17's methods under their Java names.
 * Each raw draw is one step of it; range(), shuffle() and strShuffle() follow
 * Java's nextInt(bound) and nextLong(origin, bound), and shuffle() is
 * Collections.shuffle(). Java's IllegalArgumentException is a \ValueError
 * with Java's message, and nothing is drawn.
 */
class JavaRandom implements RNGInterface
{
    /** new Random($seed): the seed's low 48 bits, scrambled; no Gaussian kept. */
    public function __construct(int $seed) {}

    /** nextInt() >>> 1. */
    public function next(): int {}

    /** nextLong() >>> 1 (two steps). */
    public function next64(): int {}

    /**
     * $min + nextInt($max - $min + 1) for at most 2^31 - 1 values;
     * nextLong($min, $max + 1) for more, with the bound 2^63 where $max is
     * PHP_INT_MAX. Not nextInt($min, $max + 1), whose rule differs for every
     * count that is a power of two.
     */
    public function range(int $min, int $max): int|false {}

    /** Collections.shuffle(list, rnd): j = nextInt(i + 1), i from n - 1 down to 1. */
    public function shuffle(array &$array): bool {}

    /**
     * PHP's array_rand() algorithm over range().
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * nextInt(): a signed 32-bit int; nextInt(bound) for one argument, in
     * [0, bound), Java's own rule; nextInt(origin, bound) for two, in
     * [origin, bound), Java 17's RandomGenerator rule. The arguments are
     * Java ints: others throw \ValueError.
     */
    public function nextInt(?int $origin_or_bound = null, ?int $bound = null): int {}

    /** nextLong(), nextLong(bound), nextLong(origin, bound): Java 17's rules. */
    public function nextLong(?int $origin_or_bound = null, ?int $bound = null): int {}

    /**
     * nextDouble(): 53 bits of two steps, in [0, 1); nextDouble(bound),
     * nextDouble(origin, bound): Java 17's, scaled and kept below the bound.
     */
    public function nextDouble(?float $origin_or_bound = null, ?float $bound = null): float {}

    /**
     * nextFloat(): 24 bits of one step, in [0, 1); nextFloat(bound),
     * nextFloat(origin, bound): Java 17's, in float arithmetic, the
     * arguments rounded to float as Java's (float) cast rounds them.
     */
    public function nextFloat(?float $origin_or_bound = null, ?float $bound = null): float {}

    /** nextBoolean(): the top bit of one step. */
    public function nextBoolean(): bool {}

    /**
     * nextGaussian(): the polar method over nextDouble() with StrictMath's
     * log and sqrt, the same bits on every machine; every other call
     * returns the value the one before kept, drawing nothing.
     */
    public function nextGaussian(): float {}

    /**
     * nextBytes(new byte[$n]) as a string: nextInt() values, four bytes
     * each, the low byte first. Throws \ValueError for a negative $n.
     */
    public function nextBytes(int $n): string {}

    /** setSeed($seed): the state of new Random($seed), no Gaussian kept. */
    public function setSeed(int $seed): void {}

    /**
     * Moves the generator $advance steps on (next() takes one, next64() and
     * nextDouble() two), in logarithmic time, keeping a kept Gaussian.
     * Throws \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /**
     * [0 => the properties, 1 => [the 48-bit seed]], and the kept
     * Gaussian's IEEE bits after the seed where there is one.
     */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
