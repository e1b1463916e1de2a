--TEST--
VESK\JavaRandom gives what the JDK's java.util.Random gives (the table JavaRandomOracle.java wrote): every method, seeds at the edges and random ones, range() at counts of 1, 2^31 - 1, 2^31, 2^53 and with the maximum PHP_INT_MAX, shuffles and jumps
--FILE--
<?php
require __DIR__ . '/tables.inc';

$file = __DIR__ . '/java_random.table';
$bad = table_mismatches($file, function (int $seed) {
    return new VESK\JavaRandom($seed);
});
printf("%d cases, %d differ\n%s", count(table_lines($file)), count($bad), implode("\n", array_slice($bad, 0, 5)));
?>
--EXPECT--
540 cases, 0 differ
