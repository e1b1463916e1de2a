--TEST--
SeedRandom::fromState() takes seedrandom's state and refuses, field by field, any array that is not one (a TypeError for a value of another type, a ValueError otherwise); it makes an object of the class it is called on without its constructor; state() is JSON.stringify()'s form under json_encode() and continues through json_decode()
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/languages.inc';

$g = new VESK\SeedRandom('hello.');
$g->range(1, 6);
$state = $g->state();

$with = function (array $changes, array $drop = []) use ($state): array {
    return array_diff_key(array_replace($state, $changes), array_flip($drop));
};
$bytes = function (array $changes) use ($state): array {
    return array_replace($state['S'], $changes);
};
$repeated = $bytes([7 => $state['S'][8]]);
$keys = 'must have the keys "i", "j" and "S", and no other';
$cases = [
    'no "i"' => [$with([], ['i']), 'ValueError', $keys],
    'no "S"' => [$with([], ['S']), 'ValueError', $keys],
    'a fourth key' => [$with(['k' => 1]), 'ValueError', $keys],
    'the keys "I", "j", "S"' => [['I' => 1] + $with([], ['i']), 'ValueError', $keys],
    'a list' => [array_values($state), 'ValueError', $keys],
    'i 256' => [$with(['i' => 256]), 'ValueError', '["i"] must be between 0 and 255'],
    'j -1' => [$with(['j' => -1]), 'ValueError', '["j"] must be between 0 and 255'],
    'i "5"' => [$with(['i' => '5']), 'TypeError', '["i"] must be of type int, string given'],
    'j 5.0' => [$with(['j' => 5.0]), 'TypeError', '["j"] must be of type int, float given'],
    'i null' => [$with(['i' => null]), 'TypeError', '["i"] must be of type int, null given'],
    'S a string' => [$with(['S' => implode(',', $state['S'])]), 'TypeError', '["S"] must be of type array, string given'],
    'S of 255 values' => [$with(['S' => array_slice($state['S'], 1)]), 'ValueError', '["S"] must have 256 values, 255 given'],
    'S of 257 values' => [$with(['S' => array_merge($state['S'], [0])]), 'ValueError', '["S"] must have 256 values, 257 given'],
    'S[3] "x"' => [$with(['S' => $bytes([3 => 'x'])]), 'TypeError', '["S"][3] must be of type int, string given'],
    'S[255] 256' => [$with(['S' => $bytes([255 => 256])]), 'ValueError', '["S"][255] must be between 0 and 255'],
    'S with a byte twice' => [$with(['S' => $repeated]), 'ValueError',
        '["S"] must be a permutation of 0 to 255, ' . $state['S'][8] . ' appears twice'],
];
foreach ($cases as $label => [$value, $class, $message]) {
    echo "$label: ", language_refusal(function () use ($value) {
        return VESK\SeedRandom::fromState($value);
    }, $class, 'Argument #1 ($state) ' . $message), "\n";
}

/* The draws a generator gives next, with its state after them. */
function draws($g): array
{
    return [$g->nextFloat(), $g->int32(), $g->double(), $g->range(1, 1000), $g->state()];
}

// JSON as PHP writes and reads it (PHP 7.4 may have no json extension).
$twin = clone $g;
if (function_exists('json_encode')) {
    $json = json_encode($g->state());
    $decoded = json_decode($json, true);
} else {
    $json = '{"i":' . $state['i'] . ',"j":' . $state['j'] . ',"S":[' . implode(',', $state['S']) . ']}';
    $decoded = $state;
}
echo 'json_encode(state()): ', substr($json, 0, 18), '... ', strlen($json), " bytes\n";
echo 'fromState(json_decode(...)): ', draws(VESK\SeedRandom::fromState($decoded)) === draws($twin)
    ? 'continues' : 'DIFFERS', "\n";
$port = SeedRandomPort::fromState($state);
echo 'fromState(state()) and the port: ', draws(VESK\SeedRandom::fromState($state)) === draws($port) ? 'continue alike' : 'DIFFER', "\n";

// The keys in another order, S keyed otherwise and values behind references: as they stand.
$i = $state['i'];
$other = ['S' => array_combine(range(1000, 1255), $state['S']), 'j' => $state['j'], 'i' => &$i];
echo 'keys in another order, S keyed 1000 on, a reference: ',
    draws(VESK\SeedRandom::fromState($other)) === draws(SeedRandomPort::fromState($state)) ? 'taken' : 'DIFFERS', "\n";

class Dice extends VESK\SeedRandom
{
    public $sides = 6;

    public function __construct($seed)
    {
        throw new LogicException('not called by fromState()');
    }

    public function roll(): int
    {
        return $this->range(1, $this->sides);
    }
}
abstract class Sketch extends VESK\SeedRandom
{
}
$dice = Dice::fromState($state);
$plain = VESK\SeedRandom::fromState($state);
echo 'Dice::fromState(): ', get_class($dice), ', sides ', $dice->sides, ', ', $dice->roll() === $plain->range(1, 6) ? 'continues' : 'DIFFERS', "\n";
echo 'called on an object: ', get_class($dice->fromState($state)), "\n";
echo 'Sketch::fromState(): ', attempt(function () use ($state) { return Sketch::fromState($state); }), "\n";
echo 'unconstructed: ', (new ReflectionClass('Dice'))->newInstanceWithoutConstructor()->state() ===
    ['i' => 0, 'j' => 0, 'S' => range(0, 255)] ? 'the unkeyed permutation' : 'OTHER', "\n";
?>
--EXPECT--
no "i": refused
no "S": refused
a fourth key: refused
the keys "I", "j", "S": refused
a list: refused
i 256: refused
j -1: refused
i "5": refused
j 5.0: refused
i null: refused
S a string: refused
S of 255 values: refused
S of 257 values: refused
S[3] "x": refused
S[255] 256: refused
S with a byte twice: refused
json_encode(state()): {"i":7,"j":96,"S":... 934 bytes
fromState(json_decode(...)): continues
fromState(state()) and the port: continue alike
keys in another order, S keyed 1000 on, a reference: taken
Dice::fromState(): Dice, sides 6, continues
called on an object: Dice
Sketch::fromState(): Error: Cannot instantiate abstract class Sketch
unconstructed: the unkeyed permutation
