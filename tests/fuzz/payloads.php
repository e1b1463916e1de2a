<?php
/*
 * Fuzzer of vesk's state restoring. Mutates valid payloads of GLibCRand and
 * XorShift128Plus and __serialize() arrays of every class, feeds them to
 * ->unserialize(), ->__unserialize() and the engine's unserialize() (C: and
 * O: envelopes), and checks every case against a model of the rules:
 *
 * - a restored object holds the state the input gives, its properties, and
 *   serializes to something that restores to an object drawing the same;
 * - a refused input throws ErrorException, code 0, "Error at offset P of N
 *   bytes" (payloads; P as the model finds it where the model can tell) or
 *   "Invalid serialization data for <class> object" (arrays), and leaves a
 *   live object's state and properties as they were;
 * - nothing raises an engine notice, warning or deprecation.
 *
 * Where the engine has Random\Engine (PHP 8.2 and later) it also mutates
 * serialized Random\Randomizer objects over VESK\Engine, the engine alone and
 * the pair [generator, Randomizer], and __unserialize() data of a live
 * VESK\Engine: every payload restores objects that draw as a clone of their
 * generator would, or is refused (the engine's own unserialize() notice, or
 * an exception), and a live engine keeps drawing as before when refused.
 *
 * Usage:
 *   php -n -d extension=/path/to/vesk.so tests/fuzz/payloads.php SEED COUNT [-v]
 * Runs every truncation of two payloads, then COUNT random cases; prints a
 * summary and, per kind of failure, the count and the shortest reproducer
 * (all of them with -v). Exits 1 when a case fails.
 */

/* Nesting deeper than the engine's default unserialize_max_depth (4096). */
const FZ_DEEP_NESTING = 4100;
const FZ_PAYLOAD_CLASSES = ['VESK\GLibCRand', 'VESK\XorShift128Plus'];
const FZ_ALL_CLASSES = [
    'VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus',
    'VESK\JavaRandom', 'VESK\SeedRandom', 'VESK\DotNetRandom', 'VESK\LuaRandom',
];

/* Values put where a state integer belongs. */
const FZ_SPECIAL_TOKENS = [
    'i:0;', 'i:-1;', 'i:1;', 'i:343;', 'i:344;', 'i:623;', 'i:624;', 'i:625;', 'i:4294967295;', 'i:4294967296;',
    'i:-2147483649;', 'i:9223372036854775807;', 'i:-9223372036854775808;', 'i:99999999999999999999;',
    'i:-99999999999999999999;', 'i:9223372036854775808;', 'i:+5;', 'i:007;', 'i:-0;', 'i:;', 'i:1', 'i:x;',
    'd:1.5;', 'd:1;', 'd:NAN;', 'd:INF;', 'd:-0;', 's:1:"5";', 's:0:"";', 'b:1;', 'b:0;', 'N;', 'a:0:{}',
    'a:1:{i:0;i:1;}', 'O:8:"stdClass":0:{}', 'R:1;', 'r:1;', 'R:2;', 'r:2;', 'R:0;', 'R:346;', 'r:999;',
    'C:20:"VESK\XorShift128Plus":0:{}', 'm:', 'r:', '}', ';', '',
    'i:255;', 'i:256;', 'i:281474976710655;', 'i:281474976710656;',
];

function fz_chance(int $perMille): bool
{
    return mt_rand(1, 1000) <= $perMille;
}

function fz_pick(array $a)
{
    return $a[array_keys($a)[mt_rand(0, count($a) - 1)]];
}

function fz_int64(): int
{
    return (mt_rand(0, 0xFFFF) << 48) | (mt_rand(0, 0xFFFF) << 32) | (mt_rand(0, 0xFFFF) << 16) | mt_rand(0, 0xFFFF);
}

function fz_bytes(int $max): string
{
    $alphabet = "abcxyz019;:{}\"\\\0\n\xff iasdObNRrCm-+.";
    $s = '';
    for ($i = mt_rand(0, $max); $i > 0; $i--) {
        $s .= $alphabet[mt_rand(0, strlen($alphabet) - 1)];
    }
    return $s;
}

/* A random property value; arrays and objects nest up to $depth. */
function fz_value(int $depth)
{
    switch (mt_rand(0, $depth > 0 ? 8 : 5)) {
        case 0: return fz_int64();
        case 1: return mt_rand(-3, 3) / 2;
        case 2: return fz_bytes(12);
        case 3: return (bool) mt_rand(0, 1);
        case 4: return null;
        case 5: return mt_rand(-1000, 1000);
        case 6:
        case 7:
            $a = [];
            for ($i = mt_rand(0, 3); $i > 0; $i--) {
                $a[fz_chance(500) ? mt_rand(-2, 5) : fz_bytes(4)] = fz_value($depth - 1);
            }
            return $a;
        default:
            $o = new stdClass();
            for ($i = mt_rand(0, 2); $i > 0; $i--) {
                $o->{'p' . mt_rand(0, 9)} = fz_value($depth - 1);
            }
            return $o;
    }
}

/* Sets random dynamic properties on $g: plain values, an object held twice
 * and two properties referring to one value. */
function fz_decorate(object $g): void
{
    for ($i = mt_rand(0, 3); $i > 0; $i--) {
        $g->{fz_pick(['tag', 'a', 'list', 'n', 'x y', 'v'])} = fz_value(2);
    }
    if (fz_chance(200)) {
        $g->first = $g->second = new stdClass();
    }
    if (fz_chance(200)) {
        $g->ref1 = [1, 'x'];
        $g->ref2 = &$g->ref1;
    }
}

/* A seeded object advanced by some draws, with random properties. */
function fz_object(string $class): object
{
    $g = new $class($class === 'VESK\DotNetRandom' ? fz_int64() >> 32 : fz_int64());
    for ($i = mt_rand(0, 1300); $i > 0; $i--) {
        $g->next();
    }
    fz_decorate($g);
    return $g;
}

