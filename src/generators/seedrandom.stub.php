<?php

namespace VESK;

/**
 * seedrandom($seed) of the npm package seedrandom: ARC4 keyed by the seed
 * and run past its first 256 bytes. A string seed is UTF-8 text, taken as
 * JavaScript's UTF-16 string of it; an int seed is the JavaScript number
 * nearest it. range() and shuffle() are Math.floor(rng() * n).
 */
class SeedRandom implements RNGInterface
{
    /**
     * Throws \ValueError when a string $seed is not valid UTF-8, and
     * \TypeError for a $seed neither int nor string, changing nothing.
     */
    public function __construct(int|string $seed) {}

    /** int32() >>> 1. */
    public function next(): int {}

    /** Two int32() values as unsigned, the first high, shifted right by one. */
    public function next64(): int {}

    /**
     * $min + Math.floor(rng() * ($max - $min + 1)) for at most 2^53 values;
     * beyond, the same product floored exactly.
     */
    public function range(int $min, int $max): int|false {}

    /** j = Math.floor(rng() * (i + 1)), i from n - 1 down to 1. */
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

    /** rng(): a float in [0, 1) of 52 or 53 bits, seven bytes or more. */
    public function nextFloat(): float {}

    /** rng.double(), which is rng(). */
    public function double(): float {}

    /** rng.int32(): four bytes as a signed 32-bit integer. */
    public function int32(): int {}

    /** rng.quick(): four bytes over 2^32. */
    public function quick(): float {}

    /**
     * rng.state() of seedrandom($seed, {state: true}): ['i' => i, 'j' => j,
     * 'S' => the 256 bytes of the permutation], as JSON.stringify() writes
     * it when given to json_encode().
     */
    public function state(): array {}

    /**
     * seedrandom('', {state: $state}): a generator of the class it is called
     * on that continues from a state() of this class or of the package,
     * made as unserialize() makes one, without its constructor. $state must
     * have the keys 'i', 'j' and 'S' and no other: i and j ints from 0 to
     * 255, S a list of the 256 ints 0 to 255 in any order. Throws
     * \TypeError for a value of another type, \ValueError for any other
     * refusal.
     */
    public static function fromState(array $state): static {}

    /** [0 => the properties, 1 => [i, j, the 256 bytes of the permutation]]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
