--TEST--
generate() is one raw draw of the generator, and the Randomizer's byte-based methods see exactly those bytes
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

/* What generate() must give, from the reference draws: 3 bytes, bits 7 to 30
 * of glibc's draw; 4 bytes, the 32-bit Mersenne Twister draw; 8 bytes, the
 * whole xorshift128+ output. A Randomizer over it is PHP's own handling of a
 * user engine. */
final class ReferenceBytes implements Random\Engine
{
    public $ref;
    private $class;

    public function __construct(string $class, int $seed)
    {
        $this->class = $class;
        $this->ref = new VeskRef($class, $seed);
    }

    public function generate(): string
    {
        $src = $this->ref->source();
        switch ($this->class) {
            case 'GLibCRand':
                return substr(pack('V', $src->next32() >> 7), 0, 3);
            case 'XorShift128Plus':
                return pack('P', $src->next64());
            default:
                return pack('V', $src->next32());
        }
    }
}

$rows = ['generate()' => function ($r, $e) { return $e->generate(); }];
foreach ([1, 2, 3, 4, 5, 7, 8, 9, 16, 32, 33] as $n) {
    $rows["getBytes($n)"] = function ($r) use ($n) { return $r->getBytes($n); };
}
$rows['nextInt()'] = function ($r) { return $r->nextInt(); };
if (PHP_VERSION_ID >= 80300) {
    $rows['nextFloat()'] = function ($r) { return $r->nextFloat(); };
    $rows['getFloat(0, 1)'] = function ($r) { return $r->getFloat(0, 1); };
    $rows['getFloat(-3, 7, ClosedClosed)'] = function ($r) {
        return $r->getFloat(-3, 7, Random\IntervalBoundary::ClosedClosed);
    };
    $rows['getFloat(-1e300, 1e300, OpenOpen)'] = function ($r) {
        return $r->getFloat(-1e300, 1e300, Random\IntervalBoundary::OpenOpen);
    };
    $rows['getBytesFromString(ab, 20)'] = function ($r) { return $r->getBytesFromString('ab', 20); };
    $rows['getBytesFromString(hex, 9)'] = function ($r) { return $r->getBytesFromString('0123456789abcdef', 9); };
}

foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    $differs = [];
    $sizes = [];
    foreach ([0, 1, 42, -1, PHP_INT_MAX] as $seed) {
        $o = new $class($seed);
        $e = new VESK\Engine($o);
        $r = new Random\Randomizer($e);
        $reference = new ReferenceBytes($short, $seed);
        $expected = new Random\Randomizer($reference);
        $sizes[strlen($e->generate())] = true;
        $reference->generate();
        foreach ($rows as $name => $call) {
            for ($i = 0; $i < 20; $i++) {
                if ($call($r, $e) !== $call($expected, $reference)) {
                    $differs[$name][] = $seed;
                    continue 2;
                }
            }
            if ($o->next() !== $reference->ref->next()) {
                $differs["$name, position afterwards"][] = $seed;
            }
        }
    }
    echo $class, ': ', implode(',', array_keys($sizes)), ' bytes, ',
        $differs ? 'differ: ' . json_encode($differs) : 'all equal', "\n";
}
?>
--EXPECT--
VESK\GLibCRand: 3 bytes, all equal
VESK\MT19937: 4 bytes, all equal
VESK\MT19937PHP: 4 bytes, all equal
VESK\MT19937MB: 4 bytes, all equal
VESK\XorShift128Plus: 8 bytes, all equal