function fz_state_count(string $class): int
{
    return ['VESK\GLibCRand' => 345, 'VESK\XorShift128Plus' => 2, 'VESK\JavaRandom' => 1, 'VESK\SeedRandom' => 258,
        'VESK\DotNetRandom' => 58, 'VESK\LuaRandom' => 4][$class] ?? 625;
}

function fz_accepts(string $class, int $i, int $v): bool
{
    if ($class === 'VESK\GLibCRand') {
        return $i !== 0 || ($v >= 0 && $v <= 343);
    }
    if ($class === 'VESK\XorShift128Plus' || $class === 'VESK\LuaRandom') {
        return true;
    }
    if ($class === 'VESK\DotNetRandom') {
        return $i < 2 ? $v >= 0 && $v <= 55 : ($i === 2 ? $v === 0 : $v >= -2 ** 31 && $v < 2 ** 31);
    }
    if ($class === 'VESK\JavaRandom') {
        return $v >= 0 && $v < 2 ** 48;
    }
    if ($class === 'VESK\SeedRandom') {
        return $v >= 0 && $v <= 255;
    }
    return $v >= 0 && $v <= ($i < 624 ? 0xFFFFFFFF : 624);
}

/* Whether accepted integers, whole, are a state the generator reaches and
 * that draws more than one value: the recurrence reads some set bit of it;
 * SeedRandom's 256 bytes after the indices are a permutation; DotNetRandom's
 * indices are 0 and 21 or 21 apart in the cycle 1 ... 55. */
function fz_reachable(string $class, array $ints): bool
{
    if ($class === 'VESK\GLibCRand') {
        for ($j = 1; $j <= 31; $j++) {
            if ((($ints[1 + ($ints[0] - $j + 344) % 344]) & 0xFFFFFFFF) !== 0) {
                return true;
            }
        }
        return false;
    }
    if ($class === 'VESK\XorShift128Plus') {
        return ($ints[0] | $ints[1]) !== 0;
    }
    if ($class === 'VESK\LuaRandom') {
        return ($ints[0] | $ints[1] | $ints[2] | $ints[3]) !== 0;
    }
    if ($class === 'VESK\DotNetRandom') {
        [$inext, $inextp] = $ints;
        $indices = $inext === 0 ? $inextp === 21 : $inextp === ($inext + 20) % 55 + 1;
        return $indices && array_filter(array_slice($ints, 3)) !== [];
    }
    if ($class === 'VESK\JavaRandom') {
        return true;
    }
    if ($class === 'VESK\SeedRandom') {
        $bytes = array_slice($ints, 2);
        sort($bytes);
        return $bytes === range(0, 255);
    }
    $read = $ints[0] & ($class === 'VESK\MT19937PHP' ? 0x80000001 : 0x80000000);
    return $read !== 0 || max(array_slice($ints, 1, 623)) !== 0;
}

/* The state an accepted integer list leaves: GLibCRand keeps the ring
 * words' low 32 bits, sign-extended. */
function fz_normalize(string $class, array $ints): array
{
    if ($class === 'VESK\GLibCRand') {
        foreach ($ints as $i => $v) {
            if ($i > 0) {
                $v &= 0xFFFFFFFF;
                $ints[$i] = $v >= 0x80000000 ? $v - 0x100000000 : $v;
            }
        }
    }
    return $ints;
}

/* The state integers of an object, as it writes them. */
function fz_state(object $g): array
{
    if (method_exists($g, '__serialize')) {
        return $g->__serialize()[1];
    }
    if (!preg_match('/^r:((?:i:-?\d+;)+)m:/', $g->serialize(), $m)) {
        return ['unreadable payload'];
    }
    preg_match_all('/i:(-?\d+);/', $m[1], $v);
    return array_map('intval', $v[1]);
}

/* A few results of every drawing method. */
function fz_draws(object $g): array
{
    $a = range(1, 8);
    $g->shuffle($a);
    $out = [$g->next(), $g->next64(), $g->range(0, 9), $g->range(PHP_INT_MIN, PHP_INT_MAX), $a,
        $g->strShuffle('abcdefgh'), $g->arrayRand(range(0, 9), 3), $g->arrayRand(['a' => 1, 'b' => 2])];
    for ($i = 0; $i < 40; $i++) {
        $out[] = $g->next();
    }
    return $out;
}

/* Properties as a comparable string; safe for recursive values. */
function fz_props(object $g): string
{
    return serialize(get_object_vars($g));
}

/* ---- calling with errors recorded ---------------------------------------- */

/* Runs $call; returns [result, exception or null, engine errors]. */
function fz_call(callable $call): array
{
    $errors = [];
    set_error_handler(function (int $no, string $msg) use (&$errors) {
        if (!(error_reporting() & $no)) {
            return true; // silenced, as with @
        }
        $errors[] = "$no: $msg";
        return true;
    });
    $result = $exception = null;
    try {
        $result = $call();
    } catch (Throwable $e) {
        $exception = $e;
    } finally {
        restore_error_handler();
    }
    return [$result, $exception, $errors];
}

/* How the engine's unserialize() reads the first value of $s on its own:
 * ['ok', value, bytes read], ['fail', offset] or ['fail', null] (an
 * exception, offset unknown). Errors it raises are not the extension's. */
function fz_engine_read(string $s): array
{
    if ($s === '') {
        return ['fail', 0];
    }
    $read = function (string $s) {
        [$value, $e, $errors] = fz_call(function () use ($s) {
            return unserialize($s);
        });
        if ($e) {
            return ['fail', null];
        }
        foreach ($errors as $error) {
            if (preg_match('/Error at offset (\d+) of \d+ bytes/', $error, $m)) {
                return ['fail', (int) $m[1]];
            }
        }
        return ['ok', $value];
    };
    $first = $read($s);
    if ($first[0] === 'fail') {
        return $first;
    }
    // A value is complete only at its last byte: the shortest readable prefix.
    $lo = 1;
    $hi = strlen($s);
    while ($lo < $hi) {
        $mid = intdiv($lo + $hi, 2);
        if ($read(substr($s, 0, $mid))[0] === 'ok') {
            $hi = $mid;
        } else {
            $lo = $mid + 1;
        }
    }
    return ['ok', $first[1], $lo];
}

