--TEST--
Restored members must suit the declared types of a derived class's properties
--FILE--
<?php
class Typed extends VESK\XorShift128Plus
{
    public int $count = 1;
    private ?string $label = null;
    public function label() { return $this->label; }
}
class TypedMT extends VESK\MT19937
{
    public int $count = 1;
}

function show(callable $restore, $object): void
{
    $before = serialize($object);
    try {
        $restore();
        echo "restored\n";
    } catch (ErrorException $e) {
        $previous = $e->getPrevious();
        echo get_class($e), ': ', $e->getMessage(), $previous ? ' <- ' . get_class($previous) . ': ' . $previous->getMessage() : '', "\n";
    }
    echo '  unchanged: ', var_export(serialize($object) === $before, true), "\n";
}

$t = new Typed(1);
$private = "\0Typed\0label";
show(function () use ($t) { $t->unserialize('r:i:5;i:6;m:a:1:{s:5:"count";a:0:{}}'); }, $t);
show(function () use ($t, $private) {
    $t->unserialize('r:i:5;i:6;m:a:1:{s:' . strlen($private) . ':"' . $private . '";i:3;}');
}, $t);
show(function () use ($t) { $t->unserialize('r:i:5;i:6;m:a:2:{s:5:"count";i:7;s:1:"x";R:2;}'); }, $t);
show(function () use ($t) { $t->unserialize('r:i:7;i:8;m:a:1:{s:5:"count";i:8;}'); }, $t);
echo '  count ', $t->count, "\n";

$m = new TypedMT(1);
$data = $m->__serialize();
$data[0]['count'] = 'many';
show(function () use ($m, $data) { $m->__unserialize($data); }, $m);

// A member goes to the declared property its name stands for, also under the
// plain name of a protected or private one, where its type holds as well.
class Hidden extends VESK\MT19937
{
    protected int $n = 1;
    private ?string $label = null;
    public function values() { return [$this->n, $this->label]; }
}
echo "-- under other names\n";
foreach (['n', "\0*\0n", "\0Hidden\0n", 'label', "\0*\0label"] as $name) {
    $h = new Hidden(1);
    $data = $h->__serialize();
    $data[0] = [$name => $name[-1] === 'n' ? 'oops' : [1]];
    show(function () use ($h, $data) { $h->__unserialize($data); }, $h);
    $data[0] = [$name => $name[-1] === 'n' ? 5 : 'five'];
    $h->__unserialize($data);
    [$n, $label] = $h->values();
    echo '  then ', $n, ' ', var_export($label, true), ', no dynamic property: ', var_export(get_object_vars($h) === [], true), "\n";
}
// A member for a static property is refused, under either name; the static
// keeps its value.
class Shared extends VESK\MT19937
{
    protected static $shared = 1;
    public static function value() { return static::$shared; }
}
foreach (['shared', "\0*\0shared"] as $name) {
    $s = new Shared(1);
    $data = $s->__serialize();
    $data[0] = [$name => 5];
    show(function () use ($s, $data) { $s->__unserialize($data); }, $s);
    echo '  static ', Shared::value(), "\n";
}
// unserialize() of a crafted payload, too.
$payload = serialize(new Hidden(1));
$crafted = preg_replace('/^(O:6:"Hidden":2:\{i:0;)a:\d+:\{.*?\}(i:1;)/s', '$1a:1:{s:1:"n";a:0:{}}$2', $payload, 1, $count);
try {
    unserialize($crafted);
    echo "crafted payload ($count) restored\n";
} catch (ErrorException $e) {
    echo 'crafted payload (', $count, '): ', $e->getMessage(), ' <- ', get_class($e->getPrevious()), "\n";
}
--EXPECTF--
ErrorException: Error at offset %d of %d bytes <- TypeError: %s
  unchanged: true
ErrorException: Error at offset %d of %d bytes <- TypeError: %s
  unchanged: true
restored
  unchanged: false
restored
  unchanged: false
  count 8
ErrorException: Invalid serialization data for TypedMT object <- TypeError: %s
  unchanged: true
-- under other names
ErrorException: Invalid serialization data for Hidden object <- TypeError: %s
  unchanged: true
  then 5 NULL, no dynamic property: true
ErrorException: Invalid serialization data for Hidden object <- TypeError: %s
  unchanged: true
  then 5 NULL, no dynamic property: true
ErrorException: Invalid serialization data for Hidden object <- TypeError: %s
  unchanged: true
  then 5 NULL, no dynamic property: true
ErrorException: Invalid serialization data for Hidden object <- TypeError: %s
  unchanged: true
  then 1 'five', no dynamic property: true
ErrorException: Invalid serialization data for Hidden object <- TypeError: %s
  unchanged: true
  then 1 'five', no dynamic property: true
ErrorException: Invalid serialization data for Shared object <- Error: Cannot restore static or virtual property Shared::$shared
  unchanged: true
  static 1
ErrorException: Invalid serialization data for Shared object <- Error: Cannot restore static or virtual property Shared::$shared
  unchanged: true
  static 1
crafted payload (1): Invalid serialization data for Hidden object <- TypeError
