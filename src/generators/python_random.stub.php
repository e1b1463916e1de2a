<?php

/**
 * CPython's random.Random, with the methods of Python's random module under
 * Python's names and with Python's draws.
 */

namespace VESK;

/**
 * CPython's random.Random($seed): the Mersenne Twister seeded by
 * init_by_array, with Python's getrandbits() and randint(). shuffle() and
 * strShuffle() are random.shuffle() of the values and of the bytes.
 *
 * The methods named as Python's are Python's (3.11): a sequence is a PHP
 * array, read as its values in order (keys ignored). What Python refuses
 * throws \ValueError (its ValueError and IndexError) or \TypeError,
 * \DivisionByZeroError (ZeroDivisionError) or \ArithmeticError
 * (OverflowError), with Python's message; on PHP 7.4 it warns and returns
 * null. Python's order of checks decides what is drawn before it.
 */
class PythonRandom implements RNGInterface
{
    /**
     * An int seed is taken as Python takes it, by its absolute value
     * (PHP_INT_MIN as 2^63); a string is Python's bytes seed (version 2,
     * with its SHA-512 digest). Any other type throws \TypeError.
     */
    public function __construct(int|string $seed) {}

    /**
     * seed($a): seeds the object again as the constructor does, and drops
     * the kept Gaussian, as Python's seed() does. A seed of another type
     * throws \TypeError (on PHP 7.4 it warns), changing nothing.
     */
    public function seed(int|string $a): void {}

    /** getrandbits(31): one 32-bit draw shifted right by one. */
    public function next(): int {}

    /** getrandbits(63): two draws, the first the low 32 bits. */
    public function next64(): int {}

    /**
     * randint($min, $max): getrandbits(k) for the bit length k of the
     * number of values, drawn again until below it; a one-value range
     * draws too. Unlike randint(), warns on $max < $min.
     */
    public function range(int $min, int $max): int|false {}

    public function shuffle(array &$array): bool {}

    /**
     * PHP's array_rand() over range(); Python has none.
     *
     * @param array $arg
     * @param int $num
     * @return int|string|array|null
     */
    public function arrayRand($arg, $num = 1) {}

    public function strShuffle(string $string): string {}

    /** random(): a float in [0, 1) with 53 random bits, of two draws. */
    public function nextFloat(): float {}

    /**
     * Moves the generator to where $advance calls of getrandbits(32) would
     * leave it, in logarithmic time. Throws \ValueError for a negative
     * $advance, changing nothing.
     */
    public function jump(int $advance): void {}

    /** random(): two draws a, b: ((a >> 5) * 2^26 + (b >> 6)) / 2^53. */
    public function random(): float {}

    /**
     * getrandbits(k), 0 <= k <= 64: one draw up to 32 bits (none for 0),
     * two above; 64 bits may be a negative int.
     */
    public function getrandbits(int $k): int {}

    /** randbytes(n): getrandbits(8 n) as n little-endian bytes. */
    public function randbytes(int $n): string {}

    /**
     * randrange(start), randrange(start, stop[, step]): start + step *
     * randbelow(number of values).
     */
    public function randrange(int $start, ?int $stop = null, int $step = 1): int {}

    /** randint(a, b): randrange(a, b + 1). */
    public function randint(int $a, int $b): int {}

    /** choice(seq): seq[randbelow(len(seq))]. */
    public function choice(array $seq): mixed {}

    /**
     * choices(population, weights, cum_weights=, k=): floor(random() * n),
     * or the bisection of random() * total over the cumulative weights
     * (ints or floats), k times.
     */
    public function choices(array $population, ?array $weights = null, ?array $cum_weights = null, int $k = 1): array {}

    /**
     * sample(population, k, counts=): k distinct positions, from the pool of
     * those left or the set of those taken, as Python chooses.
     */
    public function sample(array $population, int $k, ?array $counts = null): array {}

    /** uniform(a, b): a + (b - a) * random(). */
    public function uniform(float $a, float $b): float {}

    /** triangular(low, high, mode): one random(). */
    public function triangular(float $low = 0.0, float $high = 1.0, ?float $mode = null): float {}

    /** normalvariate(mu, sigma): Kinderman and Monahan, two random() a try. */
    public function normalvariate(float $mu = 0.0, float $sigma = 1.0): float {}

    /**
     * gauss(mu, sigma): Box-Muller, two random() for two values, the second
     * kept for the next call (gauss_next).
     */
    public function gauss(float $mu = 0.0, float $sigma = 1.0): float {}

    /** lognormvariate(mu, sigma): exp(normalvariate(mu, sigma)). */
    public function lognormvariate(float $mu, float $sigma): float {}

    /** expovariate(lambd): -log(1.0 - random()) / lambd; 1.0 by default, as from Python 3.12. */
    public function expovariate(float $lambd = 1.0): float {}

    /** vonmisesvariate(mu, kappa). Throws \ValueError for a NaN kappa, for which Python never returns. */
    public function vonmisesvariate(float $mu, float $kappa): float {}

    /**
     * gammavariate(alpha, beta). Throws \ValueError for an alpha for which
     * Python never returns: NaN, or 2 alpha - 1 past the largest float.
     */
    public function gammavariate(float $alpha, float $beta): float {}

    /** betavariate(alpha, beta): of gammavariate(alpha, 1.0), then gammavariate(beta, 1.0). */
    public function betavariate(float $alpha, float $beta): float {}

    /** paretovariate(alpha): (1.0 - random()) ** (-1.0 / alpha). */
    public function paretovariate(float $alpha): float {}

    /** weibullvariate(alpha, beta): alpha * (-log(1.0 - random())) ** (1.0 / beta). */
    public function weibullvariate(float $alpha, float $beta): float {}

    /**
     * getstate(): [3, [624 words, index], gauss_next], as
     * json.loads(json.dumps(random.getstate())) gives it.
     */
    public function getstate(): array {}

    /**
     * setstate(state) of getstate()'s form (version 3, or 2 with its words
     * taken modulo 2^32). Checks every field and changes nothing on error.
     */
    public function setstate(array $state): void {}

    /** [0 => the properties, 1 => the state integers]. */
    public function __serialize(): array {}

    /** Restores what __serialize() returned; throws \ErrorException otherwise. */
    public function __unserialize(array $data): void {}
}
