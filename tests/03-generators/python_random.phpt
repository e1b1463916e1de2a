--TEST--
VESK\PythonRandom draws what CPython's random.Random draws: every method at int seeds (0, 1, -1, the int range's ends, others) and string seeds ('', ASCII, UTF-8, bytes, a key longer than the table), over spans at every edge
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/tables.inc';

$table = __DIR__ . '/python_random.table';
echo table_report($table, table_lines($table, function ($seed) {
    return new VESK\PythonRandom($seed);
}));
?>
--EXPECT--
python_random.table: 772 lines as the runtime's
