--TEST--
Cloning a VESK\Engine clones its generator as `clone` would there: a __clone() not callable there is refused
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
class Sealed extends VESK\MT19937
{
    private function __clone() {}
    public static function cloneEngine(VESK\Engine $e) { return clone $e; }
}
class Guarded extends VESK\XorShift128Plus
{
    protected function __clone() {}
}
class Guard extends Guarded
{
    public static function cloneEngine(VESK\Engine $e) { return clone $e; }
}
class Stranger
{
    public static function cloneEngine(VESK\Engine $e) { return clone $e; }
}

function attempt(string $what, callable $clone, VESK\RNGInterface $twin): void
{
    try {
        $copy = $clone();
        $same = (new Random\Randomizer($copy))->getInt(0, 1 << 40) === $twin->range(0, 1 << 40);
        echo "$what: cloned", $same ? '' : ' but DIFFERS', "\n";
    } catch (Error $e) {
        echo "$what: ", get_class($e), ': ', $e->getMessage(), "\n";
    }
}

$sealed = new VESK\Engine(new Sealed(1));
$guarded = new VESK\Engine(new Guarded(2));
attempt('private, from the global scope', function () use ($sealed) { return clone $sealed; }, new VESK\MT19937(1));
attempt('private, from its class', function () use ($sealed) { return Sealed::cloneEngine($sealed); }, new VESK\MT19937(1));
attempt('protected, from a subclass', function () use ($guarded) { return Guard::cloneEngine($guarded); }, new VESK\XorShift128Plus(2));
attempt('protected, from another class', function () use ($guarded) { return Stranger::cloneEngine($guarded); }, new VESK\XorShift128Plus(2));
// The engine refused is as it was.
echo 'source draws on: ', var_export((new Random\Randomizer($sealed))->getInt(0, 99) === (new VESK\MT19937(1))->range(0, 99), true), "\n";
?>
--EXPECT--
private, from the global scope: Error: Call to private Sealed::__clone() from global scope
private, from its class: cloned
protected, from a subclass: cloned
protected, from another class: Error: Call to protected Guarded::__clone() from scope Stranger
source draws on: true
