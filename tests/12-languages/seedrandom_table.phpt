--TEST--
VESK\SeedRandom gives what the npm package seedrandom gives under node (the table seedrandom_oracle.js wrote): every method, int seeds at the edges, past 2^53 and random, string seeds empty, ASCII, accented, CJK and emoji, range() at counts of 1, 2^31 - 1, 2^31, 2^53 and beyond, shuffles
--FILE--
<?php
require __DIR__ . '/tables.inc';

$file = __DIR__ . '/seedrandom.table';
$bad = table_mismatches($file, function ($seed) {
    return new VESK\SeedRandom($seed);
});
printf("%d cases, %d differ\n%s", count(table_lines($file)), count($bad), implode("\n", array_slice($bad, 0, 5)));
?>
--EXPECT--
1080 cases, 0 differ
