--TEST--
Cloning a VESK\Engine holds the generator it clones for the whole clone: a __clone() that gives the source engine another generator, letting go of the last reference to the one being cloned, frees it only once the clone is made, and the clone is of the generator as it was
--SKIPIF--
<?php if (!interface_exists('Random\Engine')) die('skip needs Random\Engine (PHP 8.2 and later)'); ?>
--FILE--
<?php
class Swapping extends VESK\MT19937
{
    public static ?VESK\Engine $engine = null;
    public string $name = '';

    public function __clone()
    {
        echo "__clone() of a copy of {$this->name} begins\n";
        $this->name = "a copy of {$this->name}";
        $replacement = new Swapping(2);
        $replacement->name = 'the replacement';
        self::$engine->__construct($replacement);
        echo "__clone() ends\n";
    }

    public function __destruct()
    {
        echo "{$this->name} is destroyed\n";
    }
}

$original = new Swapping(1);
$original->name = 'the original';
Swapping::$engine = new VESK\Engine($original);
unset($original);
$copy = clone Swapping::$engine;
echo "cloned\n";

$twin = new VESK\MT19937(1);
echo 'the clone draws as the original: ',
    var_export((new Random\Randomizer($copy))->getInt(0, 1 << 40) === $twin->range(0, 1 << 40), true), "\n";
echo 'the source draws from the replacement: ',
    var_export((new Random\Randomizer(Swapping::$engine))->getInt(0, 1 << 40) === (new VESK\MT19937(2))->range(0, 1 << 40), true), "\n";
unset($copy);
Swapping::$engine = null;
echo "done\n";
?>
--EXPECT--
__clone() of a copy of the original begins
__clone() ends
the original is destroyed
cloned
the clone draws as the original: true
the source draws from the replacement: true
a copy of the original is destroyed
the replacement is destroyed
done
