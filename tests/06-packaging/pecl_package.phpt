--TEST--
The PECL package of the checkout builds, installs and loads on this engine
--SKIPIF--
<?php
require __DIR__ . '/packaging.inc';
if (getenv('SKIP_SLOW_TESTS')) die('skip slow test (builds the extension)');
// run-tests -m sets it (--asan too, with SKIP_ASAN); memcheck would follow configure and the compiler.
if (getenv('USE_ZEND_ALLOC') === '0' && !getenv('SKIP_ASAN')) die('skip valgrind run');
$source = getenv('VESK_SOURCE_DIR');
if (!$source || !is_file("$source/package.xml")) die('skip VESK_SOURCE_DIR is not set to a checkout with package.xml');
if (!command_exists('pecl')) die('skip pecl is missing (apt-get install php-pear)');
foreach (['make', 'tar'] as $tool) {
    if (!command_exists($tool)) die("skip $tool is missing");
}
$tools = packaging_tools();
if (is_string($tools)) die("skip $tools");
?>
--FILE--
<?php
/* Builds the package with pecl, asks pecl whether it would install it on
 * this engine, builds and installs it the way `pecl install` would (phpize,
 * configure, make, make install) into a scratch root, and loads the
 * installed module into a bare engine. */
require __DIR__ . '/packaging.inc';
$source = realpath(getenv('VESK_SOURCE_DIR'));
$tools = packaging_tools();
$xml = file_get_contents("$source/package.xml");

// Every source, test and example file git tracks is packaged, and nothing
// else under src/, tests/ and examples/; the fuzz targets' harness and
// corpus (tests/fuzz/) belong to the checkout.
if (command_exists('git')) {
    $git = 'git -c safe.directory=' . escapeshellarg($source) . ' -C ' . escapeshellarg($source);
    $top = trim((string) shell_exec("$git rev-parse --show-toplevel 2>/dev/null"));
    if ($top !== '' && realpath($top) === $source) {
        exec("$git ls-files -- config.m4 src tests examples ':!tests/fuzz'", $tracked, $rc);
        $rc === 0 or print("git ls-files failed\n");
        $packaged = array_values(array_filter(package_xml_files($xml), function ($f) {
            return $f === 'config.m4' || preg_match('#^(src|tests|examples)/#', $f) && strncmp($f, 'tests/fuzz/', 11) !== 0;
        }));
        foreach (array_diff($tracked, $packaged) as $f) echo "tracked but not in package.xml: $f\n";
        foreach (array_diff($packaged, $tracked) as $f) echo "in package.xml but not tracked: $f\n";
    }
}

preg_match('#<version>\s*<release>([^<]+)</release>#', $xml, $m) or die("no release version in package.xml\n");
$version = $m[1];
preg_match('#<date>([^<]+)</date>#', $xml, $m) or die("no release date in package.xml\n");
$date = $m[1];

$scratch = sys_get_temp_dir() . '/vesk-package-' . bin2hex(random_bytes(6));
mkdir($scratch, 0700) or die("cannot create $scratch\n");
register_shutdown_function('remove_tree', $scratch);

// HOME keeps a user's .pearrc out of it; the output is shown only on trouble.
$log = "$scratch/pecl.log";
// PEAR's scratch folders go there too.
$pear_dirs = '';
foreach (['temp_dir', 'download_dir', 'cache_dir'] as $setting) {
    $pear_dirs .= " -d $setting=" . escapeshellarg("$scratch/pear");
}
run_logged('HOME=' . escapeshellarg($scratch) . " pecl$pear_dirs package " . escapeshellarg("$source/package.xml"), $scratch, $log);
// On any day but the release date pecl warns that the date is not today;
// that warning alone is accepted.
$not_today = "Warning: Channel validator warning: field \"date\" - Release Date \"$date\" is not today";
$said = array_diff(file($log, FILE_IGNORE_NEW_LINES), [$not_today]);
if (preg_grep('/warning|error/i', $said)) {
    echo "pecl package complained:\n", implode("\n", $said), "\n";
}
$tarballs = glob("$scratch/*.tgz");
echo 'package: ', str_replace($version, 'VERSION', implode(' ', array_map('basename', $tarballs))), "\n";
count($tarballs) === 1 or exit(1);

// `pecl install` on this engine accepts the package: --pretend stops after
// the dependency checks, the PHP version range among them, and installs
// nothing. pecl runs on the engine with its own ini files and needs their xml.
if (engine_has_xml()) {
    exec('HOME=' . escapeshellarg($scratch) . ' PHP_PEAR_PHP_BIN=' . escapeshellarg(PHP_BINARY)
        . " pecl$pear_dirs install --pretend " . escapeshellarg($tarballs[0]) . ' 2>&1', $pretend, $rc);
    $accepted = $rc === 0 && in_array("channel://pecl.php.net/vesk-$version", $pretend, true);
    echo 'pecl install accepts it on PHP ', PHP_MAJOR_VERSION, '.', PHP_MINOR_VERSION, ': ',
        $accepted ? 'yes' : "no\n" . implode("\n", $pretend), "\n";
} else {
    echo 'pecl install accepts it on PHP ', PHP_MAJOR_VERSION, '.', PHP_MINOR_VERSION, ": not asked, the engine has no xml\n";
}

