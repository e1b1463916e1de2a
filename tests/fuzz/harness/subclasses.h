/* The user classes over the generators that the fuzz targets declare when an
 * input asks for them (targets.cpp), as PHP code; tests/fuzz/seeds.php reads
 * the same code from this file, between the raw string's delimiters, for the
 * seeds it writes. */
#ifndef VESK_FUZZ_SUBCLASSES_H
#define VESK_FUZZ_SUBCLASSES_H

/* Declares PHP classes that put user hooks and unusual properties in the way of cloning,
   serializing and restoring generators. The plainer ones vary typed, readonly and reference-bound
   properties, or clone and draw inside __clone(). The hostile ones share the static state of
   Probe: see() records a wrong error level unless a fault is already held, and meddle() stops once
   $meddled reaches 300. Hostile::__unserialize() counts its nesting in $depth: at 0 and 1 it
   meddles and restores again, at 2 it goes straight to the parent. The code must not contain the
   raw string's closing delimiter. */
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
/* Typed properties that convert an integer to a float (all but $w, which
 * takes it as it is, and $once, which takes anything once). */
class Floating extends \VESK\MT19937 {
    public float $f = 0.0;
    public ?float $nf = null;
    protected float|string $fs = '';
    public float|bool $fb = false;
    public int|float|null $w = null;
    public readonly float $rf;
    public readonly mixed $once;
}

/* What user code run from inside vesk saw. The targets set $level to the
 * error level they run at (and user code that changes it sets it too), point
 * $cloned at the generator an engine is cloning, and read $fault after every
 * call; $meddled counts what hostile hooks changed, after which a copy need
 * not draw as its original. */
final class Probe {
    public static $level = null;
    public static $fault = null;
    public static $cloned = null;
    public static $cloning = 0;
    public static $meddled = 0;
    public static function see(string $who): void {
        if (self::$level !== null && error_reporting() !== self::$level && self::$fault === null) {
            self::$fault = "$who ran at error_reporting() " . error_reporting() . ', not ' . self::$level;
        }
    }
}
function callback($class) { Probe::see('unserialize_callback_func'); }
spl_autoload_register(function ($class) {
    Probe::see('an autoloader');
    if (stripos($class, 'quiet') !== false) {
        error_reporting(E_ALL & ~E_DEPRECATED);
        Probe::$level = error_reporting();
    }
    if (strcasecmp($class, 'VeskFuzz\Late') === 0) {
        class_alias(Hostile::class, $class);
    }
});
ini_set('unserialize_callback_func', 'VeskFuzz\callback');

/* What hostile user code does to an object it reaches, counted, a few
 * hundred times in a request at most (the copies that hooks make have hooks
 * too). Not to a Random\Randomizer: PHP 8.2 crashes on one whose restore
 * failed, which a destructor run as unserialize() ends can reach. */
function meddle($x): void {
    if (!($x instanceof \VESK\Engine || $x instanceof \VESK\RNGInterface) || Probe::$meddled >= 300) {
        return;
    }
    Probe::$meddled++;
    if ($x instanceof \VESK\Engine) {
        $x->__construct(new \VESK\XorShift128Plus(7));
    } else {
        $x->next();
        $x->__unserialize($x->__serialize());
    }
}
/* Hooks that run user code where vesk works: on what the properties r and
 * tag hold, on itself, and an __unserialize() that restores again and
 * parses a copy of its data inside the restore. Reading $lazy, which it does
 * not declare, calls __get(). */
class Hostile extends \VESK\XorShift128Plus {
    public $r;
    public $tag;
    private static $depth = 0;
    public function __get($name) { meddle($this->r); meddle($this); return null; }
    public function __set($name, $value) { meddle($value); }
    public function __unserialize(array $data): void {
        if (self::$depth > 1 || Probe::$meddled >= 300) {
            parent::__unserialize($data);
            return;
        }
        self::$depth++;
        try {
            meddle($this->tag);
            parent::__unserialize($data);
            try {
                unserialize(serialize($data));
            } catch (\Throwable $e) {
            }
            $this->__unserialize($data);
        } finally {
            self::$depth--;
        }
    }
    public function __clone() {
        Probe::$cloning++;
        try {
            meddle($this->r);
            meddle($this->tag);
            $this->lazy;
        } finally {
            Probe::$cloning--;
        }
    }
    public function __destruct() {
        $cloned = Probe::$cloned instanceof \WeakReference ? Probe::$cloned->get() : null;
        if ($cloned === $this && Probe::$cloning > 0) {
            Probe::$fault = 'a generator was destroyed while a clone of it was being made';
        }
        meddle($this->r);
    }
}
/* Held among the members of a payload: __wakeup() runs once the payload is
 * parsed, on what it holds. */
class Waking {
    public $g;
    public function __wakeup() { Probe::see('__wakeup()'); meddle($this->g); }
}
/* A user Serializable among the members: its unserialize() runs while the
 * payload is parsed. Its __unserialize() keeps a reference it is given, so
 * that a copy of it serializes as it does. */
class Nosy implements \Serializable {
    public $data;
    public function serialize() { return serialize($this->data); }
    public function unserialize($s) { Probe::see('Serializable::unserialize()'); $this->data = unserialize($s); }
    public function __serialize(): array { return [$this->data]; }
    public function __unserialize(array $d): void {
        Probe::see('__unserialize()');
        if (array_key_exists(0, $d)) {
            $this->data = &$d[0];
        }
    }
}
)PHP";

#endif
