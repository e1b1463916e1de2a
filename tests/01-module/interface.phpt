--TEST--
RNGInterface cannot be instantiated and binds implementers to its seven methods
--FILE--
<?php
$i = new ReflectionClass('VESK\RNGInterface');
var_dump($i->isInterface(), $i->isInstantiable());
foreach ($i->getMethods() as $m) {
    echo $m->getName(), $m->isAbstract() && $m->isPublic() ? '' : ' (not abstract public)', "\n";
}
try {
    new VESK\RNGInterface(1);
} catch (Error $e) {
    echo get_class($e), ': ', $e->getMessage(), "\n";
}

class Complete implements VESK\RNGInterface
{
    public function __construct(int $seed) {}
    public function next(): int { return 4; }
    public function next64(): int { return 4; }
    public function range(int $min, int $max): int { return $min; }
    public function shuffle(array &$array): bool { return true; }
    public function arrayRand($arg, $num = 1) { return null; }
    public function strShuffle(string $string): string { return $string; }
}
var_dump((new Complete(1))->next());

--EXPECT--
bool(true)
bool(false)
__construct
next
next64
range
shuffle
arrayRand
strShuffle
Error: Cannot instantiate interface VESK\RNGInterface
int(4)
