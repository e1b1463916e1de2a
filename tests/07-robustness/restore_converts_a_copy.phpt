--TEST--
A restore converts a member to a property's type in a copy: an int member for a float, nullable float or union-typed property becomes a float in the object, and the array given (a literal one, immutable under opcache; a class constant; a copy of it shared with a variable) keeps its int; the variables of PHP 7.4's $GLOBALS are restored as values
--FILE--
<?php
class Floats extends VESK\XorShift128Plus
{
    const MEMBERS = ['f' => 2, 'n' => 2];
    public float $f = 0.0;
    public ?float $n = null;
}
if (PHP_VERSION_ID >= 80000) {
    eval('class Unions extends VESK\XorShift128Plus { const MEMBERS = ["f" => 2, "n" => 2]; public float|string $f = 0.0; public float|bool|null $n = null; }');
}
if (PHP_VERSION_ID >= 80100) {
    eval('class Readonlys extends VESK\XorShift128Plus { const MEMBERS = ["f" => 2, "n" => 2]; public readonly float $f; public readonly ?float $n; }');
}

function literal(): array
{
    return [['f' => 1, 'n' => 1], [1, 2]];
}

$problems = [];
foreach (['Floats', 'Unions', 'Readonlys'] as $class) {
    if (!class_exists($class)) {
        continue; // union types from PHP 8.0, readonly properties from 8.1
    }
    $data = literal();
    $shared = $data;
    $t = new $class(1);
    $t->__unserialize($data);
    $u = new $class(1);
    $u->__unserialize([$class::MEMBERS, [1, 2]]);
    if ([$t->f, $t->n, $u->f, $u->n] !== [1.0, 1.0, 2.0, 2.0]) {
        $problems[] = "$class: restored " . var_export([$t->f, $t->n, $u->f, $u->n], true);
    }
    $given = [$data[0], $shared[0], literal()[0], $class::MEMBERS];
    if ($given !== [['f' => 1, 'n' => 1], ['f' => 1, 'n' => 1], ['f' => 1, 'n' => 1], ['f' => 2, 'n' => 2]]) {
        $problems[] = "$class: given arrays now " . var_export($given, true);
    }
}
echo $problems ? implode("\n", $problems) : 'converted in copies', "\n";

$number = 5;
$text = 'abc';
$g = new VESK\XorShift128Plus(1);
$g->__unserialize([$GLOBALS, [1, 2]]);
var_dump($g->number, $g->text);
?>
--EXPECT--
converted in copies
int(5)
string(3) "abc"
