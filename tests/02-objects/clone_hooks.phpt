--TEST--
__clone() runs on a whole copy of the generator: what it draws, jumps or seeds stays with the clone
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

trait Hooks
{
    public $hook;
    public $seen;
    public function __clone()
    {
        switch ($this->hook) {
            case 'draw': $this->seen = $this->next(); break;
            case 'jump': $this->jump(1000); break;
            case 'seed': $this->__construct(99); break;
        }
    }
}

foreach (VESK_CLASSES as $class) {
    $hooked = 'Hooked' . substr($class, 5);
    eval("class $hooked extends \\$class { use Hooks; }");
    $results = [];
    foreach (['draw', 'jump', 'seed'] as $hook) {
        $g = new $hooked(7);
        $g->next();
        $g->hook = $hook;
        $c = clone $g;
        // What the clone should be: the source, after the same call.
        $expect = new $class(7);
        $expect->next();
        switch ($hook) {
            case 'draw': $ok = $c->seen === $expect->next(); break;
            case 'jump': $expect->jump(1000); $ok = true; break;
            case 'seed': $expect->__construct(99); $ok = true; break;
        }
        $ok = $ok && $c->next() === $expect->next() && $c->range(1, 1000) === $expect->range(1, 1000);
        // The source goes on untouched.
        $twin = new $class(7);
        $twin->next();
        $results[] = $hook . ($ok && $g->next() === $twin->next() ? '' : ' DIFFERS');
    }
    echo "$class: ", implode(', ', $results), "\n";
}
?>
--EXPECT--
VESK\GLibCRand: draw, jump, seed
VESK\MT19937: draw, jump, seed
VESK\MT19937PHP: draw, jump, seed
VESK\MT19937MB: draw, jump, seed
VESK\XorShift128Plus: draw, jump, seed
