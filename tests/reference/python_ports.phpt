--TEST--
The plain PHP ports of random.Random and RandomState, the reference model of PythonRandom and NumPyRandomState, draw what the runtimes' tables hold
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/tables.inc';
require __DIR__ . '/../lib/python_ports.inc';

$table = __DIR__ . '/../03-generators/python_random.table';
echo table_report($table, table_lines($table, function ($seed) {
    return new RefPythonRandom($seed);
}));
$table = __DIR__ . '/../03-generators/numpy_random_state.table';
echo table_report($table, table_lines($table, function ($seed) {
    return new RefNumPyRandomState($seed);
}));
?>
--EXPECT--
python_random.table: 772 lines as the runtime's
numpy_random_state.table: 810 lines as the runtime's
