--TEST--
One version in src/vesk.h, package.xml, CHANGELOG.md, the reference and the loaded module
--SKIPIF--
<?php if (!getenv('VESK_SOURCE_DIR')) die('skip VESK_SOURCE_DIR (the source tree) is not set'); ?>
--FILE--
<?php
$root = rtrim(getenv('VESK_SOURCE_DIR'), '/');
$read = function (string $file, string $pattern, int $group = 1) use ($root): string {
    return preg_match($pattern, (string) @file_get_contents("$root/$file"), $m) ? $m[$group] : "(none in $file)";
};
$xml = (string) file_get_contents("$root/package.xml");
$versions = [
    'src/vesk.h' => $read('src/vesk.h', '/^#define PHP_VESK_VERSION "([^"]+)"$/m'),
    'package.xml release' => $read('package.xml', '#<version>\s*<release>([^<]+)</release>#'),
    'package.xml api' => $read('package.xml', '#<version>\s*<release>[^<]+</release>\s*<api>([^<]+)</api>#'),
    // The newest release: the first heading after an optional [Unreleased].
    'CHANGELOG.md' => $read('CHANGELOG.md', '/^## \[(\d[^\]]*)\] - \d{4}-\d{2}-\d{2}$/m'),
    'docs/README.md' => $read('docs/README.md', '/describes version (\S+?)\.?$/m'),
    'the loaded module' => phpversion('vesk'),
];
$dates = [
    'package.xml' => $read('package.xml', '#<date>([^<]+)</date>#'),
    'CHANGELOG.md' => $read('CHANGELOG.md', '/^## \[\d[^\]]*\] - (\d{4}-\d{2}-\d{2})$/m'),
];
foreach (['version' => $versions, 'date' => $dates] as $what => $found) {
    if (count(array_unique($found)) === 1) {
        echo "one $what\n";
    } else {
        echo "the $what differs:\n";
        foreach ($found as $where => $value) echo "  $where: $value\n";
    }
}
var_dump((bool) preg_match('/^\d+\.\d+\.\d+$/', $versions['src/vesk.h']));
?>
--EXPECT--
one version
one date
bool(true)
