--TEST--
examples/demo.php shows every generator class, each class of another language beside what that language's runtime gave (its table's values, not vesk's), and finds every class alike
--SKIPIF--
<?php if (!getenv('VESK_SOURCE_DIR')) die('skip VESK_SOURCE_DIR (the source tree) is not set'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/tables.inc';

ob_start();
require getenv('VESK_SOURCE_DIR') . '/examples/demo.php';
$shown = ob_get_clean();

$generators = array_filter(get_declared_classes(), function ($c) {
    return (new ReflectionClass($c))->implementsInterface('VESK\RNGInterface') && strncmp($c, 'VESK\\', 5) === 0;
});
sort($generators);
$listed = array_keys(CLASSES);
sort($listed);
echo $listed === $generators ? "every class listed\n" : 'classes missing: ' . implode(', ', array_diff($generators, $listed))
    . '; not classes: ' . implode(', ', array_diff($listed, $generators)) . "\n";

/* The values written beside a class are those of its runtime's table. */
foreach (CLASSES as $class => $runtime) {
    if ($runtime === null) {
        continue;
    }
    $table = isset(VESK_TABLES[$class]) ? __DIR__ . '/../12-languages/' . VESK_TABLES[$class] . '.table' : null;
    $found = null;
    foreach ($table ? table_cases($table) : [] as [$seed, $steps, $results]) {
        if ($seed === (string)SEED && $steps === 'range(1,6)*3') {
            $found = $results;
        }
    }
    echo $class, ': ', $found === null ? "no line \"42<TAB>range(1,6)*3\" in its table\n"
        : ($found === $runtime[2] ? "as its runtime's table\n" : "$runtime[2], where its runtime's table has $found\n");
}

foreach (['DIFFERENT', 'NO'] as $word) {
    if (preg_match("/\\b$word\\b/", $shown)) {
        echo "the demo finds something $word:\n$shown";
    }
}
echo substr_count($shown, ', the same'), " classes draw as their runtimes\n";
?>
--EXPECT--
every class listed
VESK\PythonRandom: as its runtime's table
VESK\NumPyRandomState: as its runtime's table
VESK\JavaRandom: as its runtime's table
VESK\SeedRandom: as its runtime's table
VESK\DotNetRandom: as its runtime's table
VESK\LuaRandom: as its runtime's table
VESK\NumPyGenerator: as its runtime's table
7 classes draw as their runtimes