/* ---- the model of a payload ------------------------------------------------ */

/*
 * What unserialize($s) must do on an object of $class:
 *   ['ok', state, members|null]      restore (members null: not predicted);
 *   ['fail', offset|null]            refuse (offset null: not predicted);
 *   ['either', state|null]           the rules allow both.
 */
function fz_model_payload(string $class, string $s): array
{
    $n = strlen($s);
    if ($n === 0 || $s[0] !== 'r') {
        return ['fail', 0];
    }
    if ($n < 2 || $s[1] !== ':') {
        return ['fail', 1];
    }
    $p = 2;
    $ints = [];
    $either = false;
    for ($i = 0; $i < fz_state_count($class); $i++) {
        if (preg_match('/\Gi:([+-]?)([0-9]+);/', $s, $m, 0, $p)) {
            $p += strlen($m[0]);
            $digits = ltrim($m[2], '0');
            $limit = $m[1] === '-' ? '9223372036854775808' : '9223372036854775807';
            if (strlen($digits) > 19 || (strlen($digits) === 19 && strcmp($digits, $limit) > 0)) {
                // Beyond 64 bits: refusing there or taking the engine's clamped value are both allowed.
                $either = $either ?: $p;
                $v = $m[1] === '-' ? PHP_INT_MIN : PHP_INT_MAX;
            } else {
                $v = (int) ($m[1] . $m[2]);
            }
            if (!fz_accepts($class, $i, $v)) {
                return ['fail', $either ? null : $p];
            }
            $ints[] = $v;
            continue;
        }
        if ($either) {
            return ['fail', null];
        }
        if (preg_match('/[Rr]:/', $s, $m, 0, $p)) {
            // A back reference counts the state integers: not read on its own.
            return ['fail', null];
        }
        $read = fz_engine_read(substr($s, $p));
        if ($read[0] === 'fail') {
            return ['fail', $read[1] === null ? null : $p + $read[1]];
        }
        return ['fail', is_int($read[1]) ? null : $p + $read[2]];
    }
    $ints = fz_normalize($class, $ints);
    if ($p >= $n || $s[$p] !== 'm') {
        return $either ? ['fail', null] : ['fail', $p];
    }
    if ($p + 1 >= $n || $s[$p + 1] !== ':') {
        return $either ? ['fail', null] : ['fail', $p + 1];
    }
    $p += 2;
    $rest = substr($s, $p);
    if ($either || preg_match('/[Rr]:/', $rest)) {
        return ['either', $either ? null : $ints, null];
    }
    $read = fz_engine_read($rest);
    if ($read[0] === 'fail') {
        return ['fail', $read[1] === null ? null : $p + $read[1]];
    }
    // Nothing may follow the members.
    if (!is_array($read[1]) || $p + $read[2] < $n || !fz_names_ok($read[1]) || !fz_reachable($class, $ints)) {
        return ['fail', $p + $read[2]];
    }
    return ['ok', $ints, $read[1]];
}

/* Member names that start with a zero byte are mangled: "\0", a class name
 * or "*", "\0", a property name, each part at least one byte long. */
function fz_names_ok(array $members): bool
{
    foreach (array_keys($members) as $k) {
        if (is_string($k) && $k !== '' && $k[0] === "\0"
            && (strlen($k) < 3 || $k[1] === "\0" || strpos(substr($k, 2, -1), "\0") === false)) {
            return false;
        }
    }
    return true;
}

/* ---- the model of __unserialize() data ---------------------------------------- */

/* ['ok', state] | ['fail'] | ['either', state|null]; $loose marks data with
 * PHP references or keys out of order, which the rules leave open. */
function fz_model_array(string $class, array $d, bool $loose): array
{
    $n = fz_state_count($class);
    $shape = count($d) === 2 && array_key_exists(0, $d) && array_key_exists(1, $d) && is_array($d[0])
        && fz_names_ok($d[0]) && is_array($d[1]) && count($d[1]) === $n;
    $ints = [];
    for ($i = 0; $shape && $i < $n; $i++) {
        $shape = array_key_exists($i, $d[1]) && is_int($d[1][$i]) && fz_accepts($class, $i, $d[1][$i]);
        if ($shape) {
            $ints[] = $d[1][$i];
        }
    }
    $ints = $shape ? fz_normalize($class, $ints) : null;
    $shape = $shape && fz_reachable($class, $ints);
    if ($loose) {
        return ['either', $ints];
    }
    return $shape ? ['ok', $ints] : ['fail'];
}

/* ---- mutations ------------------------------------------------------------------- */

/* A member array as the payload writes it, or something else in its place. */
function fz_members(int $stateCount): string
{
    switch (mt_rand(0, 12)) {
        case 0:
        case 1:
            $g = new stdClass();
            fz_decorate($g);
            return serialize(get_object_vars($g));
        case 2: // a back reference in place of one value
            $a = serialize(['a' => 1, 'b' => [2, 3], 'c' => new stdClass()]);
            $ref = fz_pick(['R', 'r']) . ':' . fz_pick([0, 1, 2, $stateCount, $stateCount + 1, $stateCount + 2,
                $stateCount + 3, $stateCount + 5, $stateCount + 9, mt_rand(0, 400), PHP_INT_MAX]) . ';';
            return preg_replace('/(i:\d+;|a:\d+:\{[^}]*\}|O:8:"stdClass":0:\{\})/', $ref, $a, 1);
        case 3: // nested arrays
            $d = fz_chance(30) ? FZ_DEEP_NESTING : mt_rand(1, 64);
            return str_repeat('a:1:{i:0;', $d) . 'i:1;' . str_repeat('}', $d);
        case 4:
        case 12: // a generator inside the members
            return 'a:1:{s:1:"g";' . fz_nested_generator($stateCount) . '}';
        case 5:
            return fz_pick(['i:5;', 's:3:"abc";', 'O:8:"stdClass":0:{}', 'N;', 'b:1;', 'd:0.5;', 'a:0:{}']);
        case 6:
            return fz_pick(['a:2:{i:0;i:1;}', 'a:0:{i:0;i:1;}', 'a:-1:{}', 'a:99999999999:{}', 'a:1:{}',
                'a:1:{i:0;}', 'a:1:{N;i:1;}', 'a:1:{d:1.5;i:1;}', 'a:1:{a:0:{}i:1;}', 'a:1:{i:0;i:1;',
                'a:1:{s:1:"x";i:1;}}']);
        case 7: // property names the engine mangles, or empty
            return 'a:3:{s:6:"' . "\0A\0bcd" . '";i:1;s:4:"' . "\0*\0p" . '";i:2;s:0:"";i:3;}';
        case 8: // an object of a class that does not exist
            return 'a:1:{s:1:"o";O:7:"Missing":1:{s:1:"x";i:1;}}';
        case 9: // one object and one array, each twice
            return 'a:4:{s:1:"a";O:8:"stdClass":0:{}s:1:"b";r:' . ($stateCount + 2) . ';s:1:"c";a:1:{i:0;i:1;}'
                . 's:1:"d";R:' . ($stateCount + 4) . ';}';
        default:
            return fz_bytes(20);
    }
}

