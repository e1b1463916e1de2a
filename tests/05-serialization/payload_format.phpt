--TEST--
State payload bytes: hand-written states restore, draw as the algorithms say and serialize back; which classes serialize how
--FILE--
<?php
require __DIR__ . '/serialization.inc';
require __DIR__ . '/../lib/reference.inc';
watch_errors();

function lsr(int $x, int $n): int
{
    return $n === 0 ? $x : ($x >> $n) & (PHP_INT_MAX >> ($n - 1));
}

/* One xorshift128+ (23, 18, 5) step on [s0, s1]; returns the output. */
function xorshift_step(array &$s): int
{
    [$s1, $s0] = $s;
    $out = ref_u64_add($s0, $s1);
    $s1 ^= $s1 << 23;
    $s = [$s0, $s1 ^ $s0 ^ lsr($s1, 18) ^ lsr($s0, 5)];
    return $out;
}

function xorshift_payload(array $s): string
{
    return "r:i:$s[0];i:$s[1];m:a:0:{}";
}

/* The integers of a payload's state part. */
function state_ints(string $payload): array
{
    preg_match_all('/i:(-?\d+);/', explode('m:', $payload)[0], $m);
    return array_map('intval', $m[1]);
}

echo "-- XorShift128Plus with state words 1 and 2\n";
$p = 'r:i:1;i:2;m:a:0:{}';
$x = new VESK\XorShift128Plus(5);
$x->unserialize($p);
var_dump(strlen($p), $x->serialize() === $p, $x->serialize() === $x->serialize());
$envelope = PHP_VERSION_ID >= 80100
    ? 'O:20:"VESK\XorShift128Plus":2:{i:0;a:0:{}i:1;a:2:{i:0;i:1;i:1;i:2;}}'
    : 'C:20:"VESK\XorShift128Plus":18:{' . $p . '}';
echo 'engine envelope of this version: ', var_export(serialize($x) === $envelope, true), "\n";
$s = [1, 2];
$ok = true;
for ($i = 0; $i < 8; $i++) {
    $out = xorshift_step($s);
    $ok = $ok && ($i % 2 ? $x->next64() === lsr($out, 1) : $x->next() === ($out & 0x7FFFFFFF));
}
echo 'draws follow xorshift128+: ', var_export($ok, true), "\n";
echo 'state after them written as the algorithm gives: ', var_export($x->serialize() === xorshift_payload($s), true), "\n";

echo "-- XorShift128Plus words with the top bit set\n";
$s = [PHP_INT_MIN + 1, -2];
$p = xorshift_payload($s);
echo $p, "\n";
$x->unserialize($p);
var_dump($x->serialize() === $p, $x->next64() === lsr(xorshift_step($s), 1));
for ($i = 0; $i < 3; $i++) {
    $x->next();
    xorshift_step($s);
}
echo 'written after draws: ', var_export($x->serialize() === xorshift_payload($s), true), ', negative: ',
    var_export($s[0] < 0 || $s[1] < 0, true), "\n";

echo "-- GLibCRand integers outside 32 bits keep their low 32 bits\n";
$ring = range(0, 343);
$ring[0] = 2 ** 32 + 5;
$ring[1] = 0xFFFFFFFF;
$ring[2] = -(2 ** 31) - 1;
$ring[3] = PHP_INT_MAX;
$ring[4] = PHP_INT_MIN;
$p = 'r:i:31;' . implode('', array_map(function ($v) {
    return "i:$v;";
}, $ring)) . 'm:a:0:{}';
$g = new VESK\GLibCRand(5);
$g->unserialize($p);
$ints = state_ints($g->serialize());
echo 'pos ', $ints[0], ', r[0..5] ', implode(' ', array_slice($ints, 1, 6)), "\n";
// Each draw replaces r[pos] by r[pos - 3] + r[pos - 31] (mod 2^32) and returns that sum shifted right by one.
echo 'draws ', implode(' ', [$g->next(), $g->next(), $g->next(), $g->next(), $g->next()]), "\n";
$ints = state_ints($g->serialize());
echo 'pos ', $ints[0], ', r[31..35] ', implode(' ', array_slice($ints, 32, 5)), "\n";

