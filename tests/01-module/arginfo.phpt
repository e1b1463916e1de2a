--TEST--
src/vesk_arginfo.h is made from src/vesk.stub.php as it stands
--SKIPIF--
<?php if (!getenv('VESK_SOURCE_DIR')) die('skip VESK_SOURCE_DIR (the source tree) is not set'); ?>
--FILE--
<?php
exec(escapeshellarg(getenv('VESK_SOURCE_DIR') . '/scripts/gen-arginfo.sh') . ' --check 2>&1', $output, $status);
echo $status === 0 ? "current\n" : implode("\n", $output) . "\n";
--EXPECT--
current
