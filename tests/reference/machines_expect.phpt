--TEST--
The draws in machines.expect, which every machine must print, are the reference model's: every method of every class at every seed, the draws after the payload, and the Randomizer's
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/languages.inc';
require __DIR__ . '/../10-machines/machines.inc';

/* The RNGInterface methods and nextFloat(), on the reference model. */
final class MachineRef
{
    public $ref;

    public function __construct(string $class, $seed)
    {
        $this->ref = ref_model($class, $seed);
    }

    public function nextFloat(): float { return $this->ref->nextFloat(); }
    public function nextDouble(): float { return $this->ref->nextDouble(); }
    public function next(): int { return $this->ref->next(); }
    public function next64(): int { return $this->ref->next64(); }
    public function range(int $min, int $max) { return $this->ref->range($min, $max); }
    public function strShuffle(string $s): string { return $this->ref->strShuffle($s); }
    public function arrayRand(array $a, int $num = 1) { return $this->ref->arrayRand($a, $num); }

    public function shuffle(array &$a): bool
    {
        $a = ref_shuffled($this->ref, $a);
        return true;
    }
}

$expected = file(__DIR__ . '/../10-machines/machines.expect', FILE_IGNORE_NEW_LINES);
$expected = array_values(array_filter($expected, function ($line) {
    return strncmp($line, 'payload ', 8) !== 0 && (PHP_VERSION_ID >= 80200 || strncmp($line, 'randomizer ', 11) !== 0);
}));

$randomizer = null;
if (PHP_VERSION_ID >= 80200) {
    /* What VESK\Engine::generate() gives: the model's raw draw, its uniform
     * bytes little-endian. */
    final class MachineRefBytes implements Random\Engine
    {
        private $ref;

        public function __construct(MachineRef $g)
        {
            $this->ref = $g->ref;
        }

        public function generate(): string
        {
            [$value, $size] = $this->ref->rawDraw();
            return substr(pack('P', $value), 0, $size);
        }
    }

    /* A Randomizer over a vesk generator: nextInt() and getBytes() are PHP's
     * own over the engine's bytes; getInt() and pickArrayKeys() are the
     * generator's range() and arrayRand(), the shuffles PHP's Fisher-Yates
     * from the top over its range(), which its own shuffles are but for
     * DotNetRandom's, forward as .NET's, and NumPyGenerator's, NumPy's
     * random_interval(). */
    final class MachineRefRandomizer
    {
        private $php;
        private $ref;

        public function __construct(MachineRef $g)
        {
            $this->ref = $g->ref;
            $this->php = new Random\Randomizer(new MachineRefBytes($g));
        }

        public function nextInt(): int { return $this->php->nextInt(); }
        public function getBytes(int $n): string { return $this->php->getBytes($n); }
        public function getInt(int $min, int $max): int { return $this->ref->rangeSlot($min, $max); }
        public function shuffleArray(array $a): array { return ref_shuffle([$this->ref, 'rangeSlot'], $a); }
        public function shuffleBytes(string $s): string { return ref_str_shuffle([$this->ref, 'rangeSlot'], $s); }
        public function pickArrayKeys(array $a, int $num): array { return (array)$this->ref->arrayRand($a, $num); }
    }

    $randomizer = function (MachineRef $g) {
        return new MachineRefRandomizer($g);
    };
}

$model = machine_lines(function (string $class, $seed) {
    return new MachineRef($class, $seed);
}, $randomizer, function () {
    return [];
});

echo 'every line but the payloads is the model\'s: ', var_export($model === $expected, true), "\n";
$shown = 0;
foreach ($expected as $i => $line) {
    if (($model[$i] ?? null) !== $line && $shown++ < 5) {
        printf("  machines.expect: %.300s\n  model:           %.300s\n", $line, $model[$i] ?? '(none)');
    }
}
if (count($model) !== count($expected)) {
    printf("%d lines, the model %d\n", count($expected), count($model));
}
?>
--EXPECT--
every line but the payloads is the model's: true
