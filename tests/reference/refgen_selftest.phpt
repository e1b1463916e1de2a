--TEST--
refgen: known answers, seed handling and argument errors
--FILE--
<?php
$bin = getenv('VESK_REFGEN');
if ($bin === false || $bin === '') {
    die("VESK_REFGEN is not set\n");
}
function refgen(string $args, &$rc = null): array
{
    $out = [];
    exec(escapeshellarg(getenv('VESK_REFGEN')) . " $args 2>/dev/null", $out, $rc);
    return $out;
}

echo implode("\n", refgen('selftest', $rc)), "\nexit $rc\n";

// [engine, seed, seed giving the same draws]
$same = [
    ['glibc', '0', '1'],
    ['glibc', '5', '4294967301'],
    ['glibc', '-1', '4294967295'],
    ['mt19937', '1', '4294967297'],
    ['mt19937', '-9223372036854775808', '0'],
    ['mt19937php', '-1', '4294967295'],
];
foreach ($same as [$engine, $a, $b]) {
    if (refgen("$engine $a 700") !== refgen("$engine $b 700")) {
        echo "$engine: seeds $a and $b differ\n";
    }
}
if (refgen('xorshift128plus 1 2') === refgen('xorshift128plus 4294967297 2')) {
    echo "xorshift128plus ignores the high seed bits\n";
}
if (refgen('mt19937 7 10 990') !== array_slice(refgen('mt19937 7 1000'), 990)) {
    echo "SKIP does not continue the sequence\n";
}
if (refgen('mt19937 7 3') === refgen('mt19937php 7 3') && refgen('mt19937 7 700') === refgen('mt19937php 7 700')) {
    echo "the legacy twist changes nothing\n";
}

foreach (['', 'nope 1 1', 'glibc x 1', 'glibc 1 -1', 'glibc 99999999999999999999 1', 'mt19937 1 1 1 1'] as $args) {
    refgen($args, $rc);
    echo "'$args': exit $rc\n";
}
?>
--EXPECT--
selftest: ok
exit 0
'': exit 2
'nope 1 1': exit 2
'glibc x 1': exit 2
'glibc 1 -1': exit 2
'glibc 99999999999999999999 1': exit 2
'mt19937 1 1 1 1': exit 2
