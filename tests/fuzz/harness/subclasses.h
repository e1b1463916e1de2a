/* The user classes over the generators that the fuzz targets declare when an
 * input asks for them (targets.cpp), as PHP code; tests/fuzz/seeds.php reads
 * the same code from this file, between the raw string's delimiters, for the
 * seeds it writes. */
#ifndef VESK_FUZZ_SUBCLASSES_H
#define VESK_FUZZ_SUBCLASSES_H

constexpr char vesk_fuzz_subclasses[] = R"PHP(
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
)PHP";

#endif
