--TEST--
C++ unit tests of the polynomial arithmetic, of each generator's jump and of Java's StrictMath.log (Google Test)
--SKIPIF--
<?php
if (getenv('VESK_JUMP_TEST') === false || getenv('VESK_JUMP_TEST') === '') {
    die('skip VESK_JUMP_TEST is not set (scripts/test.sh builds tests/unit/jump_test.cpp)');
}
?>
--FILE--
<?php
exec(escapeshellarg(getenv('VESK_JUMP_TEST')) . ' --gtest_brief=1 2>&1', $out, $rc);
echo $rc === 0 ? "passed\n" : implode("\n", $out) . "\nexit $rc\n";
?>
--EXPECT--
passed
