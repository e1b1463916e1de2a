--TEST--
A Randomizer over each class, serialized on amd64 (in machines.expect), restores on every machine into one that continues as it did there
--SKIPIF--
<?php if (PHP_VERSION_ID < 80200) die('skip needs Random\Randomizer (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/machines.inc';

$expected = file(__DIR__ . '/machines.expect', FILE_IGNORE_NEW_LINES);
$then = [];
foreach ($expected as $line) {
    if (preg_match('/^randomizer (\S+) (\S+) then (nextInt|next): (.*)$/', $line, $m)) {
        $then["$m[1] $m[2]"][$m[3]] = $m[4];
    }
}
foreach ($expected as $line) {
    if (preg_match('/^payload (\S+) (\S+) after randomizer serialized: (?!md5 )(.*)$/', $line, $m)) {
        $r = unserialize($m[3]);
        $g = $r->engine->__serialize()[0];
        $same = implode(' ', [$r->nextInt(), $r->nextInt()]) === $then["$m[1] $m[2]"]['nextInt'] &&
            implode(' ', [$g->next(), $g->next()]) === $then["$m[1] $m[2]"]['next'];
        echo "$m[1] Randomizer ", $same ? 'continues as on amd64' : 'DIFFERS', "\n";
    }
}
?>
--EXPECT--
GLibCRand Randomizer continues as on amd64
MT19937 Randomizer continues as on amd64
MT19937PHP Randomizer continues as on amd64
MT19937MB Randomizer continues as on amd64
XorShift128Plus Randomizer continues as on amd64
PythonRandom Randomizer continues as on amd64
NumPyRandomState Randomizer continues as on amd64
JavaRandom Randomizer continues as on amd64
SeedRandom Randomizer continues as on amd64
DotNetRandom Randomizer continues as on amd64
LuaRandom Randomizer continues as on amd64
NumPyGenerator Randomizer continues as on amd64
