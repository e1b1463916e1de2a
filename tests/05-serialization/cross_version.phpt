--TEST--
Payloads across PHP versions: this engine writes its family's bytes and restores what PHP 7.4, 8.2 and 8.5 wrote, continuing the sequence
--DESCRIPTION--
fixtures/php-X.Y.inc is what make_fixtures.php wrote on PHP X.Y. Two families: PHP 7.4 writes GLibCRand and
XorShift128Plus in the C: form, PHP 8.1 and later in the O: form; the Mersenne Twisters and every payload method write
the same bytes everywhere, and so do PythonRandom, NumPyRandomState, JavaRandom, SeedRandom, DotNetRandom, LuaRandom and NumPyGenerator. On the engine a
fixture is named after, the tool must write it as committed; on every engine, serialize() must write its family's
bytes, and every fixture must restore with its properties and draw as a fresh object seeded and advanced the same way. Engines without their own fixture (8.4, 8.6) write the bytes of
8.2's and 8.5's, so what they write restores wherever those restore.
--FILE--
<?php
require __DIR__ . '/serialization.inc';
require __DIR__ . '/fixtures.inc';
watch_errors();

$files = fixture_files();
echo 'fixtures: ', implode(', ', array_keys($files)), "\n";
$fixtures = [];
foreach ($files as $name => $file) {
    $fixtures[$name] = require $file;
    if ("php-{$fixtures[$name]['php']}" !== $name) {
        echo "$name: made on PHP {$fixtures[$name]['php']}\n";
    }
}

$own = 'php-' . fixture_version();
$built = fixture_build();
if (isset($files[$own])) {
    echo 'the tool writes this engine\'s fixture as committed: ',
        var_export(fixture_text($built) === file_get_contents($files[$own]), true), "\n";
} else {
    echo "the tool writes this engine's fixture as committed: true\n"; // none for this version
}

echo "-- the bytes this engine writes\n";
/* The fixtures whose $field of object $k has the bytes this engine writes. */
function same_bytes(array $fixtures, array $mine, int $k, string $field): array
{
    return array_keys(array_filter($fixtures, function ($f) use ($mine, $k, $field) {
        return isset($mine[$field]) && ($f['objects'][$k][$field] ?? null) === $mine[$field];
    }));
}
$all = array_keys($fixtures);
$family = PHP_VERSION_ID >= 80100 ? ['php-8.2', 'php-8.5'] : ['php-7.4'];
$with_engine = class_exists('VESK\Engine') ? ['php-8.2', 'php-8.5'] : [];
foreach ($built['objects'] as $k => $o) {
    $two_forms = isset($o['payload']);
    $expected = [
        'serialized' => [$two_forms ? $family : $all, $two_forms ? "its family's" : 'every fixture'],
        'payload' => [$two_forms ? $all : [], 'every fixture'],
        'engine' => [$with_engine, 'every fixture with one, where VESK\\Engine exists'],
    ];
    $out = [];
    foreach ($expected as $field => [$want, $label]) {
        $got = same_bytes($fixtures, $o, $k, $field);
        if ($want || $got || $field === 'engine') {
            $out[] = "$field as " . ($got === $want ? $label : 'ONLY ' . (implode(', ', $got) ?: 'none'));
        }
    }
    echo substr($o['class'], 5), ': ', implode('; ', $out), "\n";
}

echo "-- restored from every fixture\n";
foreach ($fixtures as $name => $f) {
    foreach ($f['objects'] as $o) {
        $class = $o['class'];
        $fresh = function () use ($o) {
            return fixture_object($o['class'], $o['seed'], $o['draws']);
        };
        $results = [];
        $forms = ['serialize() ' . substr($o['serialized'], 0, 2) => function () use ($o) {
            return unserialize($o['serialized']);
        }];
        if (isset($o['payload'])) {
            $forms['payload'] = function () use ($o) {
                $g = new $o['class'](1);
                $g->unserialize($o['payload']);
                return $g;
            };
        }
        foreach ($forms as $form => $restore) {
            $g = $restore();
            $ok = $g instanceof $class && get_object_vars($g) === FIXTURE_PROPERTIES && same_draws($g, $fresh());
            $results[] = "$form " . ($ok ? 'continues' : 'DIFFERS');
        }
        if (isset($o['engine'])) {
            if (class_exists('VESK\Engine')) {
                $e = unserialize($o['engine']);
                $twin = $fresh();
                $r = new Random\Randomizer($e);
                $ok = $e instanceof VESK\Engine;
                for ($i = 0; $ok && $i < 20; $i++) {
                    $ok = $r->getInt(1, 1000000) === $twin->range(1, 1000000);
                }
                $results[] = 'VESK\Engine ' . ($ok ? 'continues where it exists' : 'DIFFERS');
            } else {
                $results[] = 'VESK\Engine continues where it exists'; // from PHP 8.2 on
            }
        }
        echo "$name ", substr($class, 5), ': ', implode(', ', $results), "\n";
    }
}
?>
--EXPECT--
fixtures: php-7.4, php-8.2, php-8.5
the tool writes this engine's fixture as committed: true
-- the bytes this engine writes
GLibCRand: serialized as its family's; payload as every fixture; engine as every fixture with one, where VESK\Engine exists
MT19937: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
MT19937PHP: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
MT19937MB: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
XorShift128Plus: serialized as its family's; payload as every fixture; engine as every fixture with one, where VESK\Engine exists
PythonRandom: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
NumPyRandomState: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
JavaRandom: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
SeedRandom: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
DotNetRandom: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
LuaRandom: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
NumPyGenerator: serialized as every fixture; engine as every fixture with one, where VESK\Engine exists
-- restored from every fixture
php-7.4 GLibCRand: serialize() C: continues, payload continues
php-7.4 MT19937: serialize() O: continues
php-7.4 MT19937PHP: serialize() O: continues
php-7.4 MT19937MB: serialize() O: continues
php-7.4 XorShift128Plus: serialize() C: continues, payload continues
php-7.4 PythonRandom: serialize() O: continues
php-7.4 NumPyRandomState: serialize() O: continues
php-7.4 JavaRandom: serialize() O: continues
php-7.4 SeedRandom: serialize() O: continues
php-7.4 DotNetRandom: serialize() O: continues
php-7.4 LuaRandom: serialize() O: continues
php-7.4 NumPyGenerator: serialize() O: continues
php-8.2 GLibCRand: serialize() O: continues, payload continues, VESK\Engine continues where it exists
php-8.2 MT19937: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 MT19937PHP: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 MT19937MB: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 XorShift128Plus: serialize() O: continues, payload continues, VESK\Engine continues where it exists
php-8.2 PythonRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 NumPyRandomState: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 JavaRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 SeedRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 DotNetRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 LuaRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.2 NumPyGenerator: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 GLibCRand: serialize() O: continues, payload continues, VESK\Engine continues where it exists
php-8.5 MT19937: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 MT19937PHP: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 MT19937MB: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 XorShift128Plus: serialize() O: continues, payload continues, VESK\Engine continues where it exists
php-8.5 PythonRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 NumPyRandomState: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 JavaRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 SeedRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 DotNetRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 LuaRandom: serialize() O: continues, VESK\Engine continues where it exists
php-8.5 NumPyGenerator: serialize() O: continues, VESK\Engine continues where it exists
