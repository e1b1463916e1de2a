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
