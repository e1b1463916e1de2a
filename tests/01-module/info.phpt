--TEST--
Module record, information page and the registered names
--FILE--
<?php
// The version itself: tests/06-packaging/version.phpt.
var_dump((bool) preg_match('/^\d+\.\d+\.\d+$/', phpversion('vesk')));
$ext = new ReflectionExtension('vesk');
var_dump($ext->getFunctions(), $ext->getINIEntries());
$names = $ext->getClassNames();
// VESK\Engine, a Random\Engine, is registered last where the engine has Random\Engine (PHP 8.2 and later).
var_dump(array_slice($names, 13) === (interface_exists('Random\Engine') ? ['VESK\Engine'] : []));
echo implode(', ', array_slice($names, 0, 13)), "\n";

ob_start();
$ext->info();
$info = implode("\n", array_filter(array_map('trim', explode("\n", ob_get_clean()))));
// VESK\Engine is there where the engine has Random\Engine (PHP 8.2 and later).
$engine = interface_exists('Random\Engine') ? 'available' : 'not available (needs PHP 8.2 or later)';
echo str_replace(['=> ' . phpversion('vesk'), "Randomizer => $engine"], ['=> VERSION', 'Randomizer => AS HERE'], $info),
    "\n";

$serializable_classes = ["VESK\\GLibCRand" => true, "VESK\\MT19937" => false, "VESK\\MT19937PHP" => false, "VESK\\MT19937MB" => false, "VESK\\XorShift128Plus" => true, "VESK\\PythonRandom" => false, "VESK\\NumPyRandomState" => false, "VESK\\JavaRandom" => false, "VESK\\SeedRandom" => false, "VESK\\DotNetRandom" => false, "VESK\\LuaRandom" => false, "VESK\\NumPyGenerator" => false];
foreach ($serializable_classes as $class => $serializable) {
    $object = new $class(1);
    printf("%s: %s%s\n", $class, $object instanceof VESK\RNGInterface ? 'RNGInterface' : '-',
        $object instanceof Serializable ? ', Serializable' : '');
    $serializable === ($object instanceof Serializable) or print("unexpected Serializable\n");
    $r = new ReflectionClass($class);
    var_dump($r->getParentClass(), $r->isFinal() || $r->isAbstract(), $r->getConstants(), $r->getProperties());
}
--EXPECT--
bool(true)
array(0) {
}
array(0) {
}
bool(true)
VESK\RNGInterface, VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom, VESK\NumPyGenerator
vesk
vesk support => enabled
Version => VERSION
Generators => VESK\GLibCRand, VESK\XorShift128Plus, VESK\MT19937, VESK\MT19937PHP, VESK\MT19937MB, VESK\PythonRandom, VESK\NumPyRandomState, VESK\JavaRandom, VESK\SeedRandom, VESK\DotNetRandom, VESK\LuaRandom, VESK\NumPyGenerator
VESK\Engine for Random\Randomizer => AS HERE
VESK\GLibCRand: RNGInterface, Serializable
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\MT19937: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\MT19937PHP: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\MT19937MB: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\XorShift128Plus: RNGInterface, Serializable
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\PythonRandom: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\NumPyRandomState: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\JavaRandom: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\SeedRandom: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\DotNetRandom: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\LuaRandom: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
VESK\NumPyGenerator: RNGInterface
bool(false)
bool(false)
array(0) {
}
array(0) {
}
