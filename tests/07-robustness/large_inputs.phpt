--TEST--
Large inputs: a 10^7-element shuffle in place and a 10^8-byte strShuffle
--SKIPIF--
<?php
// run-tests -m (memcheck) turns the engine allocator off; --asan does too but sets SKIP_ASAN.
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip too slow under valgrind');
?>
--INI--
memory_limit=-1
--FILE--
<?php
$n = 10 ** 7;
$a = range(0, $n - 1);
$g = new VESK\XorShift128Plus(1);
$before = memory_get_usage();
$peak = memory_get_peak_usage();
$shuffled = $g->shuffle($a);
var_dump($shuffled);
// Passing $a by reference wraps it in a 32-byte reference; the array itself is not copied.
printf("no copy: %s\n", var_export(memory_get_peak_usage() - $peak < 1024 && memory_get_usage() - $before < 1024, true));
printf("permutation: %s\n", var_export(count($a) === $n && array_sum($a) === $n * ($n - 1) / 2
    && $a !== range(0, $n - 1), true));
unset($a);

$s = str_repeat("\x00\x01\x02\xff", 25 * 10 ** 6);
$t = (new VESK\MT19937(2))->strShuffle($s);
printf("bytes kept: %s, input unchanged: %s\n", var_export(count_chars($t, 1) === count_chars($s, 1), true),
    var_export(substr($s, 0, 8) === "\x00\x01\x02\xff\x00\x01\x02\xff", true));
--EXPECT--
bool(true)
no copy: true
permutation: true
bytes kept: true, input unchanged: true
