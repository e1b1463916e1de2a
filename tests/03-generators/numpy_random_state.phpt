--TEST--
VESK\NumPyRandomState draws what NumPy's legacy RandomState draws: every method at seeds from 0 to 2^32 - 1, over spans at every edge, and refuses the seeds NumPy refuses, naming the same bounds
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/tables.inc';

$table = __DIR__ . '/numpy_random_state.table';
echo table_report($table, table_lines($table, function ($seed) {
    return new VESK\NumPyRandomState($seed);
}));
?>
--EXPECT--
numpy_random_state.table: 810 lines as the runtime's