/* A generator in an engine envelope, its data valid or not. */
function fz_nested_generator(int $stateCount): string
{
    if (fz_chance(500)) {
        $payload = fz_chance(500) ? 'r:i:1;i:2;m:a:0:{}' : fz_pick(['r', '', 'r:i:1;i:2;m:i:0;', 'x']);
        return 'C:20:"VESK\XorShift128Plus":' . strlen($payload) . ':{' . $payload . '}';
    }
    $class = PHP_VERSION_ID >= 80100 ? fz_pick(FZ_ALL_CLASSES) : fz_pick(['VESK\MT19937', 'VESK\MT19937MB']);
    $d = (new $class(mt_rand()))->__serialize();
    if (fz_chance(500)) {
        $d = fz_pick([[], [$d[0]], [$d[0], array_slice($d[1], 1)], [$d[0], $d[1], 1]]);
    }
    return 'O:' . strlen($class) . ':"' . $class . '":' . substr(serialize($d), 2);
}

/* Splits a payload into its state tokens and its member part. */
function fz_split(string $payload): array
{
    preg_match('/^r:((?:i:-?\d+;)+)m:(.*)$/s', $payload, $m);
    preg_match_all('/i:-?\d+;/', $m[1], $t);
    return [$t[0], $m[2]];
}

/* One change of kind 0 ... 5 to the bytes of $s; $other is another valid
 * serialized value. */
function fz_mutate_bytes(string $s, string $other, int $kind): string
{
    $n = strlen($s);
    switch ($kind) {
        case 0: // bit flips
            for ($i = mt_rand(1, 3); $i > 0 && $n > 0; $i--) {
                $at = mt_rand(0, $n - 1);
                $s[$at] = chr(ord($s[$at]) ^ (1 << mt_rand(0, 7)));
            }
            return $s;
        case 1: // a byte replaced
            if ($n > 0) {
                $s[mt_rand(0, $n - 1)] = fz_bytes(1) ?: 'x';
            }
            return $s;
        case 2:
            return substr($s, 0, mt_rand(0, $n));
        case 3: // a piece of another payload spliced in
            $from = mt_rand(0, strlen($other));
            return substr_replace($s, substr($other, $from, mt_rand(0, 40)), mt_rand(0, $n), mt_rand(0, 10));
        case 4:
            return $s . fz_pick(['', 'x', '}', 'm:a:0:{}', 'i:1;', "\0", fz_bytes(10)]);
        default:
            return substr_replace($s, fz_bytes(6), mt_rand(0, $n), 0);
    }
}

/* One random change to a payload; $other is another valid payload. */
function fz_mutate_payload(string $s, string $other, int $stateCount): string
{
    $kind = mt_rand(0, 11);
    if ($kind <= 5) {
        return fz_mutate_bytes($s, $other, $kind);
    }
    if (!preg_match('/^r:(?:i:-?\d+;)+m:/', $s)) {
        return $s . 'x';
    }
    [$tokens, $members] = fz_split($s);
    $k = mt_rand(0, count($tokens) - 1);
    switch (mt_rand(0, 7)) {
        case 0: // a field duplicated
            array_splice($tokens, $k, 0, [$tokens[$k]]);
            break;
        case 1: // a field dropped
            array_splice($tokens, $k, 1);
            break;
        case 2: // two fields swapped
            $j = mt_rand(0, count($tokens) - 1);
            [$tokens[$k], $tokens[$j]] = [$tokens[$j], $tokens[$k]];
            break;
        case 3:
        case 4: // a field replaced by an edge value or another type
            $tokens[$k] = fz_chance(300) ? 'i:' . fz_int64() . ';' : fz_pick(FZ_SPECIAL_TOKENS);
            break;
        case 5:
        case 6:
            $members = fz_members($stateCount);
            break;
        default: // the member marker doubled or dropped
            return 'r:' . implode('', $tokens) . fz_pick(['m:m:', '', 'm', ':', 'M:']) . $members;
    }
    return 'r:' . implode('', $tokens) . 'm:' . $members;
}

/* A changed __serialize() array; sets $loose when the change leaves the
 * outcome open (PHP references, keys out of order). */