echo "-- empty payload\n";
foreach (['VESK\GLibCRand', 'VESK\XorShift128Plus'] as $class) {
    $g = advanced($class, 8, 3);
    $g->tag = 'kept';
    echo "$class: ", refusal($g, function ($g) {
        $g->unserialize('');
    }), "\n";
}
// The engine's envelope with an empty payload restores nothing: refused too.
foreach (['VESK\GLibCRand', 'VESK\XorShift128Plus'] as $class) {
    try {
        var_dump(unserialize('C:' . strlen($class) . ':"' . $class . '":0:{}'));
    } catch (ErrorException $e) {
        echo "$class in an envelope: ", $e->getMessage(), "\n";
    }
}

echo "-- methods and interfaces\n";
foreach (VESK_CLASSES as $class) {
    $payload = in_array($class, ['VESK\GLibCRand', 'VESK\XorShift128Plus'], true);
    $has = [
        'Serializable' => is_subclass_of($class, 'Serializable'),
        'serialize' => method_exists($class, 'serialize'),
        'unserialize' => method_exists($class, 'unserialize'),
        '__serialize' => method_exists($class, '__serialize'),
        '__unserialize' => method_exists($class, '__unserialize'),
    ];
    $expected = [$payload, $payload, $payload, !$payload || PHP_VERSION_ID >= 80100, true];
    echo "$class: ", $payload ? 'Serializable' : 'magic methods only', ', ',
        array_values($has) === $expected ? 'as expected on this version' : json_encode($has), "\n";
}

echo "-- __serialize() of the MT classes\n";
foreach (['VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB'] as $class) {
    $lefts = [];
    foreach ([0, 1, 623, 624, 625, 1000] as $draws) {
        $g = advanced($class, 99, $draws);
        $g->tag = 'x';
        $data = $g->__serialize();
        $shape = array_keys($data) === [0, 1] && $data[0] === ['tag' => 'x'] && count($data[1]) === 625
            && array_keys($data[1]) === range(0, 624) && max($data[1]) <= 0xFFFFFFFF && min($data[1]) >= 0;
        $data[0]['tag'] = 'changed';
        $lefts[] = ($shape && $g->tag === 'x' ? '' : 'BAD SHAPE ') . "$draws:" . $data[1][624];
    }
    echo "$class draws:left ", implode(' ', $lefts), "\n";
}
// Where the Serializable classes have __serialize(), its state is the payload's.
$same = true;
foreach (['VESK\GLibCRand', 'VESK\XorShift128Plus'] as $class) {
    $g = advanced($class, 4, 400);
    if (method_exists($g, '__serialize')) {
        $same = $same && $g->__serialize()[1] === state_ints($g->serialize());
    }
}
echo 'payload and __serialize() state agree: ', var_export($same, true), "\n";
?>
--EXPECT--
-- XorShift128Plus with state words 1 and 2
int(18)
bool(true)
bool(true)
engine envelope of this version: true
draws follow xorshift128+: true
state after them written as the algorithm gives: true
-- XorShift128Plus words with the top bit set
r:i:-9223372036854775807;i:-2;m:a:0:{}
bool(true)
bool(true)
written after draws: true, negative: true
-- GLibCRand integers outside 32 bits keep their low 32 bits
pos 31, r[0..5] 5 -1 2147483647 -1 0 5
draws 16 14 1073741838 16 14
pos 36, r[31..35] 33 28 -2147483619 32 28
-- empty payload
VESK\GLibCRand: ErrorException(0): Error at offset 0 of 0 bytes; unchanged
VESK\XorShift128Plus: ErrorException(0): Error at offset 0 of 0 bytes; unchanged
VESK\GLibCRand in an envelope: Error at offset 0 of 0 bytes
VESK\XorShift128Plus in an envelope: Error at offset 0 of 0 bytes
-- methods and interfaces
VESK\GLibCRand: Serializable, as expected on this version
VESK\MT19937: magic methods only, as expected on this version
VESK\MT19937PHP: magic methods only, as expected on this version
VESK\MT19937MB: magic methods only, as expected on this version
VESK\XorShift128Plus: Serializable, as expected on this version
-- __serialize() of the MT classes
VESK\MT19937 draws:left 0:0 1:623 623:1 624:0 625:623 1000:248
VESK\MT19937PHP draws:left 0:0 1:623 623:1 624:0 625:623 1000:248
VESK\MT19937MB draws:left 0:0 1:623 623:1 624:0 625:623 1000:248
payload and __serialize() state agree: true
