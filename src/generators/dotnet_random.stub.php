<?php

/** The class of .NET's System.Random, seeded. */

namespace VESK;

/**
 * System.Random of the .NET Framework: new System.Random($seed) as Mono
 * gives it, the algorithm .NET keeps for a seeded instance. Each raw draw is
 * one step of its subtractive generator, Next(). shuffle() and
 * strShuffle() are .NET 8's Random.Shuffle(), from the first element up.
 */
class DotNetRandom implements RNGInterface
{
    /** Throws \ValueError for a seed outside C#'s int, -2^31 ... 2^31 - 1. */
    public function __construct(int $seed) {}

    /**
     * Next(), Next($maxValue) (one argument: the maximum) or
     * Next($minValue, $maxValue): .NET's, the wide range of
     * Next($minValue, $maxValue) included. .NET's exceptions are
     * \ValueError with its message: a negative $maxValue alone, a $minValue
     * above $maxValue; so is an argument outside C#'s int.
     */
    public function next(int $minValue = UNKNOWN, int $maxValue = UNKNOWN): int {}

    /**
     * Three draws: bits 0-30 of two and the low two bits of the third, from
     * bit 0 up, shifted right by one.
     */
    public function next64(): int {}

    /**
     * Next($min, $max + 1) where $min and $max + 1 are C#'s ints; beyond,
     * uniform, by rejection, over the 64-bit values of next64() before its
     * shift.
     */
    public function range(int $min, int $max): int|false {}

    /** Random.Shuffle(): j = Next(i, n) for i = 0 up to n - 2. */
    public function shuffle(array &$array): bool {}

    /**
     * PHP's array_rand() algorithm over range().
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    /** Random.Shuffle() of the bytes. */
    public function strShuffle(string $string): string {}

    /** NextDouble(). */
    public function nextFloat(): float {}

    /** NextDouble(): Next() / (2^31 - 1), one draw. */
    public function nextDouble(): float {}

    /**
     * NextBytes() of a buffer of $n bytes: the low byte of one draw each.
     * Throws \ValueError for a negative $n.
     */
    public function nextBytes(int $n): string {}

    /** [0 => the properties, 1 => [inext, inextp, the 56 words]]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
