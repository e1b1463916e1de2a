--TEST--
The loaded classes have exactly the API that src/vesk.stub.php declares
--FILE--
<?php
require __DIR__ . '/../lib/stub.inc';

$ext = new ReflectionExtension('vesk');
$names = $ext->getClassNames();
sort($names);
var_dump($names === stub_names());
foreach ($names as $name) {
    // VESK\Engine, PHP 8.2 and later: tests/08-randomizer/stub.phpt.
    if ($name !== 'VESK\Engine') {
        compare_with_stub($name);
    }
}
--EXPECT--
bool(true)
VESK\DotNetRandom: as in the stub
VESK\GLibCRand: as in the stub
VESK\JavaRandom: as in the stub
VESK\LuaRandom: as in the stub
VESK\MT19937: as in the stub
VESK\MT19937MB: as in the stub
VESK\MT19937PHP: as in the stub
VESK\NumPyGenerator: as in the stub
VESK\NumPyRandomState: as in the stub
VESK\PythonRandom: as in the stub
VESK\RNGInterface: as in the stub
VESK\SeedRandom: as in the stub
VESK\XorShift128Plus: as in the stub
