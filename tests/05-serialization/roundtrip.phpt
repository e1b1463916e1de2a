--TEST--
Round trips of every class through the engine's serialize() and of the payload methods keep draws and properties
--FILE--
<?php
require __DIR__ . '/serialization.inc';
watch_errors();

/* Draws before serializing: MT part-way through its second table, the
 * GLibCRand ring wrapped once. */
const ADVANCE = [
    'VESK\GLibCRand' => 400, 'VESK\MT19937' => 1000, 'VESK\MT19937PHP' => 1000, 'VESK\MT19937MB' => 1000,
    'VESK\XorShift128Plus' => 10, 'VESK\PythonRandom' => 1000, 'VESK\NumPyRandomState' => 1000,
    'VESK\JavaRandom' => 10, 'VESK\SeedRandom' => 300, 'VESK\DotNetRandom' => 60, 'VESK\LuaRandom' => 10,
    'VESK\NumPyGenerator' => 11,
];

function decorate(VESK\RNGInterface $g): void
{
    $shared = new stdClass();
    $shared->v = 1;
    $g->tag = 'seeded';
    $g->nested = [1, 'two' => [3.5, null, true, "bytes\0\n;:{}"]];
    $g->first = $shared;
    $g->second = $shared;
    $g->list = [1];
    $g->alias = &$g->list;
    $g->{'7'} = 'numeric name';
}

/* What survived of $g's properties in $c. */
function properties(VESK\RNGInterface $g, VESK\RNGInterface $c): string
{
    $out = [get_object_vars($c) == get_object_vars($g) ? 'properties equal' : 'PROPERTIES DIFFER'];
    $out[] = $c->first === $c->second && $c->first !== $g->first ? 'one shared object' : 'SHARED OBJECT LOST';
    $c->list[] = 2;
    $out[] = $c->alias === [1, 2] && $g->alias === [1] ? 'reference kept' : 'REFERENCE LOST';
    return implode(', ', $out);
}

$ways = [
    'engine' => function (VESK\RNGInterface $g) {
        return unserialize(serialize($g));
    },
    'in an array twice' => function (VESK\RNGInterface $g) {
        [$a, $b] = unserialize(serialize([$g, $g]));
        return $a === $b ? $a : null;
    },
    'payload methods' => function (VESK\RNGInterface $g) {
        if (!$g instanceof Serializable) {
            return false;
        }
        $c = new $g(777);
        $c->unserialize($g->serialize());
        return $c;
    },
];

foreach (VESK_ALL_CLASSES as $class) {
    foreach ($ways as $way => $restore) {
        $g = advanced($class, 20261222, ADVANCE[$class]);
        decorate($g);
        $c = $restore($g);
        if ($c === false) {
            continue;
        }
        if (!$c instanceof $class) {
            echo "$class $way: not restored\n";
            continue;
        }
        echo "$class $way: ", same_draws($g, $c) ? 'draws match' : 'DRAWS DIFFER', ', ', properties($g, $c), "\n";
    }
}

// The restored objects are not merely alike: another seed draws differently.
echo 'other seed differs: ', var_export(!same_draws(new VESK\XorShift128Plus(1), new VESK\XorShift128Plus(2)), true), "\n";
?>
--EXPECT--
VESK\GLibCRand engine: draws match, properties equal, one shared object, reference kept
VESK\GLibCRand in an array twice: draws match, properties equal, one shared object, reference kept
VESK\GLibCRand payload methods: draws match, properties equal, one shared object, reference kept
VESK\MT19937 engine: draws match, properties equal, one shared object, reference kept
VESK\MT19937 in an array twice: draws match, properties equal, one shared object, reference kept
VESK\MT19937PHP engine: draws match, properties equal, one shared object, reference kept
VESK\MT19937PHP in an array twice: draws match, properties equal, one shared object, reference kept
VESK\MT19937MB engine: draws match, properties equal, one shared object, reference kept
VESK\MT19937MB in an array twice: draws match, properties equal, one shared object, reference kept
VESK\XorShift128Plus engine: draws match, properties equal, one shared object, reference kept
VESK\XorShift128Plus in an array twice: draws match, properties equal, one shared object, reference kept
VESK\XorShift128Plus payload methods: draws match, properties equal, one shared object, reference kept
VESK\PythonRandom engine: draws match, properties equal, one shared object, reference kept
VESK\PythonRandom in an array twice: draws match, properties equal, one shared object, reference kept
VESK\NumPyRandomState engine: draws match, properties equal, one shared object, reference kept
VESK\NumPyRandomState in an array twice: draws match, properties equal, one shared object, reference kept
VESK\JavaRandom engine: draws match, properties equal, one shared object, reference kept
VESK\JavaRandom in an array twice: draws match, properties equal, one shared object, reference kept
VESK\SeedRandom engine: draws match, properties equal, one shared object, reference kept
VESK\SeedRandom in an array twice: draws match, properties equal, one shared object, reference kept
VESK\DotNetRandom engine: draws match, properties equal, one shared object, reference kept
VESK\DotNetRandom in an array twice: draws match, properties equal, one shared object, reference kept
VESK\LuaRandom engine: draws match, properties equal, one shared object, reference kept
VESK\LuaRandom in an array twice: draws match, properties equal, one shared object, reference kept
VESK\NumPyGenerator engine: draws match, properties equal, one shared object, reference kept
VESK\NumPyGenerator in an array twice: draws match, properties equal, one shared object, reference kept
other seed differs: true
