<?php

/**
 * Seeded, reproducible pseudo-random number generators.
 *
 * Every method fixes how many raw draws it takes and in which order, so the
 * same seed and the same calls give the same results everywhere.
 */

namespace VESK;

interface RNGInterface
{
    /**
     * Seeds the generator. Seeded again, GLibCRand and XorShift128Plus
     * restart the new seed's sequence; the Mersenne Twisters seed their
     * table again and first return what is left of it.
     */
    public function __construct(int $seed);

    /** One draw, reduced to 31 bits: 0 <= result <= 2^31 - 1. */
    public function next(): int;

    /** A non-negative 64-bit draw (two raw draws, or one native 64-bit draw). */
    public function next64(): int;

    /**
     * An integer in [$min, $max], reduced by the class's range rule.
     * Warns and returns false, without drawing, when $max < $min.
     */
    public function range(int $min, int $max): int|false;

    /**
     * Shuffles $array in place (n - 1 range calls, bounds n - 1 down to 1)
     * and renumbers it as a list.
     */
    public function shuffle(array &$array): bool;

    /**
     * Picks $num distinct keys of $arg: one key for $num = 1, otherwise a
     * list of keys in the array's order. Warns and returns null on an empty
     * array or a $num outside 1 ... count($arg).
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1);

    /** A byte permutation of $string (strlen - 1 range calls). */
    public function strShuffle(string $string): string;
}

/**
 * The additive-feedback generator of glibc's rand()/random() (TYPE_3):
 * next() equals rand() after srand($seed). range() scales one draw in
 * double precision.
 */
class GLibCRand implements RNGInterface, \Serializable
{
    public function __construct(int $seed) {}

    public function next(): int {}

    /** (a << 31) | (b >> 1) of two draws a, b: bit 30 is always 0. */
    public function next64(): int {}

    /** One draw, scaled: $min + (int) (draw / 2^31 * ($max - $min + 1.0)). */
    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * Sequential selection: one draw per element up to the last key taken.
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * A float in [0, 1) with 53 random bits, of three draws, bits 7 to 30 of each: what
     * Random\Randomizer::nextFloat() gives over a VESK\Engine of this
     * generator.
     */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance raw 32-bit draws would leave it
     * (next() takes one, next64() two), in logarithmic time. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** The state payload: "r:", the state integers, "m:", the properties. */
    public function serialize(): string {}

    /**
     * Restores a payload written by serialize(); throws \ErrorException on
     * a malformed payload and then leaves the object unchanged.
     *
     * @param string $serialized
     */
    public function unserialize($serialized): void {}

    /**
     * [0 => the properties, 1 => the state integers]. PHP 8.1 and later,
     * where serialize($object) writes it; PHP 7.4 writes the C: form.
     */
    public function __serialize(): array {}

    /**
     * Restores what __serialize() returned; throws \ErrorException otherwise.
     * On every version, so that PHP 7.4 restores what PHP 8 writes.
     */
    public function __unserialize(array $data): void {}
}

/** The Mersenne Twister (MT19937) with an unbiased range by rejection. */
class MT19937 implements RNGInterface
{
    public function __construct(int $seed) {}

    /** One 32-bit draw shifted right by one: mt_rand() after mt_srand($seed). */
    public function next(): int {}

    /** (a << 31) | (b >> 1) of two draws a, b. */
    public function next64(): int {}

    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * A float in [0, 1) with 53 random bits, of two draws: what
     * Random\Randomizer::nextFloat() gives over a VESK\Engine of this
     * generator.
     */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance raw 32-bit draws would leave it
     * (next() takes one, next64() two), in logarithmic time. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** [0 => the properties, 1 => the state integers]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}

/**
 * The Mersenne Twister with PHP's legacy twist (MT_RAND_PHP) and its
 * floating-point range scaling: one draw per range() call.
 */
class MT19937PHP implements RNGInterface
{
    public function __construct(int $seed) {}

    public function next(): int {}

    public function next64(): int {}

    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * A float in [0, 1) with 53 random bits, of two draws: what
     * Random\Randomizer::nextFloat() gives over a VESK\Engine of this
     * generator.
     */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance raw 32-bit draws would leave it
     * (next() takes one, next64() two), in logarithmic time. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** [0 => the properties, 1 => the state integers]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}

/**
 * The Mersenne Twister with a modulo-biased range: spans below 2^32 - 1
 * take one draw and reduce it modulo the span's size.
 */
class MT19937MB implements RNGInterface
{
    public function __construct(int $seed) {}

    public function next(): int {}

    public function next64(): int {}

    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * A float in [0, 1) with 53 random bits, of two draws: what
     * Random\Randomizer::nextFloat() gives over a VESK\Engine of this
     * generator.
     */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance raw 32-bit draws would leave it
     * (next() takes one, next64() two), in logarithmic time. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** [0 => the properties, 1 => the state integers]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}

/**
 * xorshift128+ (shifts 23, 18, 5) seeded through SplitMix64. Its 32-bit
 * draw, used by range() below 2^32 values and by the shuffles, is the upper
 * half of one output: the low bits of xorshift128+ are its weakest.
 */
class XorShift128Plus implements RNGInterface, \Serializable
{
    public function __construct(int $seed) {}

    /** Bits 0 to 30 of one output. */
    public function next(): int {}

    /** One output shifted right by one. */
    public function next64(): int {}

    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /**
     * A float in [0, 1) with 53 random bits, of one output: what
     * Random\Randomizer::nextFloat() gives over a VESK\Engine of this
     * generator.
     */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance steps would leave it (next(),
     * next64() and each 32-bit draw take one), in logarithmic time. Throws
     * \ValueError for a negative $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    public function serialize(): string {}

    /** @param string $serialized */
    public function unserialize($serialized): void {}

    /**
     * [0 => the properties, 1 => the state integers]. PHP 8.1 and later,
     * where serialize($object) writes it; PHP 7.4 writes the C: form.
     */
    public function __serialize(): array {}

    /**
     * Restores what __serialize() returned; throws \ErrorException otherwise.
     * On every version, so that PHP 7.4 restores what PHP 8 writes.
     */
    public function __unserialize(array $data): void {}
}

#if VESK_RANDOM_ENGINE
/**
 * A Random\Engine over a vesk generator (PHP 8.2 and later). A
 * \Random\Randomizer over it draws from the generator itself, through its
 * range rule and raw draws, in C: getInt(), shuffleArray(), shuffleBytes()
 * and pickArrayKeys() give what range(), shuffle(), strShuffle() and
 * arrayRand() of the generator would give (pickArrayKeys() not for
 * GLibCRand, whose arrayRand() selects sequentially). Methods a subclass of a
 * generator overrides in PHP are not called.
 *
 * @strict-properties
 */
final class Engine implements \Random\Engine
{
    /** Holds $rng, an object of one of vesk's generator classes or of a subclass. */
    public function __construct(RNGInterface $rng) {}

    /**
     * One raw draw, little-endian: 4 bytes, the 32-bit draw (the MT
     * classes, PythonRandom, NumPyRandomState, nextInt() of JavaRandom,
     * int32() of SeedRandom); 8 bytes, the whole output (XorShift128Plus);
     * 3 bytes, bits 7 to 30 of the 31-bit draw (GLibCRand).
     */
    public function generate(): string {}

    /** [0 => the generator]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
#endif
