--TEST--
A restore sets a readonly property of a derived class only where it is not set yet or keeps its value
--SKIPIF--
<?php if (PHP_VERSION_ID < 80100) die('skip readonly properties need PHP 8.1'); ?>
--FILE--
<?php
class Labelled extends VESK\XorShift128Plus
{
    public readonly int $id;
    public function __construct(int $seed)
    {
        parent::__construct($seed);
        $this->id = $seed;
    }
}

function show(string $what, callable $restore, Labelled $object): void
{
    $before = serialize($object);
    try {
        $restore();
        echo "$what: restored";
    } catch (ErrorException $e) {
        echo "$what: ", $e->getMessage(), ' <- ', get_class($e->getPrevious()), ': ', $e->getPrevious()->getMessage();
    }
    echo ', unchanged: ', var_export(serialize($object) === $before, true), ', id ', $object->id, "\n";
}

$live = new Labelled(1);
$other = new Labelled(2);
show('__unserialize() of a live object', function () use ($live, $other) { $live->__unserialize($other->__serialize()); }, $live);
show('unserialize() of a live object', function () use ($live, $other) { $live->unserialize($other->serialize()); }, $live);
$data = $other->__serialize();
$data[0] = ['id' => 2];
show('under its plain name', function () use ($live, $data) { $live->__unserialize($data); }, $live);
// A member that repeats the value changes nothing: an object takes back its own state.
$saved = $live->__serialize();
$first = $live->next();
$live->__unserialize($saved);
echo 'its own state again: id ', $live->id, ', draws again: ', var_export($live->next() === $first, true), "\n";

// A fresh object takes the value, as PHP's unserialize() gives it.
$copy = unserialize(serialize($other));
echo 'restored copy: id ', $copy->id, ', draws alike: ', var_export($copy->next() === $other->next(), true), "\n";
// Not through a reference, which would let it change later.
$blank = (new ReflectionClass(Labelled::class))->newInstanceWithoutConstructor();
$value = 3;
$data[0] = ['id' => &$value];
try {
    $blank->__unserialize($data);
    echo "by reference: restored\n";
} catch (ErrorException $e) {
    echo 'by reference: ', $e->getMessage(), ' <- ', $e->getPrevious()->getMessage(), "\n";
}
?>
--EXPECT--
__unserialize() of a live object: Invalid serialization data for Labelled object <- Error: Cannot modify readonly property Labelled::$id, unchanged: true, id 1
unserialize() of a live object: Error at offset 69 of 69 bytes <- Error: Cannot modify readonly property Labelled::$id, unchanged: true, id 1
under its plain name: Invalid serialization data for Labelled object <- Error: Cannot modify readonly property Labelled::$id, unchanged: true, id 1
its own state again: id 1, draws again: true
restored copy: id 2, draws alike: true
by reference: Invalid serialization data for Labelled object <- Cannot modify readonly property Labelled::$id
