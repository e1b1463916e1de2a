--TEST--
The classes that reproduce other languages' generators give what those languages' runtimes gave (the tables tests/tools/language-tables.sh wrote): CPython's random.Random, NumPy's RandomState and Generator (default_rng), the JDK's java.util.Random, the npm package seedrandom, Mono's System.Random and Lua 5.4's math.random, every method at seeds at the edges and random ones, string seeds ('', ASCII, UTF-8, bytes, CJK and emoji text), range() at every edge of the span up to the full 64-bit one, shuffles, jumps, and the seeds a runtime refuses
--FILE--
<?php
require __DIR__ . '/../lib/tables.inc';

foreach (array_keys(VESK_TABLES) as $class) {
    echo table_report($class, function ($seed) use ($class) {
        return new $class($seed);
    });
}
?>
--EXPECT--
python_random: 1374 cases, 0 differ
numpy_random_state: 867 cases, 0 differ
java_random: 867 cases, 0 differ
seedrandom: 1174 cases, 0 differ
dotnet_random: 952 cases, 0 differ
lua_random: 1234 cases, 0 differ
numpy_generator: 758 cases, 0 differ
