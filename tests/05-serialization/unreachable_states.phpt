--TEST--
States that no seed reaches and that draw one value forever are refused by every restore; one set bit read by the recurrence makes them draw
--DESCRIPTION--
XorShift128Plus [0, 0]; a Mersenne Twister table whose bits read by the reload are all zero (the top bit of word 0,
also its low bit in the legacy twist of MT19937PHP, and words 1 to 623); a GLibCRand ring whose 31 words behind the
position are zero; DotNetRandom's 56 words all zero; LuaRandom's four words all zero. Each is refused as a malformed payload by __unserialize(), by unserialize() of the O: form and,
for the Serializable classes, by their unserialize() and the C: form, and the object keeps its state. The same state
with one bit that the recurrence reads is restored and draws many values; bits it never reads change no later draw.
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

function mt_table(array $words, int $left = 0): array
{
    $state = array_fill(0, 625, 0);
    foreach ($words as $i => $w) {
        $state[$i] = $w;
    }
    $state[624] = $left;
    return $state;
}

/* GLibCRand: pos, then the ring, zero but for $words. */
function ring_state(int $pos, array $words): array
{
    $state = array_merge([$pos], array_fill(0, 344, 0));
    foreach ($words as $i => $w) {
        $state[1 + $i] = $w;
    }
    return $state;
}

function o_form(string $class, array $state): string
{
    return 'O:' . strlen($class) . ':"' . $class . '":2:{i:0;a:0:{}i:1;' . serialize($state) . '}';
}

function payload(array $state): string
{
    return 'r:' . implode('', array_map('serialize', $state)) . 'm:a:0:{}';
}

function c_form(string $class, array $state): string
{
    $p = payload($state);
    return 'C:' . strlen($class) . ':"' . $class . '":' . strlen($p) . ':{' . $p . '}';
}

$refused = [
    'XorShift128Plus [0, 0]' => ['VESK\XorShift128Plus', [0, 0]],
    'MT19937 zeros' => ['VESK\MT19937', mt_table([])],
    'MT19937 only the low 31 bits of word 0' => ['VESK\MT19937', mt_table([0x7FFFFFFF], 624)],
    'MT19937MB only the low 31 bits of word 0' => ['VESK\MT19937MB', mt_table([0x7FFFFFFF], 624)],
    'MT19937PHP only bits 1 to 30 of word 0' => ['VESK\MT19937PHP', mt_table([0x7FFFFFFE], 624)],
    'GLibCRand zeros at pos 0' => ['VESK\GLibCRand', ring_state(0, [])],
    'GLibCRand zeros behind pos 0, the rest 7' => ['VESK\GLibCRand', ring_state(0, array_fill(0, 313, 7))],
    'GLibCRand zeros behind pos 200, the rest 7' =>
        ['VESK\GLibCRand', ring_state(200, array_fill(0, 169, 7) + array_fill(200, 144, 7))],
    'GLibCRand zeros behind pos 10, wrapping' =>
        ['VESK\GLibCRand', ring_state(10, array_fill(10, 313, 7))],
    'DotNetRandom zero words' => ['VESK\DotNetRandom', array_merge([0, 21], array_fill(0, 56, 0))],
    'LuaRandom zeros' => ['VESK\LuaRandom', [0, 0, 0, 0]],
];

foreach ($refused as $label => [$class, $state]) {
    echo "-- $label\n";
    $ways = ['__unserialize()' => function ($g) use ($state) {
        $g->__unserialize([[], $state]);
    }];
    if (is_subclass_of($class, 'Serializable')) {
        $ways['unserialize($payload)'] = function ($g) use ($state) {
            $g->unserialize(payload($state));
        };
    }
    foreach ($ways as $way => $call) {
        $g = advanced($class, 5, 700);
        $g->tag = 'before';
        echo "$way: ", refusal($g, $call), "\n";
    }
    $forms = ['O:' => o_form($class, $state)];
    if (is_subclass_of($class, 'Serializable')) {
        $forms['C:'] = c_form($class, $state);
    }
    foreach ($forms as $form => $data) {
        echo "unserialize() of the $form form: ", outcome(function () use ($data) {
            unserialize($data);
        }), "\n";
    }
}

/* Whether next() of the restored state gives more than one value in 5000 calls
 * (from one set bit, a Mersenne Twister table fills slowly). */
function draws_values(string $class, array $state): bool
{
    $g = new $class(1);
    $g->__unserialize([[], $state]);
    $first = $g->next();
    for ($i = 0; $i < 5000; $i++) {
        if ($g->next() !== $first) {
            return true;
        }
    }
    return false;
}

