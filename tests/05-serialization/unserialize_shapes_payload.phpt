--TEST--
__unserialize() of GLibCRand and XorShift128Plus refuses data of any other shape, and pos outside the ring
--SKIPIF--
<?php if (PHP_VERSION_ID < 80100) die('skip __unserialize() is there from PHP 8.1'); ?>
--FILE--
<?php
require __DIR__ . '/shapes.inc';
watch_errors();

run_shapes(['VESK\GLibCRand', 'VESK\XorShift128Plus'], [
    'pos -1' => [0, -1, ['VESK\GLibCRand']],
    'pos 344' => [0, 344, ['VESK\GLibCRand']],
    'accepted: pos 343' => [0, 343, ['VESK\GLibCRand']],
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
state one extra: ErrorException(0): Invalid serialization data for <class> object; unchanged
state keys from 1: ErrorException(0): Invalid serialization data for <class> object; unchanged
state string keys: ErrorException(0): Invalid serialization data for <class> object; unchanged
first integer a float: ErrorException(0): Invalid serialization data for <class> object; unchanged
first integer a numeric string: ErrorException(0): Invalid serialization data for <class> object; unchanged
second integer true: ErrorException(0): Invalid serialization data for <class> object; unchanged
last integer null: ErrorException(0): Invalid serialization data for <class> object; unchanged
last integer an array: ErrorException(0): Invalid serialization data for <class> object; unchanged
pos -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
pos 344: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: pos 343: no exception; CHANGED properties, state
O: envelope, state one short: ErrorException(0): Invalid serialization data for <class> object
