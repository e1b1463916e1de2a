--TEST--
Literal arrays (immutable under opcache) through shuffle(), arrayRand() and restoring state: same results as built arrays, literals untouched
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

class Decks
{
    const HASHED = [3 => 'a', 'k' => 'b', 5 => 'c', 'd', 'nested' => [1, 2, [3]]];

    static function packed(): array { return [10, 20, 30, 40, 50, 60, 70]; }
    static function hashed(): array { return self::HASHED; }
    static function built(array $literal): array
    {
        $copy = [];
        foreach ($literal as $k => $v) $copy[$k] = $v;   // same contents, a fresh array
        return $copy;
    }
}

$problems = [];
foreach (VESK_CLASSES as $class) {
    foreach (['packed', 'hashed'] as $kind) {
        [$a, $b] = twins($class, 99);
        $literal = Decks::$kind();
        $built = Decks::built($literal);
        for ($round = 0; $round < 3; $round++) {
            $x = Decks::$kind();
            $y = Decks::built(Decks::$kind());
            $a->shuffle($x);
            $b->shuffle($y);
            if ($x !== $y) $problems[] = "$class $kind shuffle round $round";
            foreach ([1, 2, count($literal)] as $num) {
                if ($a->arrayRand(Decks::$kind(), $num) !== $b->arrayRand(Decks::built(Decks::$kind()), $num)) {
                    $problems[] = "$class $kind arrayRand($num) round $round";
                }
            }
        }
        if (Decks::$kind() !== $built || $literal !== $built) $problems[] = "$class $kind literal changed";
    }
}

// State restored from literal arrays and from payloads whose members come from literals.
$state = [
    'VESK\XorShift128Plus' => [1, 2],
    'VESK\GLibCRand' => array_merge([0], range(1, 344)),
];
foreach ($state as $class => $words) {
    $seeded = new $class(5);
    $seeded->tag = Decks::HASHED;
    $payload = $seeded->serialize();
    $restored = new $class(6);
    $restored->unserialize($payload);
    if ($restored->tag !== Decks::HASHED || $restored->next() !== $seeded->next()) $problems[] = "$class payload";
    if (PHP_VERSION_ID >= 80100) {
        $o = new $class(7);
        $o->__unserialize([['tag' => Decks::HASHED], $words]);
        $p = new $class(7);
        $p->__unserialize(Decks::built([Decks::built(['tag' => Decks::HASHED]), Decks::built($words)]));
        if ($o->tag !== Decks::HASHED || $o->next() !== $p->next()) $problems[] = "$class __unserialize";
    }
}
$mt = new VESK\MT19937(3);
$saved = $mt->__serialize();
$copy = new VESK\MT19937(4);
$copy->__unserialize([[], $saved[1]]);
if ($copy->next() !== $mt->next()) $problems[] = 'MT19937 __unserialize';
if (Decks::HASHED !== Decks::built(Decks::HASHED)) $problems[] = 'class constant changed';

echo $problems ? implode("\n", $problems) : 'all agree', "\n";
?>
--EXPECT--
all agree
