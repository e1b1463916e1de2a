--TEST--
A typed property of a derived class held by reference restores, bound to the reference
--FILE--
<?php
class Payload extends VESK\GLibCRand { public ?int $typed = 1; public float $ratio = 0.5; }
class Magic extends VESK\MT19937 { public ?int $typed = 1; }

function attempt(callable $f): void
{
    try {
        $f();
    } catch (Throwable $e) {
        echo '  ', get_class($e), ': ', $e->getMessage(),
            $e->getPrevious() ? ' <- ' . get_class($e->getPrevious()) . ': ' . $e->getPrevious()->getMessage() : '', "\n";
    }
}

// serialize() and unserialize(): the state payload and the __serialize() array
foreach (['Payload', 'Magic'] as $class) {
    $g = new $class(7);
    $g->typed = 5;
    $g->alias = &$g->typed;
    $copy = unserialize(serialize($g));
    echo $class, ': typed ', $copy->typed, ', draws alike: ', var_export($copy->next() === $g->next(), true), "\n";
    $copy->alias = 6;
    echo '  through the alias: ', $copy->typed, "\n";
    attempt(function () use ($copy) { $copy->alias = 'six'; });
    echo '  typed still ', var_export($copy->typed, true), "\n";
}

// A live object whose typed property is referenced: the restored value
// replaces the reference, which is an untyped variable afterwards.
foreach ([['Payload', 'serialize', 'unserialize'], ['Magic', '__serialize', '__unserialize']] as [$class, $save, $load]) {
    $g = new $class(1);
    $outside = &$g->typed;
    $g->$load((new $class(2))->$save());
    $outside = 'a string now';
    echo $class, ' restored live: typed ', var_export($g->typed, true), ', outside ', $outside, "\n";
    unset($outside);
}

// One reference for an int and a float property: the int would have to
// become a float for one of its holders only.
$g = new Payload(3);
$before = serialize($g);
$members = 'm:a:2:{s:5:"typed";i:4;s:5:"ratio";R:347;}';
$payload = preg_replace('/m:a:\d+:\{.*\}$/s', $members, $g->serialize());
attempt(function () use ($g, $payload) { $g->unserialize($payload); });
echo '  unchanged: ', var_export(serialize($g) === $before, true), "\n";
?>
--EXPECTF--
Payload: typed 5, draws alike: true
  through the alias: 6
  TypeError: Cannot assign string to reference held by property Payload::$typed of type ?int
  typed still 6
Magic: typed 5, draws alike: true
  through the alias: 6
  TypeError: Cannot assign string to reference held by property Magic::$typed of type ?int
  typed still 6
Payload restored live: typed 1, outside a string now
Magic restored live: typed 1, outside a string now
  ErrorException: Error at offset %d of %d bytes <- TypeError: Cannot restore a reference to int into property Payload::$ratio of type float
  unchanged: true