function fz_mutate_array(array $d, bool &$loose): array
{
    $d += [null, []];
    $n = count($d[1]);
    $values = [-1, 0, 1, 343, 344, 623, 624, 625, 0xFFFFFFFF, 0x100000000, PHP_INT_MIN, PHP_INT_MAX, 1.0, '1', '',
        true, false, null, [], [1], new stdClass()];
    switch (mt_rand(0, 15)) {
        case 0:
            return fz_pick([[], [$d[0]], [$d[1]], [$d[0], $d[1], 0], [1 => $d[0], 2 => $d[1]],
                ['a' => $d[0], 'b' => $d[1]], [$d[1], $d[0]]]);
        case 1:
            $d[0] = fz_pick([null, 1, 'x', 1.5, new stdClass(), true]);
            return $d;
        case 2:
            $d[1] = fz_pick([null, 1, serialize($d[1]), new ArrayObject($d[1]), true]);
            return $d;
        case 3:
            $d[1] = array_slice($d[1], 0, mt_rand(0, $n - 1));
            return $d;
        case 4:
            for ($i = mt_rand(1, 3); $i > 0; $i--) {
                $d[1][] = fz_pick($values);
            }
            return $d;
        case 5: // one key missing, another in its place
            unset($d[1][mt_rand(0, $n - 1)]);
            $d[1][fz_pick([$n, $n + 1, -1, 'x'])] = 0;
            return $d;
        case 6:
        case 7:
        case 8:
            for ($i = mt_rand(1, 3); $i > 0; $i--) {
                $d[1][fz_pick([0, 1, $n - 1, mt_rand(0, $n - 1)])] = fz_chance(300) ? fz_int64() : fz_pick($values);
            }
            return $d;
        case 9: // properties of every kind
            $g = new stdClass();
            fz_decorate($g);
            $d[0] = get_object_vars($g) + ['nested' => fz_value(3)];
            return $d;
        case 10: // a reference to one state integer, or to the lists
            $loose = true;
            $k = mt_rand(0, $n - 1);
            $v = $d[1][$k] ?? 0;
            $d[1][$k] = &$v;
            if (fz_chance(300)) {
                $state = $d[1];
                $d[1] = &$state;
            }
            return $d;
        case 11: // the same entries in another order
            $loose = true;
            if (fz_chance(500)) {
                return [1 => $d[1], 0 => $d[0]];
            }
            $keys = array_keys($d[1]);
            $j = mt_rand(0, $n - 1);
            [$keys[0], $keys[$j]] = [$keys[$j], $keys[0]];
            $d[1] = array_replace(array_flip($keys), $d[1]);
            return $d;
        case 12: // string keys that PHP keeps as strings
            $d[1] = array_combine(array_map(function ($k) {
                return " $k";
            }, array_keys($d[1])), $d[1]);
            return $d;
        case 13:
            $d[2] = 0;
            unset($d[fz_pick([0, 1])]);
            return $d;
        case 14: // valid: other words in range
            foreach ([0, $n - 1, mt_rand(0, $n - 1)] as $k) {
                $d[1][$k] = mt_rand(0, $k === $n - 1 ? min(344, $n - 1) : 343);
            }
            return $d;
        default:
            return $d;
    }
}

/* ---- checking one case -------------------------------------------------------- */

final class FzRun
{
    public $restored = 0;
    public $refused = 0;
    public $cases = 0;
    public $offsets = 0;
    /** Cases of Randomizers over VESK\Engine and of its __unserialize(). */
    public $randomizers = 0;
    /** @var array<string, string[]> kind of failure => reproducers */
    public $failures = [];

    public function fail(string $kind, string $class, string $how, $input): void
    {
        $this->failures[$kind][] = "$class $how " . (is_string($input) ? var_export($input, true)
            : 'unserialize(' . var_export(serialize($input), true) . ')');
    }
}

/* Checks that restored $g holds $state and, when given, $members over the
 * properties $before, and that its own serialization restores alike. */
function fz_check_restored(FzRun $run, object $g, string $class, ?array $state, ?array $members, array $before,
    string $how, $input): void
{
    $run->restored++;
    if (get_class($g) !== $class) {
        $run->fail('restored object of another class', $class, $how, $input);
        return;
    }
    if ($state !== null && fz_state($g) !== $state) {
        $run->fail('restored state differs from the input', $class, $how, $input);
    }
    if ($members !== null) {
        $expected = $before;
        foreach ($members as $k => $v) {
            $expected[$k] = $v;
        }
        // Top-level references dropped on both sides; mangled and empty names left out.
        $public = function (array $a) {
            $out = [];
            foreach ($a as $k => $v) {
                if (is_int($k) || ($k !== '' && $k[0] !== "\0")) {
                    $out[$k] = $v;
                }
            }
            return serialize($out);
        };
        if ($public(get_object_vars($g)) !== $public($expected)) {
            $run->fail('restored properties differ from the input', $class, $how, $input);
        }
    }
    [$copies, $e, $errors] = fz_call(function () use ($g, $class) {
        $copy = new $class(1);
        if (method_exists($g, '__serialize')) {
            $copy->__unserialize($g->__serialize());
        } else {
            $copy->unserialize($g->serialize());
        }
        return [$copy, unserialize(serialize($g))];
    });
    if ($e || $errors) {
        $run->fail('re-serialized object does not restore' . ($e ? ': ' . $e->getMessage() : ''), $class, $how,
            $input);
        return;
    }
    // Draws compared with the warnings they raise (arrayRand() warns where a state draws few values).
    $draws = function (object $g) {
        [$out, , $errors] = fz_call(function () use ($g) {
            return fz_draws($g);
        });
        return [$out, $errors];
    };
    [$copy, $engineCopy] = $copies;
    if (fz_state($copy) !== fz_state($g) || fz_props($copy) !== fz_props($g)
        || fz_state($engineCopy) !== fz_state($g)) {
        $run->fail('re-serialized object restores another state or properties', $class, $how, $input);
    }
    $expected = $draws(clone $g);
    if ($draws($copy) !== $expected || $draws($engineCopy) !== $expected) {
        $run->fail('re-serialized object draws differently', $class, $how, $input);
    }
}

/* Checks a refusal: the exception and, for a live object, no change. */
function fz_check_refused(FzRun $run, Throwable $e, string $message, ?object $g, ?object $clone, ?string $props,
    string $class, string $how, $input): void
{
    $run->refused++;
    if (get_class($e) !== 'ErrorException' || $e->getCode() !== 0 || !preg_match($message, $e->getMessage())) {
        $run->fail('wrong exception: ' . get_class($e) . ' ' . preg_replace('/\d+ of \d+/', 'N of N', $e->getMessage()), $class,
            $how, $input);
    }
    if ($g && fz_state($g) !== fz_state($clone)) {
        $run->fail('state changed by a refused input', $class, $how, $input);
    }
    if ($g && fz_props($g) !== $props) {
        $run->fail('properties changed by a refused input', $class, $how, $input);
    }
}

