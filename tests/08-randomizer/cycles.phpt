--TEST--
VESK\Engine holds its generator counted and reports it to the cycle collector, in every order of release
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
/* Counts its instances alive. */
class Counted extends VESK\XorShift128Plus
{
    public static $alive = 0;
    public $r;
    public function __construct(int $seed)
    {
        parent::__construct($seed);
        self::$alive++;
    }
    public function __unserialize(array $data): void
    {
        parent::__unserialize($data);
        self::$alive++;
    }
    public function __clone() { self::$alive++; }
    public function __destruct() { self::$alive--; }
}

/* One raw xorshift128+ output as generate() gives it: the full span adds
 * the draw to PHP_INT_MIN. */
function raw_draw(VESK\XorShift128Plus $t): string
{
    return pack('P', $t->range(PHP_INT_MIN, PHP_INT_MAX) ^ PHP_INT_MIN);
}

gc_collect_cycles();
echo "Cycles through the engine:\n";
foreach ([
    'generator -> Randomizer -> engine -> generator' => function () {
        $g = new Counted(1);
        $g->r = new Random\Randomizer(new VESK\Engine($g));
    },
    'generator -> engine -> generator' => function () {
        $g = new Counted(2);
        $g->r = new VESK\Engine($g);
    },
    'generator -> cloned engine -> cloned generator -> engine' => function () {
        $g = new Counted(3);
        $e = new VESK\Engine($g);
        $g->r = clone $e;
        $g->r->__serialize()[0]->r = $e;
    },
    'restored from a payload' => function () {
        $g = new Counted(4);
        $g->r = new Random\Randomizer(new VESK\Engine($g));
        $copy = unserialize(serialize($g));
        return $copy->r->engine->__serialize()[0] === $copy;
    },
] as $what => $make) {
    for ($i = 0; $i < 100; $i++) {
        $result = $make();
    }
    $left = Counted::$alive;
    $collected = gc_collect_cycles();
    echo "  $what: ", $left, ' alive, ', $collected > 0 ? 'collected' : 'nothing collected', ', ',
        Counted::$alive, ' left', $result === null ? '' : ', restored as a cycle: ' . var_export($result, true), "\n";
}

echo "Release orders:\n";
foreach (['generator first', 'engine first', 'Randomizer first'] as $order) {
    $g = new Counted(5);
    $t = new VESK\XorShift128Plus(5);
    $e = new VESK\Engine($g);
    $r = new Random\Randomizer($e);
    if ($order === 'generator first') {
        unset($g);
        $ok = $r->getInt(0, 99) === $t->range(0, 99) && $e->generate() === raw_draw($t);
        unset($e);
    } elseif ($order === 'engine first') {
        unset($e);
        $ok = $r->getInt(0, 99) === $t->range(0, 99);
        unset($r);
        $ok = $ok && Counted::$alive === 1 && $g->next() === $t->next();
        unset($g);
    } else {
        unset($r);
        $ok = $e->generate() === raw_draw($t);
        unset($g);
        $ok = $ok && Counted::$alive === 1;
        unset($e);
    }
    unset($r);
    echo "  $order: ", $ok ? 'draws as before' : 'DIFFERS', ', ', Counted::$alive, " alive\n";
}

// Replacing the generator releases the one held before.
$e = new VESK\Engine(new Counted(6));
$e->__construct(new Counted(7));
$e->__unserialize([new Counted(8)]);
echo 'Replaced twice: ', Counted::$alive, " alive\n";
unset($e);
echo 'Released: ', Counted::$alive, " alive\n";
?>
--EXPECT--
Cycles through the engine:
  generator -> Randomizer -> engine -> generator: 100 alive, collected, 0 left
  generator -> engine -> generator: 100 alive, collected, 0 left
  generator -> cloned engine -> cloned generator -> engine: 200 alive, collected, 0 left
  restored from a payload: 200 alive, collected, 0 left, restored as a cycle: true
Release orders:
  generator first: draws as before, 0 alive
  engine first: draws as before, 0 alive
  Randomizer first: draws as before, 0 alive
Replaced twice: 1 alive
Released: 0 alive
