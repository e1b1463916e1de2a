--TEST--
The fuzz targets' corpus and the inputs that found faults run clean
--DESCRIPTION--
Replays tests/fuzz/corpus and tests/fuzz/regressions through the targets of
scripts/fuzz.sh (the replay module is loaded on the sanitizer engine), where
a sanitizer report, a leak or a broken rule ends the process.
--SKIPIF--
<?php
if (!function_exists('vesk_fuzz_replay')) die('skip the replay module is loaded on the sanitizer engine');
?>
--INI--
display_errors=0
error_reporting=E_ALL
--FILE--
<?php
$counts = [];
foreach (['corpus', 'regressions'] as $set) {
    foreach (['unserialize', 'calls'] as $target) {
        $inputs = glob(__DIR__ . "/../fuzz/$set/$target/*");
        foreach ($inputs as $input) {
            vesk_fuzz_replay($target, file_get_contents($input));
        }
        $counts[] = "$set/$target: " . count($inputs);
    }
}
echo implode("\n", $counts), "\n";
?>
--EXPECTF--
corpus/unserialize: %d
corpus/calls: %d
regressions/unserialize: %d
regressions/calls: %d