function fz_errors(FzRun $run, array $errors, string $class, string $how, $input): void
{
    foreach (array_unique(array_map(function ($e) {
        return preg_replace('/\d{4,}/', 'N', $e);
    }, $errors)) as $error) {
        $run->fail("engine error $error", $class, $how, $input);
    }
}

/* tests/fuzz/seeds.php keeps every case's input as a seed of the
 * coverage-guided unserialize target: the string for unserialize(), or a
 * payload after the byte 1 (GLibCRand) or 2 (XorShift128Plus). */
$fz_dump = null;

function fz_dump(string $input): void
{
    global $fz_dump;
    if ($fz_dump) {
        $fz_dump($input);
    }
}

/* One payload fed to ->unserialize() of a live object, or in a C: envelope. */
function fz_payload_case(FzRun $run, string $class, string $payload, bool $envelope): void
{
    if (fz_reaches_engine_leak($payload)) {
        return;
    }
    $run->cases++;
    fz_dump(($class === 'VESK\GLibCRand' ? "\x01" : "\x02") . $payload);
    $model = fz_model_payload($class, $payload);
    $how = $envelope ? 'C: envelope of' : '->unserialize()';
    $g = $envelope ? null : fz_object($class);
    $clone = $g ? clone $g : null;
    $props = $g ? fz_props($g) : null;
    $before = $g ? get_object_vars($g) : [];
    [$result, $e, $errors] = fz_call(function () use ($g, $class, $payload) {
        if ($g) {
            return $g->unserialize($payload);
        }
        return unserialize('C:' . strlen($class) . ':"' . $class . '":' . strlen($payload) . ':{' . $payload . '}');
    });
    fz_errors($run, $errors, $class, $how, $payload);
    if ($e) {
        if ($model[0] === 'ok') {
            $run->fail('refused a valid payload', $class, $how, $payload);
        }
        $offset = $model[0] === 'fail' && $model[1] !== null ? $model[1] : '\d+';
        $run->offsets += $offset === '\d+' ? 0 : 1;
        $message = 'Error at offset ' . $offset . ' of ' . strlen($payload) . ' bytes';
        if ($envelope && preg_match('/O:\d+:"VESK\\\\/', $payload)) {
            // In an envelope the engine runs a nested generator's delayed
            // __unserialize() when the outer unserialize() ends, after this
            // payload's reader: that generator's own refusal comes out.
            $message .= '|Invalid serialization data for VESK\\\\\w+ object';
        }
        $message = '/^(?:' . $message . ')$/';
        if ($offset === '\d+' && preg_match('/^Error at offset (\d+) of/', $e->getMessage(), $m)
            && (int) $m[1] > strlen($payload)) {
            $run->fail('offset beyond the payload', $class, $how, $payload);
        }
        fz_check_refused($run, $e, $message, $g, $clone, $props, $class, $how, $payload);
        return;
    }
    if ($model[0] === 'fail') {
        $run->fail('accepted an invalid payload', $class, $how, $payload);
        return;
    }
    $restored = $g ?: $result;
    if (!is_object($restored)) {
        $run->fail('engine did not restore the object', $class, $how, $payload);
        return;
    }
    fz_check_restored($run, $restored, $class, $model[1], $model[0] === 'ok' ? $model[2] : null, $before, $how,
        $payload);
}

/* One array fed to ->__unserialize() of a live object, or in an O: envelope. */
function fz_array_case(FzRun $run, string $class, array $data, bool $loose, bool $envelope): void
{
    $run->cases++;
    $model = fz_model_array($class, $data, $loose);
    $how = $envelope ? 'O: envelope of' : '->__unserialize()';
    $g = $envelope ? null : fz_object($class);
    $clone = $g ? clone $g : null;
    $props = $g ? fz_props($g) : null;
    $before = $g ? get_object_vars($g) : [];
    $input = $envelope ? 'O:' . strlen($class) . ':"' . $class . '":' . substr(serialize($data), 2) : $data;
    fz_dump('O:' . strlen($class) . ':"' . $class . '":' . substr(serialize($data), 2));
    [$result, $e, $errors] = fz_call(function () use ($g, $data, $input) {
        return $g ? $g->__unserialize($data) : unserialize($input);
    });
    fz_errors($run, $errors, $class, $how, $input);
    if ($e) {
        if ($model[0] === 'ok') {
            $run->fail('refused valid data', $class, $how, $input);
        }
        $message = '/^Invalid serialization data for ' . preg_quote($class, '/') . ' object$/';
        fz_check_refused($run, $e, $message, $g, $clone, $props, $class, $how, $input);
        return;
    }
    if ($model[0] === 'fail') {
        $run->fail('accepted invalid data', $class, $how, $input);
        return;
    }
    $restored = $g ?: $result;
    if (!is_object($restored)) {
        $run->fail('engine did not restore the object', $class, $how, $input);
        return;
    }
    $members = $model[0] === 'ok' && !$envelope ? $data[0] : null;
    fz_check_restored($run, $restored, $class, $model[1], $members, $before, $how, $input);
}

/* ---- Randomizers over VESK\Engine ---------------------------------------------- */

/* What may stand where a VESK\Engine's generator belongs. */
function fz_engine_member(): string
{
    switch (mt_rand(0, 9)) {
        case 0:
            return 'O:8:"stdClass":0:{}';
        case 1:
            return 'O:11:"VESK\Engine":0:{}';
        case 2:
            return fz_pick(['r:1;', 'r:2;', 'r:3;', 'R:2;', 'r:99;', 'N;', 'i:1;', 'a:0:{}']);
        case 3:
            return serialize(new Random\Engine\Mt19937(5));
        case 4:
            return substr(serialize(fz_object(fz_pick(FZ_ALL_CLASSES))), 0, mt_rand(0, 60));
        default:
            return fz_nested_generator(0);
    }
}

/* A serialized Randomizer over VESK\Engine, the engine alone or the pair
 * [generator, Randomizer], changed once or more. */
