--TEST--
Fuzzed payloads and __unserialize() data (fixed seed): each restores a working generator or is refused cleanly
--DESCRIPTION--
Runs tests/fuzz/payloads.php in-process: every truncation of two payloads, then 2000 random cases, and
where the engine has Random\Engine (PHP 8.2 and later) 1000 cases of Randomizers over VESK\Engine. Run it
standalone with other seeds and counts: php -d extension=vesk.so tests/fuzz/payloads.php SEED COUNT [-v]
--FILE--
<?php
require __DIR__ . '/../fuzz/payloads.php';
error_reporting(-1);

$run = fz_run(20261222, 2000);
if ($run->failures) {
    echo implode("\n", fz_report($run)), "\n";
} else {
    echo "no failures\n";
}
echo 'restored and refused cases: ', var_export($run->restored > 200 && $run->refused > 2000, true), "\n";
echo 'refusals at a predicted offset: ', var_export($run->offsets > 1000, true), "\n";
echo 'Randomizers where the engine has Random\Engine: ',
    var_export(($run->randomizers > 500) === interface_exists('Random\Engine'), true), "\n";
?>
--EXPECT--
no failures
restored and refused cases: true
refusals at a predicted offset: true
Randomizers where the engine has Random\Engine: true
