--TEST--
A state payload ends with its members: any byte after them is refused at its offset, through unserialize() of the payload and through the C: envelope, and the object keeps its state and properties
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

// The classes of the payload: GLibCRand and XorShift128Plus (Serializable).
foreach (['VESK\GLibCRand', 'VESK\XorShift128Plus'] as $class) {
    $source = advanced($class, 5, 700);
    $source->tag = 'saved';
    $payload = $source->serialize();
    $n = strlen($payload);
    echo '-- ', substr($class, 5), "\n";
    foreach (['GARBAGE', ';', "\0", '}', 'i:1;', 'a:0:{}', '}i:5;m:a:1:{s:3:"tag";s:5:"extra";}' . "\0garbage"] as $tail) {
        $g = advanced($class, 3, 400);
        $g->tag = 'before';
        $result = refusal($g, function ($g) use ($payload, $tail) {
            $g->unserialize($payload . $tail);
        });
        $expected = sprintf('ErrorException(0): Error at offset %d of %d bytes; unchanged', $n, $n + strlen($tail));
        echo var_export($tail, true), ': ', $result === $expected ? 'refused at the end of the members' : $result, "\n";
    }
    $g = new $class(3);
    $g->unserialize($payload);
    echo 'the payload alone: ', same_draws($g, $source) && $g->tag === 'saved' ? 'restored' : 'DIFFERS', "\n";
    $envelope = function (string $payload) use ($class) {
        return 'C:' . strlen($class) . ':"' . $class . '":' . strlen($payload) . ':{' . $payload . '}';
    };
    echo 'in the C: envelope: ', outcome(function () use ($envelope, $payload) {
        var_dump(unserialize($envelope($payload . 'GARBAGE')));
    }), "\n";
}
?>
--EXPECTF--
-- GLibCRand
'GARBAGE': refused at the end of the members
';': refused at the end of the members
'' . "\0" . '': refused at the end of the members
'}': refused at the end of the members
'i:1;': refused at the end of the members
'a:0:{}': refused at the end of the members
'}i:5;m:a:1:{s:3:"tag";s:5:"extra";}' . "\0" . 'garbage': refused at the end of the members
the payload alone: restored
in the C: envelope: ErrorException(0): Error at offset %d of %d bytes
-- XorShift128Plus
'GARBAGE': refused at the end of the members
';': refused at the end of the members
'' . "\0" . '': refused at the end of the members
'}': refused at the end of the members
'i:1;': refused at the end of the members
'a:0:{}': refused at the end of the members
'}i:5;m:a:1:{s:3:"tag";s:5:"extra";}' . "\0" . 'garbage': refused at the end of the members
the payload alone: restored
in the C: envelope: ErrorException(0): Error at offset %d of %d bytes