function fz_randomizer_payload(): string
{
    $g = fz_object(fz_pick(FZ_ALL_CLASSES));
    $r = new Random\Randomizer(new VESK\Engine($g));
    $r->getInt(0, mt_rand(1, 1000));
    $value = fz_pick([$r, $r, $r->engine, [$g, $r]]);
    $s = serialize($value);
    $other = serialize(fz_pick([$r, $g, [1, 2], new Random\Randomizer(new Random\Engine\Mt19937(1))]));
    for ($m = fz_chance(50) ? 0 : (fz_chance(700) ? 1 : mt_rand(2, 4)); $m > 0; $m--) {
        $kind = mt_rand(0, 8);
        if ($kind <= 5) {
            $s = fz_mutate_bytes($s, $other, $kind);
            continue;
        }
        $engine = strpos($s, 'O:11:"VESK\Engine":1:{i:0;');
        if ($engine === false) {
            $s = fz_mutate_bytes($s, $other, 2);
            continue;
        }
        $at = $engine + strlen('O:11:"VESK\Engine":1:{i:0;');
        switch ($kind) {
            case 6: // another generator, or something else, in the engine
                $s = substr($s, 0, $at) . fz_engine_member() . fz_pick(['}', '}', '}', 'i:1;i:0;}', '']);
                break;
            case 7: // another element count
                $s = substr_replace($s, fz_pick(['0', '2', '-1', '']), $engine + strlen('O:11:"VESK\Engine":'), 1);
                break;
            default: // the engine replaced
                $s = substr_replace($s, fz_pick(['O:8:"stdClass":1:{i:0;', 'O:21:"Random\Engine\Mt19937":1:{i:0;',
                    'O:11:"VESK\Engine":1:{s:1:"0";', 'O:11:"VESK\Engine":1:{i:1;']), $engine,
                    strlen('O:11:"VESK\Engine":1:{i:0;'));
        }
    }
    return $s;
}

/* The engine's own reports of a malformed serialized value. */
function fz_unserialize_notice(string $error): bool
{
    return (bool) preg_match('/^\d+: (unserialize\(\): )?(Error at offset \d+ of \d+ bytes|Extra data starting at offset'
        . ' \d+ of \d+ bytes|Unexpected end of serialized data|Bad unserialize data|Insufficient data for unserializing'
        . ' - \d+ required, \d+ present|Class \S+ has no unserializer|Numerical result out of range'
        . "|Unserializing the 'S' format is deprecated)$/", $error);
}

/* Whether a restored Randomizer over VESK\Engine draws as one over a clone
 * of its generator, and its engine restores again. */
function fz_randomizer_works(Random\Randomizer $r): bool
{
    if (!$r->engine instanceof VESK\Engine) {
        return true;
    }
    [$out, $e] = fz_call(function () use ($r) {
        $twin = new Random\Randomizer(new VESK\Engine(clone $r->engine->__serialize()[0]));
        $again = unserialize(serialize($r));
        $a = [$r->getInt(-9, 9), $r->shuffleArray(range(1, 6)), bin2hex($r->getBytes(9)), $r->nextInt() > -1];
        $b = [$twin->getInt(-9, 9), $twin->shuffleArray(range(1, 6)), bin2hex($twin->getBytes(9)), true];
        $c = [$again->getInt(-9, 9), $again->shuffleArray(range(1, 6)), bin2hex($again->getBytes(9)), true];
        return $a === $b && $b === $c;
    });
    // nextInt() refuses draws wider than an int: not the case for any class.
    return !$e && $out === true;
}

/* PHP 8.2 loses a class name that is no interned string yet (an unknown
 * class; under opcache any name made at run time) when no member count and
 * brace follow it: O:7:"Unknown":1;. That is the engine's leak, not vesk's:
 * such inputs are not run, as in the coverage-guided targets
 * (reaches_engine_leak() in tests/fuzz/harness/targets.cpp). */
function fz_reaches_engine_leak(string $s): bool
{
    $n = strlen($s);
    for ($i = 0; $i + 2 < $n; $i++) {
        if ($s[$i] !== 'O' || $s[$i + 1] !== ':') {
            continue;
        }
        $span = strspn($s, '0123456789', $i + 2);
        $j = $i + 2 + $span;
        $len = $span > 9 ? $n + 1 : (int) substr($s, $i + 2, $span);
        if ($len > $n || $j + 4 + $len > $n || $s[$j] !== ':' || $s[$j + 1] !== '"' || $s[$j + 2 + $len] !== '"'
            || $s[$j + 3 + $len] !== ':') {
            continue;
        }
        $k = $after = $j + 4 + $len;
        if ($k < $n && ($s[$k] === '-' || $s[$k] === '+')) {
            $k++;
        }
        $digits = $k;
        $k += $k < $n ? strspn($s, '0123456789', $k) : 0;
        if ($after !== $n && !($k > $digits && $k + 1 < $n && $s[$k] === ':' && $s[$k + 1] === '{')) {
            return true;
        }
    }
    return false;
}

function fz_randomizer_case(FzRun $run): void
{
    $payload = fz_randomizer_payload();
    if (fz_reaches_engine_leak($payload)) {
        return;
    }
    $run->cases++;
    $run->randomizers++;
    fz_dump($payload);
    [$value, $e, $errors] = fz_call(function () use ($payload) {
        return unserialize($payload);
    });
    $notices = array_filter($errors, 'fz_unserialize_notice');
    fz_errors($run, array_diff($errors, $notices), 'Random\Randomizer', 'unserialize()', $payload);
    if ($e || $value === false) {
        $run->refused++;
        if ($e instanceof Error && !$e instanceof TypeError && !$e instanceof ValueError) {
            $run->fail('refused with ' . get_class($e) . ': ' . $e->getMessage(), 'Random\Randomizer', 'unserialize()',
                $payload);
        }
        return;
    }
    $run->restored++;
    $randomizers = [];
    if (is_array($value)) {
        array_walk_recursive($value, function ($v) use (&$randomizers) {
            if ($v instanceof Random\Randomizer) {
                $randomizers[] = $v;
            }
        });
    }
    if ($value instanceof Random\Randomizer) {
        $randomizers[] = $value;
    }
    if ($value instanceof VESK\Engine) {
        $randomizers[] = new Random\Randomizer($value);
    }
    foreach ($randomizers as $r) {
        if (!fz_randomizer_works($r)) {
            $run->fail('restored Randomizer does not draw as its generator', 'Random\Randomizer', 'unserialize()',
                $payload);
        }
    }
}

