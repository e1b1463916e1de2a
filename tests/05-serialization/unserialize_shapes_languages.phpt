--TEST--
__unserialize() of JavaRandom, SeedRandom, DotNetRandom and LuaRandom refuses data of any other shape, a seed outside 48 bits, a kept Gaussian that is no finite float, indices and bytes outside 0 ... 255, .NET's indices outside 0 ... 55 or not 21 apart in their cycle, its unused word 0 other than 0 and words outside C#'s int
--FILE--
<?php
require __DIR__ . '/shapes.inc';
watch_errors();

$java = ['VESK\JavaRandom'];
$seedrandom = ['VESK\SeedRandom'];
$dotnet = ['VESK\DotNetRandom'];
$lua = ['VESK\LuaRandom'];
// After 700 draws, DotNetRandom's indices are 40 and 6.
run_shapes(array_merge($java, $seedrandom, $dotnet, $lua), [
    'seed -1' => [0, -1, $java],
    'seed 2^48' => [0, 2 ** 48, $java],
    'seed PHP_INT_MIN' => [0, PHP_INT_MIN, $java],
    'accepted: seed 2^48 - 1' => [0, 2 ** 48 - 1, $java],
    // A second integer is a kept Gaussian, a finite double's bits.
    'Gaussian infinite' => [1, 0x7FF0000000000000, $java],
    'Gaussian NaN' => [1, 0x7FF8000000000000, $java],
    'Gaussian a float' => [1, 0.5, $java],
    'a third integer' => [2, 0, $java],
    'accepted: Gaussian 0.0' => [1, 0, $java],
    'accepted: Gaussian -2.5' => [1, -4610560118520545280, $java],
    'i 256' => [0, 256, $seedrandom],
    'j -1' => [1, -1, $seedrandom],
    'first byte 256' => [2, 256, $seedrandom],
    'last byte -1' => [257, -1, $seedrandom],
    'accepted: i 255' => [0, 255, $seedrandom],
    'accepted: j 0' => [1, 0, $seedrandom],
    'inext 56' => [0, 56, $dotnet],
    'inext -1' => [0, -1, $dotnet],
    'inext 0, inextp 6' => [0, 0, $dotnet],
    'inextp 5' => [1, 5, $dotnet],
    'inextp 7' => [1, 7, $dotnet],
    'word 0 1' => [2, 1, $dotnet],
    'word 1 2^31' => [3, 2 ** 31, $dotnet],
    'word 55 -2^31 - 1' => [57, -2 ** 31 - 1, $dotnet],
    'accepted: word 55 -2^31' => [57, -2 ** 31, $dotnet],
    'accepted: word 1 2^31 - 1' => [3, 2 ** 31 - 1, $dotnet],
    'accepted: a Lua word PHP_INT_MIN' => [0, PHP_INT_MIN, $lua],
    'accepted: a Lua word -1' => [3, -1, $lua],
]);
?>
--EXPECT--
valid data: restored
empty array: ErrorException(0): Invalid serialization data for <class> object; unchanged
properties only: ErrorException(0): Invalid serialization data for <class> object; unchanged
a third element: ErrorException(0): Invalid serialization data for <class> object; unchanged
keys 1 and 2: ErrorException(0): Invalid serialization data for <class> object; unchanged
string keys: ErrorException(0): Invalid serialization data for <class> object; unchanged
properties null: ErrorException(0): Invalid serialization data for <class> object; unchanged
properties a string: ErrorException(0): Invalid serialization data for <class> object; unchanged
properties an object: ErrorException(0): Invalid serialization data for <class> object; unchanged
state a string: ErrorException(0): Invalid serialization data for <class> object; unchanged
state an object: ErrorException(0): Invalid serialization data for <class> object; unchanged
state empty: ErrorException(0): Invalid serialization data for <class> object; unchanged
state one short: ErrorException(0): Invalid serialization data for <class> object; unchanged
state one extra (VESK\JavaRandom): no exception; CHANGED properties, state
state one extra (VESK\SeedRandom): ErrorException(0): Invalid serialization data for <class> object; unchanged
state one extra (VESK\DotNetRandom): ErrorException(0): Invalid serialization data for <class> object; unchanged
state one extra (VESK\LuaRandom): ErrorException(0): Invalid serialization data for <class> object; unchanged
state keys from 1: ErrorException(0): Invalid serialization data for <class> object; unchanged
state string keys: ErrorException(0): Invalid serialization data for <class> object; unchanged
first integer a float: ErrorException(0): Invalid serialization data for <class> object; unchanged
first integer a numeric string: ErrorException(0): Invalid serialization data for <class> object; unchanged
second integer true: ErrorException(0): Invalid serialization data for <class> object; unchanged
last integer null: ErrorException(0): Invalid serialization data for <class> object; unchanged
last integer an array: ErrorException(0): Invalid serialization data for <class> object; unchanged
seed -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
seed 2^48: ErrorException(0): Invalid serialization data for <class> object; unchanged
seed PHP_INT_MIN: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: seed 2^48 - 1: no exception; CHANGED properties, state
Gaussian infinite: ErrorException(0): Invalid serialization data for <class> object; unchanged
Gaussian NaN: ErrorException(0): Invalid serialization data for <class> object; unchanged
Gaussian a float: ErrorException(0): Invalid serialization data for <class> object; unchanged
a third integer: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: Gaussian 0.0: no exception; CHANGED properties, state
accepted: Gaussian -2.5: no exception; CHANGED properties, state
i 256: ErrorException(0): Invalid serialization data for <class> object; unchanged
j -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
first byte 256: ErrorException(0): Invalid serialization data for <class> object; unchanged
last byte -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: i 255: no exception; CHANGED properties, state
accepted: j 0: no exception; CHANGED properties, state
inext 56: ErrorException(0): Invalid serialization data for <class> object; unchanged
inext -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
inext 0, inextp 6: ErrorException(0): Invalid serialization data for <class> object; unchanged
inextp 5: ErrorException(0): Invalid serialization data for <class> object; unchanged
inextp 7: ErrorException(0): Invalid serialization data for <class> object; unchanged
word 0 1: ErrorException(0): Invalid serialization data for <class> object; unchanged
word 1 2^31: ErrorException(0): Invalid serialization data for <class> object; unchanged
word 55 -2^31 - 1: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: word 55 -2^31: no exception; CHANGED properties, state
accepted: word 1 2^31 - 1: no exception; CHANGED properties, state
accepted: a Lua word PHP_INT_MIN: no exception; CHANGED properties, state
accepted: a Lua word -1: no exception; CHANGED properties, state
O: envelope, state one short: ErrorException(0): Invalid serialization data for <class> object
