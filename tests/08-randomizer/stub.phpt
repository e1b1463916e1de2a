--TEST--
VESK\Engine has exactly the API that src/vesk.stub.php declares
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/stub.inc';

compare_with_stub('VESK\Engine');
$r = new ReflectionClass('VESK\Engine');
var_dump($r->isInternal(), $r->isFinal(), $r->isCloneable(), $r->getProperties(), $r->getConstants());
--EXPECT--
VESK\Engine: as in the stub
bool(true)
bool(true)
bool(true)
array(0) {
}
array(0) {
}
