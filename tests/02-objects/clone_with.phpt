--TEST--
clone() with properties: an independent clone at the same position, the properties set on it alone
--SKIPIF--
<?php if (PHP_VERSION_ID < 80500) die('skip clone() with properties needs PHP 8.5'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

function draws(VESK\RNGInterface $g): array
{
    $a = range(1, 20);
    $g->shuffle($a);
    $out = [$g->next64(), $g->range(-5, 1000), $a, $g->strShuffle('abcdef'), $g->arrayRand(range(0, 9), 3)];
    for ($i = 0; $i < 700; $i++) { // past an MT reload, around the GLibCRand ring
        $out[] = $g->next();
    }
    return $out;
}

foreach (VESK_CLASSES as $class) {
    [$g, $twin] = twins($class, 2026);
    for ($i = 0; $i < 300; $i++) {
        $g->next();
        $twin->next();
    }
    $g->name = 'source';
    $c = clone($g, ['name' => 'clone', 'tag' => 7]);
    $fromClone = draws($c); // first: a shared state would move $g
    $fromSource = draws($g);
    $fromTwin = draws($twin);
    printf("%s: %s, %s; clone %s %d, source %s %s\n", $class,
        $fromClone === $fromTwin ? 'clone at the same position' : 'clone elsewhere',
        $fromSource === $fromTwin ? 'source untouched' : 'source moved',
        $c->name, $c->tag, $g->name, property_exists($g, 'tag') ? 'has tag' : 'no tag');
    $restored = unserialize(serialize($c));
    echo '  restored clone: ', $restored->name, ' ', $restored->tag, ' ',
        var_export($restored->next() === $c->next(), true), "\n";
}

// A derived class: typed and readonly properties, and __clone, which runs
// on the copied state, before the properties are set.
class Labelled extends VESK\XorShift128Plus
{
    public int $count = 0;
    public readonly string $label;
    public array $seen = [];

    public function __construct(int $seed, string $label = 'unnamed')
    {
        parent::__construct($seed);
        $this->label = $label;
    }

    public function __clone()
    {
        $this->seen[] = $this->count;
        $this->next(); // draws from the copy: each clone is one draw further
    }

    public function relabelled(string $label): static
    {
        return clone($this, ['label' => $label]);
    }
}
$l = new Labelled(9, 'first');
$twin = new VESK\XorShift128Plus(9);
$l->next();
$twin->next();
$c = clone($l, ['count' => 3]);
$r = $c->relabelled('second');
echo get_class($r), " $r->label $r->count ", json_encode($r->seen), "; source $l->label $l->count\n";
$expected = [$twin->next(), $twin->next(), $twin->next()];
echo 'source, clone and clone of the clone continue a draw apart each: ',
    var_export([$l->next(), $c->next(), $r->next()] === $expected, true), "\n";

// A property the clone cannot take: the clone is dropped, the source unchanged.
$g = new Labelled(4, 'kept');
$twin = new VESK\XorShift128Plus(4);
echo attempt(function () use ($g) { return clone($g, ['count' => 'many']); }), "\n";
echo attempt(function () use ($g) { return clone($g, ['label' => 'outside']); }), "\n";
echo "source: $g->label $g->count ", var_export($g->next() === $twin->next(), true), "\n";
--EXPECT--
VESK\GLibCRand: clone at the same position, source untouched; clone clone 7, source source no tag
  restored clone: clone 7 true
VESK\MT19937: clone at the same position, source untouched; clone clone 7, source source no tag
  restored clone: clone 7 true
VESK\MT19937PHP: clone at the same position, source untouched; clone clone 7, source source no tag
  restored clone: clone 7 true
VESK\MT19937MB: clone at the same position, source untouched; clone clone 7, source source no tag
  restored clone: clone 7 true
VESK\XorShift128Plus: clone at the same position, source untouched; clone clone 7, source source no tag
  restored clone: clone 7 true
Labelled second 3 [0,3]; source first 0
source, clone and clone of the clone continue a draw apart each: true
TypeError: Cannot assign string to property Labelled::$count of type int
Error: Cannot modify protected(set) readonly property Labelled::$label from global scope
source: kept 0 true
