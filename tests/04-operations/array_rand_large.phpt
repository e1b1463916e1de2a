--TEST--
arrayRand(): several keys of 262144 and 262145 elements, where the selection bitset outgrows the stack
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

const SEED = 42;

// 262144 elements need a bitset of exactly 32768 bytes, one more needs 32776.
$sizes = [262144, 262145];
$nums = [5, 'n - 5'];   // n - 5 keys: complement mode, 5 elements marked

$draws = [];
$bad = [];
foreach (array_slice(VESK_CLASSES, 1) as $class) {   // the classes that sample through a bitset
    $short = substr($class, 5);
    $g = new $class(SEED);
    $ref = new VeskRef($short, SEED);
    foreach ($sizes as $n) {
        $a = range(0, $n - 1);
        foreach ($nums as $num) {
            $k = $num === 'n - 5' ? $n - 5 : $num;
            $before = $ref->source()->drawCount();
            $want = $ref->arrayRand($a, $k);
            $draws["n = $n, $num keys"][$short][] = $ref->source()->drawCount() - $before;
            $got = $g->arrayRand($a, $k);
            if ($got !== $want) {
                $bad[] = "$short n = $n, $num keys: differs from the reference";
            }
            if ($g->next() !== $ref->next()) {
                $bad[] = "$short n = $n, $num keys: draw count differs";
                $g = new $class(SEED);
                for ($i = $ref->source()->drawCount(); $i > 0; $i--) {
                    $g->next();
                }
            }
        }
    }
}
echo rtrim(sprintf("%-26s %s", 'draws, seed ' . SEED, implode(' ', array_map(function ($c) {
    return str_pad(substr($c, 5), 15);
}, array_slice(VESK_CLASSES, 1))))), "\n";
foreach ($draws as $case => $perClass) {
    echo rtrim(sprintf("%-26s %s", $case, implode(' ', array_map(function ($d) {
        return str_pad(implode(',', $d), 15);
    }, $perClass)))), "\n";
}
echo $bad ? implode("\n", $bad) : 'all keys as the reference', "\n";
--EXPECT--
draws, seed 42             MT19937         MT19937PHP      MT19937MB       XorShift128Plus
n = 262144, 5 keys         5               5               5               5
n = 262144, n - 5 keys     5               5               5               5
n = 262145, 5 keys         5               5               5               5
n = 262145, n - 5 keys     5               5               5               5
all keys as the reference
