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
)PHP";

#endif