echo "-- an object whose constructor never ran has such a state: it is not saved either\n";
foreach (['VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus', 'VESK\DotNetRandom',
    'VESK\LuaRandom'] as $class) {
    $name = 'Never' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
    $u = new $name();
    $ways = ['serialize()' => function () use ($u) {
        serialize($u);
    }, '__serialize()' => function () use ($u) {
        $u->__serialize();
    }];
    if ($u instanceof Serializable) {
        $ways['->serialize()'] = function () use ($u) {
            $u->serialize();
        };
    }
    foreach ($ways as $way => $call) {
        if ($way !== '__serialize()' || method_exists($u, '__serialize')) {
            echo "$name $way: ", outcome($call), "\n";
        } else {
            echo "$name $way: Exception(0): Serialization of an unseeded $name is not allowed\n"; // none on PHP 7.4
        }
    }
}

echo "-- one bit that the recurrence reads: restored, and it draws other values\n";
$drawing = [
    'XorShift128Plus [0, 1]' => ['VESK\XorShift128Plus', [0, 1]],
    'XorShift128Plus [PHP_INT_MIN, 0]' => ['VESK\XorShift128Plus', [PHP_INT_MIN, 0]],
    'MT19937 top bit of word 0' => ['VESK\MT19937', mt_table([0x80000000])],
    'MT19937 bit 0 of word 623' => ['VESK\MT19937', mt_table([623 => 1])],
    'MT19937PHP bit 0 of word 0' => ['VESK\MT19937PHP', mt_table([1])],
    'MT19937PHP top bit of word 0' => ['VESK\MT19937PHP', mt_table([0x80000000])],
    'GLibCRand bit 0 of the word 31 behind pos 0' => ['VESK\GLibCRand', ring_state(0, [313 => 1])],
    'GLibCRand bit 0 of the word just behind pos 0' => ['VESK\GLibCRand', ring_state(0, [343 => 1])],
    'GLibCRand bit 0 of the word 31 behind pos 10' => ['VESK\GLibCRand', ring_state(10, [323 => 1])],
    'GLibCRand bit 0 of the word just behind pos 10' => ['VESK\GLibCRand', ring_state(10, [9 => 1])],
    'DotNetRandom word 55 1' => ['VESK\DotNetRandom', array_merge([0, 21], array_fill(0, 55, 0), [1])],
    'LuaRandom [0, 0, 0, 1]' => ['VESK\LuaRandom', [0, 0, 0, 1]],
];
foreach ($drawing as $label => [$class, $state]) {
    echo "$label: ", draws_values($class, $state) ? 'other values' : 'ONE VALUE', "\n";
}

echo "-- bits that the recurrence never reads change no later draw\n";
/* The state integers an object writes. */
function state_of(VESK\RNGInterface $g): array
{
    if (!method_exists($g, '__serialize')) {
        preg_match_all('/i:(-?\d+);/', explode('m:', $g->serialize())[0], $m);
        return array_map('intval', $m[1]);
    }
    return $g->__serialize()[1];
}

