--TEST--
Methods, parameters and return types of the interface and the five classes
--FILE--
<?php
function signature(ReflectionMethod $m): string
{
    $params = [];
    foreach ($m->getParameters() as $p) {
        $params[] = ($p->hasType() ? $p->getType()->getName() . ' ' : '') . ($p->isPassedByReference() ? '&' : '')
            . '$' . $p->getName() . ($p->isOptional() ? ' = ?' : '');
    }
    $flags = implode(' ', Reflection::getModifierNames($m->getModifiers()));
    return "$flags {$m->getName()}(" . implode(', ', $params) . ')' . " [{$m->getNumberOfRequiredParameters()}]";
}

// Return types are declared from PHP 8 on; PHP 7.4 declares none, since its
// weak-mode argument errors return null.
const RETURN_TYPES = ['next' => 'int', 'next64' => 'int', 'range' => 'int|false', 'shuffle' => 'bool',
    'strShuffle' => 'string', 'serialize' => 'string', 'unserialize' => 'void', '__serialize' => 'array',
    '__unserialize' => 'void', 'jump' => 'void', 'nextFloat' => 'float'];
function return_type_ok(ReflectionMethod $m): bool
{
    if (PHP_VERSION_ID < 80000) {
        return !$m->hasReturnType();
    }
    $expected = RETURN_TYPES[$m->getName()] ?? null;
    return $expected === null ? !$m->hasReturnType() : (string) $m->getReturnType() === $expected;
}

$has_serialize = PHP_VERSION_ID >= 80100;
foreach (['VESK\RNGInterface', 'VESK\GLibCRand', 'VESK\MT19937', 'VESK\MT19937PHP', 'VESK\MT19937MB', 'VESK\XorShift128Plus'] as $class) {
    echo $class, ' implements ', implode(', ', (new ReflectionClass($class))->getInterfaceNames()), "\n";
    $r = new ReflectionClass($class);
    foreach ($r->getMethods() as $m) {
        // Serializable classes have __unserialize() on every version, __serialize() from PHP 8.1 on only.
        if ($r->implementsInterface('Serializable') && $m->getName() === '__serialize') {
            echo $has_serialize ? '' : "  unexpected {$m->getName()}\n";
            continue;
        }
        echo '  ', signature($m), return_type_ok($m) ? '' : ' (unexpected return type)', "\n";
    }
    if ($r->implementsInterface('Serializable') && $has_serialize !== $r->hasMethod('__serialize')) {
        echo "  __serialize() missing\n";
    }
}
--EXPECT--
VESK\RNGInterface implements 
  abstract public __construct(int $seed) [1]
  abstract public next() [0]
  abstract public next64() [0]
  abstract public range(int $min, int $max) [2]
  abstract public shuffle(array &$array) [1]
  abstract public arrayRand($arg, $num = ?) [1]
  abstract public strShuffle(string $string) [1]
VESK\GLibCRand implements VESK\RNGInterface, Serializable
  public __construct(int $seed) [1]
  public next() [0]
  public next64() [0]
  public range(int $min, int $max) [2]
  public shuffle(array &$array) [1]
  public arrayRand($arg, $num = ?) [1]
  public strShuffle(string $string) [1]
  public nextFloat() [0]
  public jump(int $advance) [1]
  public serialize() [0]
  public unserialize($serialized) [1]
  public __unserialize(array $data) [1]
VESK\MT19937 implements VESK\RNGInterface
  public __construct(int $seed) [1]
  public next() [0]
  public next64() [0]
  public range(int $min, int $max) [2]
  public shuffle(array &$array) [1]
  public arrayRand($arg, $num = ?) [1]
  public strShuffle(string $string) [1]
  public nextFloat() [0]
  public jump(int $advance) [1]
  public __serialize() [0]
  public __unserialize(array $data) [1]
VESK\MT19937PHP implements VESK\RNGInterface
  public __construct(int $seed) [1]
  public next() [0]
  public next64() [0]
  public range(int $min, int $max) [2]
  public shuffle(array &$array) [1]
  public arrayRand($arg, $num = ?) [1]
  public strShuffle(string $string) [1]
  public nextFloat() [0]
  public jump(int $advance) [1]
  public __serialize() [0]
  public __unserialize(array $data) [1]
VESK\MT19937MB implements VESK\RNGInterface
  public __construct(int $seed) [1]
  public next() [0]
  public next64() [0]
  public range(int $min, int $max) [2]
  public shuffle(array &$array) [1]
  public arrayRand($arg, $num = ?) [1]
  public strShuffle(string $string) [1]
  public nextFloat() [0]
  public jump(int $advance) [1]
  public __serialize() [0]
  public __unserialize(array $data) [1]
VESK\XorShift128Plus implements VESK\RNGInterface, Serializable
  public __construct(int $seed) [1]
  public next() [0]
  public next64() [0]
  public range(int $min, int $max) [2]
  public shuffle(array &$array) [1]
  public arrayRand($arg, $num = ?) [1]
  public strShuffle(string $string) [1]
  public nextFloat() [0]
  public jump(int $advance) [1]
  public serialize() [0]
  public unserialize($serialized) [1]
  public __unserialize(array $data) [1]
