--TEST--
In strict mode a seed of the wrong type is a TypeError on every version, 7.4 included
--FILE--
<?php
declare(strict_types=1);
require __DIR__ . '/../lib/common.inc';

foreach (['VESK\PythonRandom' => [1.5, null], 'VESK\NumPyRandomState' => [1.5, '7']] as $class => $seeds) {
    foreach ($seeds as $seed) {
        echo preg_replace('/^(\w+): .*(, \w+ given)$/', '$1 ...$2', attempt(function () use ($class, $seed) {
            return new $class($seed);
        })), "\n";
    }
}
?>
--EXPECT--
TypeError ..., float given
TypeError ..., null given
TypeError ..., float given
TypeError ..., string given
