--TEST--
VESK\Engine refuses what is not a vesk generator, and malformed data, without changing anything
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

class OwnRng implements VESK\RNGInterface
{
    public function __construct(int $seed) {}
    public function next(): int { return 4; }
    public function next64(): int { return 4; }
    public function range(int $min, int $max): int|false { return $min; }
    public function shuffle(array &$array): bool { return true; }
    public function arrayRand($arg, $num = 1) { return null; }
    public function strShuffle(string $string): string { return $string; }
}

class Derived extends VESK\XorShift128Plus {}

$o = new VESK\MT19937(5);
$t = new VESK\MT19937(5);
$e = new VESK\Engine($o);
$r = new Random\Randomizer($e);

/* After each refusal the engine still draws from $o, in step with $t. */
function still_drawing(): string
{
    global $r, $t;
    return $r->getInt(0, 1000) === $t->range(0, 1000) ? 'unchanged' : 'CHANGED';
}

echo "Constructor arguments:\n";
foreach ([
    'a user class implementing RNGInterface' => new OwnRng(1), 'another object' => new stdClass,
    'an engine' => new Random\Engine\Mt19937(1), 'a VESK\Engine' => $e, 'an int' => 5, 'null' => null,
    'a class name' => 'VESK\MT19937',
] as $what => $bad) {
    echo "  $what: ", attempt(function () use ($bad) { return new VESK\Engine($bad); }), "\n";
    echo '    on a live engine: ', attempt(function () use ($e, $bad) { $e->__construct($bad); }), ', ',
        still_drawing(), "\n";
}
echo '  none: ', attempt(function () { return new VESK\Engine(); }), "\n";
echo '  a subclass: ', attempt(function () { return get_class(new VESK\Engine(new Derived(3))); }), "\n";
echo '  a dynamic property: ', attempt(function () use ($e) { $e->x = 1; }), ', ', still_drawing(), "\n";

echo "__unserialize() data:\n";
foreach ([
    'empty' => [], 'generator at key 1' => [1 => new VESK\MT19937(1)], 'string key' => ['g' => new VESK\MT19937(1)],
    'an extra element' => [new VESK\MT19937(1), 0], 'a user class' => [new OwnRng(1)], 'stdClass' => [new stdClass],
    'an engine' => [$e], 'an int' => [7], 'an array' => [[new VESK\MT19937(1)]], 'a serialized generator' =>
    [serialize(new VESK\GLibCRand(1))],
] as $what => $data) {
    echo "  $what: ", attempt(function () use ($e, $data) { $e->__unserialize($data); }), ', ', still_drawing(), "\n";
}
$g = new VESK\MT19937(99);
$ref = [&$g];
echo '  a reference to a generator: ', attempt(function () use ($e, $ref) { $e->__unserialize($ref); }), "\n";

echo "unserialize():\n";
$good = serialize(new Random\Randomizer(new VESK\Engine(new VESK\GLibCRand(3))));
foreach ([
    'no data' => 'O:11:"VESK\Engine":0:{}',
    'stdClass inside' => 'O:11:"VESK\Engine":1:{i:0;O:8:"stdClass":0:{}}',
    'an engine inside' => 'O:11:"VESK\Engine":1:{i:0;O:11:"VESK\Engine":0:{}}',
    'itself inside' => 'O:11:"VESK\Engine":1:{i:0;r:1;}',
    'a broken generator' => 'O:11:"VESK\Engine":1:{i:0;O:12:"VESK\MT19937":2:{i:0;a:0:{}i:1;a:0:{}}}',
    'Randomizer, engine without data' => 'O:17:"Random\Randomizer":1:{i:0;a:1:{s:6:"engine";O:11:"VESK\Engine":0:{}}}',
    'Randomizer, one byte short' => substr($good, 0, -1),
] as $what => $payload) {
    echo "  $what: ", attempt(function () use ($payload) { return unserialize($payload); }), "\n";
}
echo '  Randomizer, intact: ', attempt(function () use ($good) { return get_class(unserialize($good)->engine); }), "\n";
?>
--EXPECTF--
Constructor arguments:
  a user class implementing RNGInterface: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, OwnRng given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, OwnRng given, unchanged
  another object: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, stdClass given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, stdClass given, unchanged
  an engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, Random\Engine\Mt19937 given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, Random\Engine\Mt19937 given, unchanged
  a VESK\Engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, VESK\Engine given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, VESK\Engine given, unchanged
  an int: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, int given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, int given, unchanged
  null: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, null given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, null given, unchanged
  a class name: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, string given
    on a live engine: TypeError: VESK\Engine::__construct(): Argument #1 ($rng) must be a VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom or VESK\NumPyGenerator, or of a class derived from one of them, string given, unchanged
  none: ArgumentCountError: VESK\Engine::__construct() expects exactly 1 argument, 0 given
  a subclass: 'VESK\\Engine'
  a dynamic property: Error: Cannot create dynamic property VESK\Engine::$x, unchanged
__unserialize() data:
  empty: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  generator at key 1: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  string key: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  an extra element: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  a user class: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  stdClass: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  an engine: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  an int: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  an array: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  a serialized generator: ErrorException: Invalid serialization data for VESK\Engine object, unchanged
  a reference to a generator: NULL
unserialize():
  no data: ErrorException: Invalid serialization data for VESK\Engine object
  stdClass inside: ErrorException: Invalid serialization data for VESK\Engine object
  an engine inside: ErrorException: Invalid serialization data for VESK\Engine object
  itself inside: ErrorException: Invalid serialization data for VESK\Engine object
  a broken generator: ErrorException: Invalid serialization data for VESK\MT19937 object
  Randomizer, engine without data: ErrorException: Invalid serialization data for VESK\Engine object
  Randomizer, one byte short: %s: unserialize(): Error at offset %d of %d bytes / false
  Randomizer, intact: 'VESK\\Engine'
