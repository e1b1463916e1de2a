--TEST--
SeedRandom's seed: UTF-8 text at every length of character is the port's, text that is not UTF-8 is a ValueError, a seed neither int nor string a TypeError (on PHP 7.4 too, in its words), and the generator keeps its state
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/languages.inc';

function draws($g): array
{
    return [$g->next(), $g->nextFloat(), $g->range(1, 1000)];
}

$valid = [
    'U+007F' => "\x7f", 'U+0080' => "\xc2\x80", 'U+07FF' => "\xdf\xbf", 'U+0800' => "\xe0\xa0\x80",
    'U+D7FF' => "\xed\x9f\xbf", 'U+E000' => "\xee\x80\x80", 'U+FFFF' => "\xef\xbf\xbf",
    'U+10000' => "\xf0\x90\x80\x80", 'U+10FFFF' => "\xf4\x8f\xbf\xbf",
];
foreach ($valid as $label => $text) {
    $same = draws(new VESK\SeedRandom("<$text>")) === draws(new SeedRandomPort("<$text>"));
    echo "$label: ", $same ? 'as the port' : 'DIFFERS', "\n";
}

$invalid = [
    'a lone continuation byte' => "\x80", 'the byte FF' => "ab\xff", 'an overlong NUL' => "\xc0\x80",
    'an overlong slash in three bytes' => "\xe0\x80\xaf", 'a surrogate, U+D800' => "\xed\xa0\x80",
    'past U+10FFFF' => "\xf4\x90\x80\x80", 'the lead byte F5' => "\xf5\x80\x80\x80", 'cut short' => "caf\xc3",
    'four bytes cut to three' => "\xf0\x9f\x8e", 'a continuation missing' => "\xe2\x82x",
];
$wrong = ['float' => 1.5, 'integral float' => 2.0, 'null' => null, 'bool' => true, 'array' => [1], 'object' => new stdClass()];

$want = function (string $kind, string $type) {
    if ($kind === 'value') {
        return seed_error('value', 'VESK\SeedRandom::__construct', 'must be valid UTF-8');
    }
    return seed_error('type', 'VESK\SeedRandom::__construct', PHP_VERSION_ID >= 80000 ? 'string|int' : 'string or int', $type);
};
$cases = [];
foreach ($invalid as $label => $text) {
    $cases[$label] = [$text, $want('value', '')];
}
foreach ($wrong as $label => $value) {
    // PHP 8.3 names a bool by its value, as the engine's parsing does there.
    $type = ['integral float' => 'float', 'bool' => PHP_VERSION_ID >= 80300 ? 'true' : 'bool',
        'object' => PHP_VERSION_ID >= 80000 ? 'stdClass' : 'object'][$label] ?? $label;
    $cases[$label] = [$value, $want('type', $type)];
}
foreach ($cases as $label => [$seed, $expected]) {
    $g = new VESK\SeedRandom('kept');
    $got = attempt(function () use ($g, $seed) {
        return $g->__construct($seed);
    });
    $kept = draws($g) === draws(new VESK\SeedRandom('kept'));
    echo "$label: ", $got === $expected ? 'refused' : "GOT $got", ', ', $kept ? 'state kept' : 'STATE CHANGED', "\n";
}
$g = new VESK\SeedRandom(1);
$g->next();
$g->__construct('again');
echo 'seeded again restarts: ', var_export(draws($g) === draws(new VESK\SeedRandom('again')), true), "\n";
?>
--EXPECT--
U+007F: as the port
U+0080: as the port
U+07FF: as the port
U+0800: as the port
U+D7FF: as the port
U+E000: as the port
U+FFFF: as the port
U+10000: as the port
U+10FFFF: as the port
a lone continuation byte: refused, state kept
the byte FF: refused, state kept
an overlong NUL: refused, state kept
an overlong slash in three bytes: refused, state kept
a surrogate, U+D800: refused, state kept
past U+10FFFF: refused, state kept
the lead byte F5: refused, state kept
cut short: refused, state kept
four bytes cut to three: refused, state kept
a continuation missing: refused, state kept
float: refused, state kept
integral float: refused, state kept
null: refused, state kept
bool: refused, state kept
array: refused, state kept
object: refused, state kept
seeded again restarts: true
