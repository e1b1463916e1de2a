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
