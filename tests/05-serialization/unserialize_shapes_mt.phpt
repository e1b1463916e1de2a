--TEST--
__unserialize() of the MT classes refuses data of any other shape or range and leaves the object unchanged
--FILE--
<?php
require __DIR__ . '/shapes.inc';
watch_errors();

$mt = ['VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB'];
run_shapes($mt, [
    'table word -1' => [0, -1, $mt],
    'table word 2^32' => [623, 2 ** 32, $mt],
    'left -1' => [624, -1, $mt],
    'left 625' => [624, 625, $mt],
    'accepted: table word 2^32 - 1' => [623, 2 ** 32 - 1, $mt],
    'accepted: left 624' => [624, 624, $mt],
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
table word -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
table word 2^32: ErrorException(0): Invalid serialization data for <class> object; unchanged
left -1: ErrorException(0): Invalid serialization data for <class> object; unchanged
left 625: ErrorException(0): Invalid serialization data for <class> object; unchanged
accepted: table word 2^32 - 1: no exception; CHANGED properties, state
accepted: left 624: no exception; CHANGED properties, state
O: envelope, state one short: ErrorException(0): Invalid serialization data for <class> object
