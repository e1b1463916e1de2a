--TEST--
Objects serialized by PHP 7.4 (C: envelopes, payloads, O: data) restore with their draws and properties
--DESCRIPTION--
php74_fixture.inc is made by make_fixture.php on PHP 7.4 (the command is in that file). Each restored object must
draw like a fresh object of its class seeded and advanced the same way.
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

$fixture = require __DIR__ . '/php74_fixture.inc';
echo 'made by PHP ', substr($fixture['php'], 0, 3), "\n";
$props = ['tag' => 'written by PHP 7.4', 'list' => [1, 'two' => [3]]];
foreach ($fixture['objects'] as $o) {
    $class = $o['class'];
    $restored = ['engine ' . substr($o['serialized'], 0, 2) => unserialize($o['serialized'])];
    if (isset($o['payload'])) {
        $g = new $class(1);
        $g->unserialize($o['payload']);
        $restored['payload'] = $g;
    }
    foreach ($restored as $how => $g) {
        $ok = $g instanceof $class && same_draws($g, advanced($class, $o['seed'], $o['draws']))
            && get_object_vars($g) === $props;
        echo substr($class, 5), " $how: ", $ok ? 'draws and properties as written' : 'DIFFERS', "\n";
    }
}
?>
--EXPECT--
made by PHP 7.4
GLibCRand engine C:: draws and properties as written
GLibCRand payload: draws and properties as written
MT19937 engine O:: draws and properties as written
MT19937PHP engine O:: draws and properties as written
MT19937MB engine O:: draws and properties as written
XorShift128Plus engine C:: draws and properties as written
XorShift128Plus payload: draws and properties as written
