<?php

/** The class of Lua 5.4's math.random. */

namespace VESK;

/**
 * Lua 5.4's math.random after math.randomseed($seed): xoshiro256**, each
 * raw draw one of its 64-bit outputs. range() is math.random($min, $max);
 * shuffle() and strShuffle() are the Fisher-Yates of Lua code, j =
 * math.random(i) for i from n down to 2.
 */
class LuaRandom implements RNGInterface
{
    /** math.randomseed($seed). */
    public function __construct(int $seed) {}

    /** math.random(0, 2^31 - 1): the low 31 bits of one output. */
    public function next(): int {}

    /** math.random(0, math.maxinteger): the low 63 bits of one output. */
    public function next64(): int {}

    /** math.random($min, $max). */
    public function range(int $min, int $max): int|false {}

    /** j = math.random(i) for i from n down to 2, swapping i and j. */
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

    /** math.random(): the top 53 bits of one output over 2^53. */
    public function nextFloat(): float {}

    /**
     * math.random() (a float), math.random($m) (1 ... $m; 0 gives a whole
     * 64-bit integer) or math.random($m, $n). An empty interval draws, as
     * in Lua, then throws \ValueError with Lua's message "bad argument #1
     * to 'random' (interval is empty)".
     */
    public function random(int $m = UNKNOWN, int $n = UNKNOWN): int|float {}

    /**
     * Moves the generator $advance outputs on (every call takes one, and
     * range()'s rejections more), in logarithmic time. Throws \ValueError
     * for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** [0 => the properties, 1 => the four state words]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