// Then pecl install's steps, into a scratch root.
run_logged('tar xzf ' . escapeshellarg($tarballs[0]), $scratch, "$scratch/tar.log");
$tree = "$scratch/vesk-$version";
is_file("$tree/config.m4") or die("the package has no vesk-$version/config.m4\n");
$jobs = max(1, (int) shell_exec('nproc 2>/dev/null'));
$root = "$scratch/root";
run_logged(escapeshellarg($tools['phpize']), $tree, "$scratch/phpize.log");
run_logged('./configure --with-php-config=' . escapeshellarg($tools['php-config']), $tree, "$scratch/configure.log");
run_logged("make -j$jobs", $tree, "$scratch/make.log");
run_logged('make install INSTALL_ROOT=' . escapeshellarg($root), $tree, "$scratch/install.log");
$extension_dir = trim((string) shell_exec(escapeshellarg($tools['php-config']) . ' --extension-dir'));
$module = "$root$extension_dir/vesk.so";
echo 'installed: ', is_file($module) ? 'vesk.so' : "nothing at $module", "\n";

$code = <<<'PHP'
echo "vesk ", phpversion('vesk'), "\n";
$draw = (new VESK\MT19937(1))->next();
mt_srand(1);
echo "MT19937(1)->next() is mt_rand() after mt_srand(1): ", $draw === mt_rand() ? "yes" : "no, $draw", "\n";
PHP;
exec(escapeshellarg(PHP_BINARY) . ' -n -d extension=' . escapeshellarg($module) . ' -r ' . escapeshellarg($code) . ' 2>&1', $out, $rc);
echo str_replace("vesk $version", 'vesk VERSION', implode("\n", $out)), "\n";
echo $rc === 0 ? '' : "exit status $rc\n";

// In an engine root of the project's own (VESK_PECL_INSTALL), `pecl install`
// itself builds the archive and installs it into the engine's extension
// folder; the module loads from there by name, then `pecl uninstall` takes it
// away again. One line says which case ran.
if (!getenv('VESK_PECL_INSTALL')) {
    echo "pecl install into the engine: not here (only in an engine root of the project's own)\n";
} elseif (!engine_has_xml()) {
    echo "pecl install into the engine: impossible, the engine has no xml\n";
} else {
    // One install at a time in a root that several checkouts may share.
    $lock = fopen(sys_get_temp_dir() . '/vesk-pecl-install.lock', 'c');
    flock($lock, LOCK_EX);
    $suffix = preg_replace('/^php/', '', basename(PHP_BINARY));
    $pecl = 'HOME=' . escapeshellarg($scratch) . ' PHP_PEAR_PHP_BIN=' . escapeshellarg(PHP_BINARY)
        . " pecl$pear_dirs -d php_suffix=" . escapeshellarg($suffix);
    exec("$pecl install -f " . escapeshellarg($tarballs[0]) . ' 2>&1', $install, $rc);
    $installed = $rc === 0 && in_array("install ok: channel://pecl.php.net/vesk-$version", $install, true);
    $loaded = [];
    exec(escapeshellarg(PHP_BINARY) . ' -n -d extension=vesk -r ' . escapeshellarg($code) . ' 2>&1', $loaded);
    exec("$pecl uninstall vesk 2>&1", $uninstall, $rc);
    $uninstalled = $rc === 0 && !is_file("$extension_dir/vesk.so");
    flock($lock, LOCK_UN);
    if ($installed && $loaded === $out && $uninstalled) {
        echo "pecl install into the engine: installed, loaded by name as above, uninstalled\n";
    } else {
        echo "pecl install into the engine: failed\n";
        echo 'pecl install: ', $installed ? 'ok' : implode("\n", array_slice($install, -20)), "\n";
        echo "loaded by name:\n", implode("\n", $loaded), "\n";
        echo 'pecl uninstall: ', $uninstalled ? 'ok' : implode("\n", $uninstall), "\n";
    }
}
?>
--EXPECTF--
package: vesk-VERSION.tgz
pecl install accepts it on PHP %d.%d: %r(yes|not asked, the engine has no xml)%r
installed: vesk.so
vesk VERSION
MT19937(1)->next() is mt_rand() after mt_srand(1): yes
pecl install into the engine: %r(not here \(only in an engine root of the project's own\)|installed, loaded by name as above, uninstalled)%r
