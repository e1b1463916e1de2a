<?php
require __DIR__ . '/../lib/stub.inc';

$ext = new ReflectionExtension('vesk');
$names = $ext->getClassNames();
sort($names);
var_dump($names === stub_names());
foreach ($names as $name) {
    // VESK\Engine, PHP 8.2 and later: tests/08-randomizer/stub.phpt.
    if ($name !== 'VESK\Engine') {
        compare_with_stub($name);
    }
}
