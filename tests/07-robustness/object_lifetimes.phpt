--TEST--
Objects cloned, serialized and released in every order; __clone that throws or draws
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

// Each order of the steps below leaves three objects that must draw alike.
$steps = ['clone', 'serialize', 'release-source'];
$orders = [[0, 1, 2], [0, 2, 1], [1, 0, 2], [1, 2, 0], [2, 0, 1], [2, 1, 0]];
foreach (VESK_ALL_CLASSES as $class) {
    $ok = 0;
    foreach ($orders as $order) {
        $source = new $class(31);
        $source->next();
        $expected = (new $class(31));
        $expected->next();
        $copies = [];
        $payload = serialize($source);
        foreach ($order as $i) {
            switch ($steps[$i]) {
                case 'clone':
                    $copies[] = isset($source) ? clone $source : unserialize($payload);
                    break;
                case 'serialize':
                    $copies[] = unserialize(isset($source) ? serialize($source) : $payload);
                    break;
                case 'release-source':
                    unset($source);
                    $copies[] = unserialize($payload);
                    break;
            }
        }
        $want = [$expected->next(), $expected->range(0, 99)];
        $same = true;
        foreach ($copies as $copy) {
            $same = $same && [$copy->next(), $copy->range(0, 99)] === $want;
        }
        $ok += $same;
        unset($copies);
    }
    echo "$class: $ok of ", count($orders), " orders agree\n";
}

class Fragile extends VESK\MT19937
{
    public $data = [1, 2, 3];
    public function __clone()
    {
        throw new RuntimeException('no clones');
    }
}
$f = new Fragile(4);
try {
    $c = clone $f;
} catch (RuntimeException $e) {
    echo 'clone failed: ', $e->getMessage(), "\n";
}
$twin = new VESK\MT19937(4);
echo 'source intact: ', var_export($f->next() === $twin->next() && $f->data === [1, 2, 3], true), "\n";

class Drawing extends VESK\GLibCRand
{
    public function __clone()
    {
        $this->range(0, 9);
        $this->shuffle($this->list);
    }
    public $list = [1, 2, 3, 4];
}
// __clone() draws from the copy: the clone is that many draws ahead, its
// list shuffled as the source's would be.
$d = new Drawing(8);
$c = clone $d;
$d->range(0, 9);
$d->shuffle($d->list);
echo 'clone drew from its copy: ', var_export($c->next() === $d->next() && $c->list === $d->list, true), "\n";
--EXPECT--
VESK\GLibCRand: 6 of 6 orders agree
VESK\MT19937: 6 of 6 orders agree
VESK\MT19937PHP: 6 of 6 orders agree
VESK\MT19937MB: 6 of 6 orders agree
VESK\XorShift128Plus: 6 of 6 orders agree
VESK\PythonRandom: 6 of 6 orders agree
VESK\NumPyRandomState: 6 of 6 orders agree
VESK\JavaRandom: 6 of 6 orders agree
VESK\SeedRandom: 6 of 6 orders agree
VESK\DotNetRandom: 6 of 6 orders agree
VESK\LuaRandom: 6 of 6 orders agree
VESK\NumPyGenerator: 6 of 6 orders agree
clone failed: no clones
source intact: true
clone drew from its copy: true
