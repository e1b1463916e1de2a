<?php
/*
 * Writes seed inputs of the coverage-guided fuzz targets (scripts/fuzz.sh):
 *   unserialize/  serialized generators of every class in several states and
 *                 with properties, their payloads, VESK\Engine and Randomizers
 *                 over it, the PHP 7.4 fixtures, and the cases of the model
 *                 fuzzer (payloads.php);
 *   calls/        short programs of the calls target.
 * scripts/fuzz.sh TARGET merge DIR/TARGET merges them into the committed
 * corpus (libFuzzer's -merge=1), which keeps the inputs that add coverage.
 *
 *   php -n -d extension=vesk.so tests/fuzz/seeds.php DIR
 */
if ($argc !== 2) {
    fwrite(STDERR, "usage: php -d extension=vesk.so {$argv[0]} DIR\n");
    exit(2);
}
$dir = $argv[1];
foreach (['unserialize', 'calls'] as $target) {
    @mkdir("$dir/$target", 0777, true);
}
function seed(string $target, string $input): void
{
    global $dir;
    file_put_contents("$dir/$target/" . sha1($input), $input);
}

/* The user classes the targets declare when an input names them. */
eval(<<<'PHP'
namespace VeskFuzz;
class Sub extends \VESK\GLibCRand {
    public $extra = [1, 2];
    public ?int $typed = null;
    public function bind() { $this->bound = &$this->typed; }
}
class Overriding extends \VESK\XorShift128Plus {
    public function next(): int { return parent::next() & 0xff; }
    public function range(int $min, int $max): int|false { return parent::range($min, $max); }
}
class Unseeded extends \VESK\MT19937 { public function __construct(int $seed) {} }
class Custom extends \VESK\MT19937MB {
    public $log = [];
    public function __serialize(): array { return parent::__serialize(); }
    public function __unserialize(array $data): void { parent::__unserialize($data); }
    public function __clone() { $this->log[] = 'clone'; }
}
class Legacy extends \VESK\MT19937PHP {}
class Peeking extends \VESK\MT19937 {
    public $seen;
    public function __clone() {
        $saved = $this->__serialize();
        $seen = [$this->next(), $this->next64()];
        $this->jump(5);
        $this->__unserialize($saved);
        $this->seen = $seen;
    }
}
class Nested extends \VESK\GLibCRand {
    public $inner;
    private static $depth = 0;
    public function __clone() {
        if (self::$depth++ === 0) {
            $this->inner = clone $this;
        }
        self::$depth--;
    }
}
class Sealed extends \VESK\XorShift128Plus { private function __clone() {} }
class Strict extends \VESK\MT19937PHP {
    protected int $n = 1;
    private ?string $label = null;
    public readonly int $id;
    public function __construct(int $seed) { parent::__construct($seed); $this->id = $seed & 0xff; }
}
PHP);

$classes = ['VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus',
    'VESK\JavaRandom', 'VESK\SeedRandom'];
$all = array_merge($classes, ['VeskFuzz\Sub', 'VeskFuzz\Overriding', 'VeskFuzz\Unseeded', 'VeskFuzz\Custom', 'VeskFuzz\Legacy',
    'VeskFuzz\Peeking', 'VeskFuzz\Nested', 'VeskFuzz\Sealed', 'VeskFuzz\Strict']);
$randomizers = class_exists('VESK\Engine');
foreach ($all as $class) {
    foreach ([[0, 0], [1974, 1], [-1, 400], [PHP_INT_MAX, 700]] as [$seed, $draws]) {
        $g = new $class($seed);
        for ($i = 0; $i < $draws; $i++) {
            $g->next();
        }
        seed('unserialize', serialize($g));
        if ($g instanceof Serializable) {
            seed('unserialize', ($g instanceof VESK\GLibCRand ? "\x01" : "\x02") . $g->serialize());
        }
        if ($g instanceof VeskFuzz\Sub && $draws === 1) {
            $g->typed = 5;
            $g->bind();
            seed('unserialize', serialize($g));
            seed('unserialize', "\x01" . $g->serialize());
        }
        if ($draws === 1) {
            $g->tag = 'tag';
            $g->list = [1, 'two' => [3], 2.5, null, true];
            $g->self = $g;
            $g->same = $g->other = new stdClass();
            seed('unserialize', serialize($g));
            seed('unserialize', serialize([$g, $g instanceof VeskFuzz\Sealed ? $g : clone $g, $g]));
            if ($g instanceof Serializable) {
                seed('unserialize', ($g instanceof VESK\GLibCRand ? "\x01" : "\x02") . $g->serialize());
            }
        }
        if ($randomizers) {
            $e = new VESK\Engine($g);
            seed('unserialize', serialize($e));
            $r = new Random\Randomizer($e);
            seed('unserialize', serialize($r));
            seed('unserialize', serialize([$g, $r]));
            // A cycle: the generator holds a Randomizer over its own engine.
            $g->randomizer = $r;
            seed('unserialize', serialize($e));
            unset($g->randomizer);
        }
    }
}
$fixture = include __DIR__ . '/../05-serialization/php74_fixture.inc';
foreach ($fixture['objects'] as $o) {
    seed('unserialize', $o['serialized']);
}

/* The model fuzzer's cases. */
require __DIR__ . '/payloads.php';
$fz_dump = function (string $input) {
    seed('unserialize', $input);
};
fz_run(21, 400);

/* Programs: a generator of each class in a slot, then a few calls. Byte by
 * byte: slot, operation, then the operation's arguments. */
mt_srand(21);
for ($k = 0; $k < 10; $k++) {
    for ($n = 0; $n < 3; $n++) {
        $program = chr(0) . chr(0) . chr($k) . chr(1) . chr(1) . chr(4) . chr(mt_rand(0, 255));
        for ($i = 0; $i < 8 + 8 * $n; $i++) {
            $program .= chr(mt_rand(0, 255));
        }
        seed('calls', $program);
    }
}

/* Programs that start with a JavaRandom or a SeedRandom (the call 255),
 * seeded with an int, UTF-8 text or bytes that are not UTF-8. */
foreach ([0, 1] as $class) {
    foreach ([chr(1) . chr(4) . chr(mt_rand(0, 255)), chr(0) . chr(12) . 'héllo wörl', chr(0) . chr(2) . "\xc3("] as $seed) {
        $program = chr(0) . chr(255) . chr(1) . chr($class) . $seed;
        for ($i = 0; $i < 24; $i++) {
            $program .= chr(mt_rand(0, 255));
        }
        seed('calls', $program);
    }
}