/* __unserialize() data given to a live VESK\Engine. */
function fz_engine_array_case(FzRun $run): void
{
    $run->cases++;
    $run->randomizers++;
    $g = fz_object(fz_pick(FZ_ALL_CLASSES));
    $e = new VESK\Engine($g);
    $fresh = fz_object(fz_pick(FZ_ALL_CLASSES));
    $data = fz_pick([[$fresh], [$fresh], [], [1 => $fresh], [$fresh, 0], ['x' => $fresh], [new stdClass()], [$e],
        [fz_value(2)], [[$fresh]], [serialize($fresh)], [new Random\Engine\Mt19937(1)], [null]]);
    $valid = count($data) === 1 && isset($data[0]) && $data[0] instanceof VESK\RNGInterface;
    $expected = $valid ? clone $data[0] : clone $g;
    [, $exception, $errors] = fz_call(function () use ($e, $data) {
        $e->__unserialize($data);
    });
    fz_errors($run, $errors, 'VESK\Engine', '->__unserialize()', $data);
    if ($exception) {
        fz_check_refused($run, $exception, '/^Invalid serialization data for VESK\\\\Engine object$/', null, null, null,
            'VESK\Engine', '->__unserialize()', $data);
        if ($valid) {
            $run->fail('refused valid data', 'VESK\Engine', '->__unserialize()', $data);
        }
    } else {
        $run->restored++;
        if (!$valid) {
            $run->fail('accepted invalid data', 'VESK\Engine', '->__unserialize()', $data);
        }
    }
    $twin = new Random\Randomizer(new VESK\Engine($expected));
    if ((new Random\Randomizer($e))->getBytes(16) !== $twin->getBytes(16)) {
        $run->fail('engine draws from another generator afterwards', 'VESK\Engine', '->__unserialize()', $data);
    }
}

/* ---- the run --------------------------------------------------------------------- */

function fz_run(int $seed, int $count): FzRun
{
    mt_srand($seed);
    $run = new FzRun();
    $magic = array_values(array_filter(FZ_ALL_CLASSES, function ($c) {
        return method_exists($c, '__unserialize');
    }));

    // Every truncation of one payload of each class.
    foreach (FZ_PAYLOAD_CLASSES as $class) {
        $payload = fz_object($class)->serialize();
        for ($i = 0; $i <= strlen($payload); $i++) {
            fz_payload_case($run, $class, substr($payload, 0, $i), false);
        }
    }

    for ($i = 0; $i < $count; $i++) {
        if (fz_chance(550)) {
            $class = fz_pick(FZ_PAYLOAD_CLASSES);
            $payload = fz_object($class)->serialize();
            $other = fz_object(fz_pick(FZ_PAYLOAD_CLASSES))->serialize();
            for ($m = fz_chance(100) ? 0 : (fz_chance(700) ? 1 : mt_rand(2, 4)); $m > 0; $m--) {
                $payload = fz_mutate_payload($payload, $other, fz_state_count($class));
            }
            fz_payload_case($run, $class, $payload, fz_chance(300));
        } else {
            $class = fz_pick($magic);
            $loose = false;
            $g = fz_object($class);
            // PHP 7.4's Serializable classes read the array that PHP 8 writes; they do not write it.
            $data = method_exists($g, '__serialize') ? $g->__serialize() : [(array) $g, fz_state($g)];
            for ($m = fz_chance(100) ? 0 : (fz_chance(700) ? 1 : mt_rand(2, 3)); $m > 0 && is_array($data[1] ?? null) && count($data[1]) > 1; $m--) {
                $data = fz_mutate_array($data, $loose);
            }
            fz_array_case($run, $class, $data, $loose, fz_chance(400));
        }
    }

    if (interface_exists('Random\Engine')) {
        for ($i = 0; $i < intdiv($count, 2); $i++) {
            if (fz_chance(800)) {
                fz_randomizer_case($run);
            } else {
                fz_engine_array_case($run);
            }
        }
    }
    return $run;
}

/* Summary lines: counts, then per kind of failure its count and the shortest
 * reproducer (every reproducer when $all). */
function fz_report(FzRun $run, bool $all = false): array
{
    $failed = array_sum(array_map('count', $run->failures));
    $lines = ["{$run->cases} cases ({$run->randomizers} of Randomizers): {$run->restored} restored, {$run->refused}"
        . " refused ({$run->offsets} at an offset the model predicts), $failed failures"];
    ksort($run->failures);
    foreach ($run->failures as $kind => $cases) {
        usort($cases, function ($a, $b) {
            return strlen($a) - strlen($b);
        });
        $lines[] = "FAIL x" . count($cases) . " $kind";
        foreach ($all ? $cases : [$cases[0]] as $case) {
            $lines[] = '  ' . (strlen($case) > 400 && !$all ? substr($case, 0, 400) . '...' : $case);
        }
    }
    return $lines;
}

if (PHP_SAPI === 'cli' && isset($argv[0]) && realpath($argv[0]) === __FILE__) {
    if ($argc < 3 || !preg_match('/^\d+$/', $argv[1]) || !preg_match('/^\d+$/', $argv[2])) {
        fwrite(STDERR, "usage: php -d extension=vesk.so {$argv[0]} SEED COUNT [-v]\n");
        exit(2);
    }
    error_reporting(E_ALL);
    $start = microtime(true);
    $run = fz_run((int) $argv[1], (int) $argv[2]);
    echo implode("\n", fz_report($run, in_array('-v', $argv, true))), "\n";
    printf("%.1f s\n", microtime(true) - $start);
    exit($run->failures ? 1 : 0);
}
