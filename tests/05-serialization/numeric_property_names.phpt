--TEST--
Properties with integer names, first in an empty property table, survive restoring, cloning and iteration
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

/* A source whose only property is named "0", and its restored copy. */
$ways = [
    'engine' => function (VESK\RNGInterface $g) {
        return unserialize(serialize($g));
    },
    'payload methods' => function (VESK\RNGInterface $g) {
        if (!$g instanceof Serializable) {
            return null;
        }
        $c = new $g(1);
        $c->unserialize($g->serialize());
        return $c;
    },
];

foreach (VESK_CLASSES as $class) {
    foreach ($ways as $way => $restore) {
        $g = advanced($class, 44, 30);
        $g->{'0'} = 'zero';
        $c = $restore($g);
        if ($c === null) {
            continue;
        }
        $copy = clone $c;
        $names = [];
        foreach ($copy as $name => $value) {
            $names[] = "$name=$value";
        }
        echo "$class $way: ", implode(',', $names), ', ', same_draws($g, $copy) ? 'draws match' : 'DRAWS DIFFER',
            "\n";
    }
}
?>
--EXPECT--
VESK\GLibCRand engine: 0=zero, draws match
VESK\GLibCRand payload methods: 0=zero, draws match
VESK\MT19937 engine: 0=zero, draws match
VESK\MT19937PHP engine: 0=zero, draws match
VESK\MT19937MB engine: 0=zero, draws match
VESK\XorShift128Plus engine: 0=zero, draws match
VESK\XorShift128Plus payload methods: 0=zero, draws match
