--TEST--
unserialize() of malformed payloads: ErrorException at the failing offset, and the object keeps its state and properties
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

/* A GLibCRand payload with pos $pos and the ring words $words (default all 7,
 * four bytes each: word k starts at 2 + strlen("i:$pos;") + 4k). */
function ring(string $pos, ?array $words = null, string $members = 'm:a:0:{}'): string
{
    return "r:$pos" . implode('', $words ?? array_fill(0, 344, 'i:7;')) . $members;
}

function with_word(int $k, string $value): array
{
    $words = array_fill(0, 344, 'i:7;');
    $words[$k] = $value;
    return $words;
}

// Offsets: the wrong byte's position, the end of a value the parser read but
// the payload refuses, or where the engine's parser stopped.
$cases = [
    'VESK\XorShift128Plus' => [
        'r alone' => 'r',                                                   // 1 of 1
        'wrong first byte' => 'x:i:1;i:2;m:a:0:{}',                         // 0
        'wrong second byte' => 'r;i:1;i:2;m:a:0:{}',                        // 1
        'nothing after r:' => 'r:',                                         // 2 of 2
        'unreadable integer' => 'r:i:x;i:2;m:a:0:{}',                       // 2
        'truncated integer' => 'r:i:1;i:2',                                 // 6 of 9
        'float' => 'r:d:1.5;i:2;m:a:0:{}',                                  // 8, past d:1.5;
        'numeric string' => 'r:i:1;s:1:"2";m:a:0:{}',                       // 14
        'bool' => 'r:b:1;i:2;m:a:0:{}',                                     // 6
        'null' => 'r:i:1;N;m:a:0:{}',                                       // 8
        'reference to the first integer' => 'r:i:1;R:1;m:a:0:{}',           // 10
        'no member marker' => 'r:i:1;i:2;',                                 // 10 of 10
        'a third integer' => 'r:i:1;i:2;i:3;m:a:0:{}',                      // 10
        'wrong member marker' => 'r:i:1;i:2;x:a:0:{}',                      // 10
        'wrong member marker colon' => 'r:i:1;i:2;m;a:0:{}',                // 11
        'm alone' => 'r:i:1;i:2;m',                                         // 11 of 11
        'no members' => 'r:i:1;i:2;m:',                                     // 12 of 12
        'members an integer' => 'r:i:1;i:2;m:i:0;',                        // 16, past i:0;
        'members an object' => 'r:i:1;i:2;m:O:8:"stdClass":0:{}',          // 31
        'members truncated' => 'r:i:1;i:2;m:a:1:{s:3:"tag";',              // 27, the value's place
        'members without }' => 'r:i:1;i:2;m:a:1:{s:1:"a";i:1;',            // 29 of 29
        'members short of their count' => 'r:i:1;i:2;m:a:2:{s:3:"tag";i:1;}', // 31, the } read as a key
        'members with a dangling reference' => 'r:i:1;i:2;m:a:1:{s:1:"a";R:9;}', // 29, past R:9;
        'member name mangled wrongly' => 'r:i:1;i:2;m:a:1:{s:4:"' . "\0*:6" . '";i:1;}', // 33 of 33, no notice
    ],
    'VESK\GLibCRand' => [
        'pos -1' => ring('i:-1;'),                                          // 7 of 1391
        'pos 344' => ring('i:344;'),                                        // 8 of 1392
        'third integer a string' => ring('i:0;', with_word(1, 's:1:"7";')), // 18 of 1394
        'last ring word a float' => ring('i:0;', with_word(343, 'd:7.5;')), // 1384 of 1392
        'one ring word short' => ring('i:0;', array_fill(0, 343, 'i:7;')),  // 1378 of 1386
        'truncated in the ring' => substr(ring('i:0;'), 0, 700),            // 698, word 174's start
        'truncated after the ring' => substr(ring('i:0;'), 0, 1382),        // 1382 of 1382
        'wrong member marker' => ring('i:0;', null, 'M:a:0:{}'),            // 1382
        'members a string' => ring('i:0;', null, 'm:s:0:"";'),              // 1391 of 1391
    ],
];

foreach ($cases as $class => $table) {
    echo '-- ', substr($class, 5), "\n";
    foreach ($table as $label => $payload) {
        $g = advanced($class, 3, 400);
        $g->tag = 'before';
        echo "$label: ", refusal($g, function ($g) use ($payload) {
            $g->unserialize($payload);
        }), "\n";
    }
}