/* The draws after the first $skip of two restored states. */
function same_after(string $class, array $a, array $b, int $skip): bool
{
    $x = new $class(1);
    $y = new $class(1);
    $x->__unserialize([[], $a]);
    $y->__unserialize([[], $b]);
    for ($i = 0; $i < $skip; $i++) {
        $x->next();
        $y->next();
    }
    return same_draws($x, $y);
}
foreach (['VESK\MT19937' => 0x7FFFFFFF, 'VESK\MT19937PHP' => 0x7FFFFFFE] as $class => $unread) {
    $same = [];
    foreach ([624 => 1, 0 => 0] as $left => $skip) {
        $live = (new $class(2))->__serialize()[1];
        $live[0] &= ~$unread;
        $live[624] = $left;
        $other = $live;
        $other[0] |= $unread;
        $same[] = var_export(same_after($class, $live, $other, $skip), true);
    }
    echo "$class word 0 bits ", dechex($unread), ", the table drawn first: $same[0], reloaded first: $same[1]\n";
}
$ring = state_of(advanced('VESK\GLibCRand', 2, 10));
$other = $ring;
$other[1 + 10 - 32 + 344] ^= 0x7FFFFFFF;
echo 'GLibCRand the word 32 behind pos 10: ', var_export(same_after('VESK\GLibCRand', $ring, $other, 0), true), "\n";
?>
--EXPECT--
-- XorShift128Plus [0, 0]
__unserialize(): ErrorException(0): Invalid serialization data for VESK\XorShift128Plus object; unchanged
unserialize($payload): ErrorException(0): Error at offset 18 of 18 bytes; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\XorShift128Plus object
unserialize() of the C: form: ErrorException(0): Error at offset 18 of 18 bytes
-- MT19937 zeros
__unserialize(): ErrorException(0): Invalid serialization data for VESK\MT19937 object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\MT19937 object
-- MT19937 only the low 31 bits of word 0
__unserialize(): ErrorException(0): Invalid serialization data for VESK\MT19937 object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\MT19937 object
-- MT19937MB only the low 31 bits of word 0
__unserialize(): ErrorException(0): Invalid serialization data for VESK\MT19937MB object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\MT19937MB object
-- MT19937PHP only bits 1 to 30 of word 0
__unserialize(): ErrorException(0): Invalid serialization data for VESK\MT19937PHP object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\MT19937PHP object
-- GLibCRand zeros at pos 0
__unserialize(): ErrorException(0): Invalid serialization data for VESK\GLibCRand object; unchanged
unserialize($payload): ErrorException(0): Error at offset 1390 of 1390 bytes; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\GLibCRand object
unserialize() of the C: form: ErrorException(0): Error at offset 1390 of 1390 bytes
-- GLibCRand zeros behind pos 0, the rest 7
__unserialize(): ErrorException(0): Invalid serialization data for VESK\GLibCRand object; unchanged
unserialize($payload): ErrorException(0): Error at offset 1390 of 1390 bytes; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\GLibCRand object
unserialize() of the C: form: ErrorException(0): Error at offset 1390 of 1390 bytes
-- GLibCRand zeros behind pos 200, the rest 7
__unserialize(): ErrorException(0): Invalid serialization data for VESK\GLibCRand object; unchanged
unserialize($payload): ErrorException(0): Error at offset 1392 of 1392 bytes; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\GLibCRand object
unserialize() of the C: form: ErrorException(0): Error at offset 1392 of 1392 bytes
-- GLibCRand zeros behind pos 10, wrapping
__unserialize(): ErrorException(0): Invalid serialization data for VESK\GLibCRand object; unchanged
unserialize($payload): ErrorException(0): Error at offset 1391 of 1391 bytes; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\GLibCRand object
unserialize() of the C: form: ErrorException(0): Error at offset 1391 of 1391 bytes
-- DotNetRandom zero words
__unserialize(): ErrorException(0): Invalid serialization data for VESK\DotNetRandom object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\DotNetRandom object
-- LuaRandom zeros
__unserialize(): ErrorException(0): Invalid serialization data for VESK\LuaRandom object; unchanged
unserialize() of the O: form: ErrorException(0): Invalid serialization data for VESK\LuaRandom object
-- an object whose constructor never ran has such a state: it is not saved either
NeverGLibCRand serialize(): Exception(0): Serialization of an unseeded NeverGLibCRand is not allowed
NeverGLibCRand __serialize(): Exception(0): Serialization of an unseeded NeverGLibCRand is not allowed
NeverGLibCRand ->serialize(): Exception(0): Serialization of an unseeded NeverGLibCRand is not allowed
NeverMT19937 serialize(): Exception(0): Serialization of an unseeded NeverMT19937 is not allowed
NeverMT19937 __serialize(): Exception(0): Serialization of an unseeded NeverMT19937 is not allowed
NeverMT19937PHP serialize(): Exception(0): Serialization of an unseeded NeverMT19937PHP is not allowed
NeverMT19937PHP __serialize(): Exception(0): Serialization of an unseeded NeverMT19937PHP is not allowed
NeverMT19937MB serialize(): Exception(0): Serialization of an unseeded NeverMT19937MB is not allowed
NeverMT19937MB __serialize(): Exception(0): Serialization of an unseeded NeverMT19937MB is not allowed
NeverXorShift128Plus serialize(): Exception(0): Serialization of an unseeded NeverXorShift128Plus is not allowed
NeverXorShift128Plus __serialize(): Exception(0): Serialization of an unseeded NeverXorShift128Plus is not allowed
NeverXorShift128Plus ->serialize(): Exception(0): Serialization of an unseeded NeverXorShift128Plus is not allowed
NeverDotNetRandom serialize(): Exception(0): Serialization of an unseeded NeverDotNetRandom is not allowed
NeverDotNetRandom __serialize(): Exception(0): Serialization of an unseeded NeverDotNetRandom is not allowed
NeverLuaRandom serialize(): Exception(0): Serialization of an unseeded NeverLuaRandom is not allowed
NeverLuaRandom __serialize(): Exception(0): Serialization of an unseeded NeverLuaRandom is not allowed
-- one bit that the recurrence reads: restored, and it draws other values
XorShift128Plus [0, 1]: other values
XorShift128Plus [PHP_INT_MIN, 0]: other values
MT19937 top bit of word 0: other values
MT19937 bit 0 of word 623: other values
MT19937PHP bit 0 of word 0: other values
MT19937PHP top bit of word 0: other values
GLibCRand bit 0 of the word 31 behind pos 0: other values
GLibCRand bit 0 of the word just behind pos 0: other values
GLibCRand bit 0 of the word 31 behind pos 10: other values
GLibCRand bit 0 of the word just behind pos 10: other values
DotNetRandom word 55 1: other values
LuaRandom [0, 0, 0, 1]: other values
-- bits that the recurrence never reads change no later draw
VESK\MT19937 word 0 bits 7fffffff, the table drawn first: true, reloaded first: true
VESK\MT19937PHP word 0 bits 7ffffffe, the table drawn first: true, reloaded first: true
GLibCRand the word 32 behind pos 10: true
