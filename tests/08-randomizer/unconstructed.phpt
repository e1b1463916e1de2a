--TEST--
An engine without a generator throws on every draw; a generator stuck at one value ends the Randomizer's waiting loops
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* Keeps what it holds when it is destroyed: a failed unserialize() destroys
 * it, and so an engine whose restore failed outlives the call. */
class Keeper
{
    public static $kept = [];
    public $held;
    public function __destruct() { self::$kept[] = $this->held; }
}

function calls(Random\Randomizer $r): array
{
    $holes = range(0, 9);
    unset($holes[0], $holes[1], $holes[2]);
    $calls = [
        'getInt' => function () use ($r) { return $r->getInt(0, 10); },
        'getInt, full span' => function () use ($r) { return $r->getInt(PHP_INT_MIN, PHP_INT_MAX); },
        'nextInt' => function () use ($r) { return $r->nextInt(); },
        'getBytes' => function () use ($r) { return $r->getBytes(20); },
        'shuffleArray' => function () use ($r) { return $r->shuffleArray(range(1, 100)); },
        'shuffleBytes' => function () use ($r) { return $r->shuffleBytes('abc'); },
        'pickArrayKeys, 1' => function () use ($r) { return $r->pickArrayKeys(['a' => 1, 'b' => 2], 1); },
        'pickArrayKeys, 1 with holes' => function () use ($r, $holes) { return $r->pickArrayKeys($holes, 1); },
        'pickArrayKeys, 3' => function () use ($r) { return $r->pickArrayKeys(range(0, 9), 3); },
        'pickArrayKeys, 9' => function () use ($r) { return $r->pickArrayKeys(range(0, 9), 9); },
    ];
    if (PHP_VERSION_ID >= 80300) {
        $calls += [
            'nextFloat' => function () use ($r) { return $r->nextFloat(); },
            'getFloat' => function () use ($r) { return $r->getFloat(-1e300, 1e300); },
            'getBytesFromString' => function () use ($r) { return $r->getBytesFromString('abc', 10); },
            'getBytesFromString, 300' => function () use ($r) { return $r->getBytesFromString(str_repeat('x', 299) . 'y', 5); },
        ];
    }
    return $calls;
}

foreach ([
    'no data' => 'O:6:"Keeper":1:{s:4:"held";O:11:"VESK\Engine":0:{}}',
    'stdClass' => 'O:6:"Keeper":1:{s:4:"held";O:11:"VESK\Engine":1:{i:0;O:8:"stdClass":0:{}}}',
] as $what => $payload) {
    echo "Restore failed ($what): ", attempt(function () use ($payload) { return unserialize($payload); }), "\n";
}
[$e, $e2] = Keeper::$kept;
var_dump(get_class($e));
$r = new Random\Randomizer($e);
$thrown = [];
foreach (calls($r) as $name => $call) {
    $thrown[attempt($call)][] = $name;
}
$thrown[attempt(function () use ($e) { return $e->generate(); })][] = 'generate';
$thrown[attempt(function () use ($r) { return serialize($r); })][] = 'serialize';
$thrown[attempt(function () use ($e2) { return (new Random\Randomizer(clone $e2))->getInt(1, 2); })][] = 'a clone';
foreach ($thrown as $how => $names) {
    echo count($names), ' calls: ', $how, "\n";
}
// Constructed afterwards, it works, also for the Randomizer made before.
$e->__construct($g = new VESK\MT19937(8));
$t = new VESK\MT19937(8);
var_dump($r->getInt(0, 99) === $t->range(0, 99));

echo "A generator whose constructor never ran draws 0:\n";
foreach (VESK_CLASSES as $class) {
    $name = 'Unseeded' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
    $r = new Random\Randomizer(new VESK\Engine(new $name()));
    $out = [];
    foreach (calls($r) as $call => $f) {
        $out[attempt($f)][] = $call;
    }
    echo $class, ":\n";
    foreach ($out as $how => $calls) {
        if (strpos($how, 'Error') !== false) {
            echo '  ', implode(', ', $calls), ': ', $how, "\n";
        }
    }
    // Many calls with the same bounds and result, as in a loop waiting for a new value.
    echo '  getInt(0, 1), 63 times in a row: ', attempt(function () use ($r) {
        for ($i = 0; $i < 62; $i++) {
            $r->getInt(0, 1);
        }
        return $r->getInt(0, 1);
    }), "\n";
    echo '  the 64th time: ', attempt(function () use ($r) { return $r->getInt(0, 1); }), "\n";
    echo '  then getInt(5, 5) 100 times: ', attempt(function () use ($r) {
        for ($i = 0; $i < 99; $i++) {
            $r->getInt(5, 5);
        }
        return $r->getInt(5, 5);
    }), "\n";
    $t = new $name();
    $a = range(1, 300);
    $t->shuffle($a);
    echo '  shuffleArray of 300 as shuffle(): ', var_export($r->shuffleArray(range(1, 300)) === $a, true), "\n";
}
?>
--EXPECTF--
Restore failed (no data): ErrorException: Invalid serialization data for VESK\Engine object
Restore failed (stdClass): ErrorException: Invalid serialization data for VESK\Engine object
string(11) "VESK\Engine"
%d calls: Error: This VESK\Engine has no generator: it was never constructed or its restore failed
bool(true)
A generator whose constructor never ran draws 0:
VESK\GLibCRand:
  pickArrayKeys, 1 with holes: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  pickArrayKeys, 3: Random\BrokenRandomEngineError: Failed to generate an acceptable random number in 50 attempts
  getInt(0, 1), 63 times in a row: 0
  the 64th time: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  then getInt(5, 5) 100 times: 5
  shuffleArray of 300 as shuffle(): true
VESK\MT19937:
  pickArrayKeys, 1 with holes: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  pickArrayKeys, 3: Random\BrokenRandomEngineError: Failed to generate an acceptable random number in 50 attempts
  getInt(0, 1), 63 times in a row: 0
  the 64th time: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  then getInt(5, 5) 100 times: 5
  shuffleArray of 300 as shuffle(): true
VESK\MT19937PHP:
  pickArrayKeys, 1 with holes: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  pickArrayKeys, 3: Random\BrokenRandomEngineError: Failed to generate an acceptable random number in 50 attempts
  getInt(0, 1), 63 times in a row: 0
  the 64th time: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  then getInt(5, 5) 100 times: 5
  shuffleArray of 300 as shuffle(): true
VESK\MT19937MB:
  pickArrayKeys, 1 with holes: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  pickArrayKeys, 3: Random\BrokenRandomEngineError: Failed to generate an acceptable random number in 50 attempts
  getInt(0, 1), 63 times in a row: 0
  the 64th time: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  then getInt(5, 5) 100 times: 5
  shuffleArray of 300 as shuffle(): true
VESK\XorShift128Plus:
  pickArrayKeys, 1 with holes: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  pickArrayKeys, 3: Random\BrokenRandomEngineError: Failed to generate an acceptable random number in 50 attempts
  getInt(0, 1), 63 times in a row: 0
  the 64th time: Random\BrokenRandomEngineError: The generator returned the same value in 64 draws in a row; is it seeded?
  then getInt(5, 5) 100 times: 5
  shuffleArray of 300 as shuffle(): true