echo "-- edges of pos accepted\n";
foreach (['i:0;', 'i:343;'] as $pos) {
    $g = new VESK\GLibCRand(1);
    $g->unserialize(ring($pos));
    echo $pos, ' ', substr($g->serialize(), 0, strlen("r:$pos") + 4), "\n";
}

echo "-- a member in the S: string form, which PHP 8.4 deprecates: restored, no notice\n";
$g = new VESK\XorShift128Plus(1);
$g->unserialize('r:i:1;i:2;m:a:1:{s:3:"tag";S:1:"x";}');
var_dump($g->tag);

echo "-- through the engine's C: envelope\n";
foreach ([['VESK\XorShift128Plus', 'r'], ['VESK\GLibCRand', ring('i:344;')]] as [$class, $payload]) {
    echo substr($class, 5), ': ', outcome(function () use ($class, $payload) {
        unserialize('C:' . strlen($class) . ':"' . $class . '":' . strlen($payload) . ':{' . $payload . '}');
    }), "\n";
}
?>
--EXPECT--
-- XorShift128Plus
r alone: ErrorException(0): Error at offset 1 of 1 bytes; unchanged
wrong first byte: ErrorException(0): Error at offset 0 of 18 bytes; unchanged
wrong second byte: ErrorException(0): Error at offset 1 of 18 bytes; unchanged
nothing after r:: ErrorException(0): Error at offset 2 of 2 bytes; unchanged
unreadable integer: ErrorException(0): Error at offset 2 of 18 bytes; unchanged
truncated integer: ErrorException(0): Error at offset 6 of 9 bytes; unchanged
float: ErrorException(0): Error at offset 8 of 20 bytes; unchanged
numeric string: ErrorException(0): Error at offset 14 of 22 bytes; unchanged
bool: ErrorException(0): Error at offset 6 of 18 bytes; unchanged
null: ErrorException(0): Error at offset 8 of 16 bytes; unchanged
reference to the first integer: ErrorException(0): Error at offset 10 of 18 bytes; unchanged
no member marker: ErrorException(0): Error at offset 10 of 10 bytes; unchanged
a third integer: ErrorException(0): Error at offset 10 of 22 bytes; unchanged
wrong member marker: ErrorException(0): Error at offset 10 of 18 bytes; unchanged
wrong member marker colon: ErrorException(0): Error at offset 11 of 18 bytes; unchanged
m alone: ErrorException(0): Error at offset 11 of 11 bytes; unchanged
no members: ErrorException(0): Error at offset 12 of 12 bytes; unchanged
members an integer: ErrorException(0): Error at offset 16 of 16 bytes; unchanged
members an object: ErrorException(0): Error at offset 31 of 31 bytes; unchanged
members truncated: ErrorException(0): Error at offset 27 of 27 bytes; unchanged
members without }: ErrorException(0): Error at offset 29 of 29 bytes; unchanged
members short of their count: ErrorException(0): Error at offset 31 of 32 bytes; unchanged
members with a dangling reference: ErrorException(0): Error at offset 29 of 30 bytes; unchanged
member name mangled wrongly: ErrorException(0): Error at offset 33 of 33 bytes; unchanged
-- GLibCRand
pos -1: ErrorException(0): Error at offset 7 of 1391 bytes; unchanged
pos 344: ErrorException(0): Error at offset 8 of 1392 bytes; unchanged
third integer a string: ErrorException(0): Error at offset 18 of 1394 bytes; unchanged
last ring word a float: ErrorException(0): Error at offset 1384 of 1392 bytes; unchanged
one ring word short: ErrorException(0): Error at offset 1378 of 1386 bytes; unchanged
truncated in the ring: ErrorException(0): Error at offset 698 of 700 bytes; unchanged
truncated after the ring: ErrorException(0): Error at offset 1382 of 1382 bytes; unchanged
wrong member marker: ErrorException(0): Error at offset 1382 of 1390 bytes; unchanged
members a string: ErrorException(0): Error at offset 1391 of 1391 bytes; unchanged
-- edges of pos accepted
i:0; r:i:0;i:7;
i:343; r:i:343;i:7;
-- a member in the S: string form, which PHP 8.4 deprecates: restored, no notice
string(1) "x"
-- through the engine's C: envelope
XorShift128Plus: ErrorException(0): Error at offset 1 of 1 bytes
GLibCRand: ErrorException(0): Error at offset 8 of 1392 bytes
