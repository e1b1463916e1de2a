--TEST--
A readonly property takes one value in a restore: members naming it twice (its plain and its mangled name) with two values are refused, as PHP refuses a second initialisation, and nothing is stored; the same value twice is one initialisation
--SKIPIF--
<?php if (PHP_VERSION_ID < 80100) die('skip readonly properties need PHP 8.1'); ?>
--FILE--
<?php
class Twice extends VESK\XorShift128Plus
{
    protected readonly int $ro;
    private readonly int $own;
    public function values(): array
    {
        return [$this->ro ?? 'unset', $this->own ?? 'unset'];
    }
}

$state = (new VESK\XorShift128Plus(9))->__serialize()[1];
$cases = [
    'protected, plain then mangled' => ['ro' => 1, "\0*\0ro" => 2],
    'protected, mangled then plain' => ["\0*\0ro" => 1, 'ro' => 2],
    'private, plain then mangled' => ['own' => 1, "\0Twice\0own" => 2],
    'private, under * and its class' => ["\0*\0own" => 1, "\0Twice\0own" => 2],
    'the same value twice' => ['ro' => 1, "\0*\0ro" => 1, 'tag' => 'x'],
];
foreach ($cases as $label => $members) {
    $blank = new Twice(1);
    $first = (clone $blank)->next();
    try {
        $blank->__unserialize([$members + ['tag' => 'restored'], $state]);
        echo "$label: restored ", implode(' ', $blank->values()), ', tag ', $blank->tag, "\n";
    } catch (ErrorException $e) {
        echo "$label: ", $e->getMessage(), ' <- ', $e->getPrevious()->getMessage(), '; stored: ',
            implode(' ', $blank->values()), isset($blank->tag) ? ', tag' : '', ', state kept: ',
            var_export($blank->next() === $first, true), "\n";
    }
}
// The payload and the O: form say the same through the engine's unserialize().
$o = 'O:5:"Twice":2:{i:0;a:2:{s:2:"ro";i:1;s:5:"' . "\0*\0" . 'ro";i:2;}i:1;' . serialize($state) . '}';
try {
    unserialize($o);
    echo "O: form: restored\n";
} catch (ErrorException $e) {
    echo 'O: form: ', $e->getMessage(), ' <- ', $e->getPrevious()->getMessage(), "\n";
}
?>
--EXPECT--
protected, plain then mangled: Invalid serialization data for Twice object <- Cannot modify readonly property Twice::$ro; stored: unset unset, state kept: true
protected, mangled then plain: Invalid serialization data for Twice object <- Cannot modify readonly property Twice::$ro; stored: unset unset, state kept: true
private, plain then mangled: Invalid serialization data for Twice object <- Cannot modify readonly property Twice::$own; stored: unset unset, state kept: true
private, under * and its class: Invalid serialization data for Twice object <- Cannot modify readonly property Twice::$own; stored: unset unset, state kept: true
the same value twice: restored 1 unset, tag x
O: form: Invalid serialization data for Twice object <- Cannot modify readonly property Twice::$ro
