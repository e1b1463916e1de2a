--TEST--
jump(): zero and negative distances, named arguments, unconstructed objects, clones, serialization, reseeding
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';

/* Steps $g by $n raw draws. */
function step(VESK\RNGInterface $g, int $n): VESK\RNGInterface
{
    for ($i = 0; $i < $n; $i++) {
        $g->next();
    }
    return $g;
}

foreach (VESK_CLASSES as $class) {
    echo "$class\n";
    [$g, $twin] = twins($class, 11);
    $g->next();
    $twin->next();

    // jump(0) changes nothing.
    $g->jump(0);
    echo '  jump(0): ', serialize($g) === serialize($twin) && $g->next() === $twin->next() ? 'no change' : 'CHANGED', "\n";

    // A negative distance is refused and changes nothing.
    foreach ([-1, PHP_INT_MIN] as $n) {
        $outcome = attempt(function () use ($g, $n) { return $g->jump($n); });
        $expected = PHP_VERSION_ID >= 80000
            ? "ValueError: $class::jump(): Argument #1 (\$advance) must be greater than or equal to 0"
            : "Warning: $class::jump(): Argument #1 (\$advance) must be greater than or equal to 0 / NULL";
        echo "  jump($n): ", $outcome === $expected ? 'refused' : $outcome,
            serialize($g) === serialize($twin) ? ', no change' : ', CHANGED', "\n";
    }

    // The parameter is $advance, as in PHP's own jump(); PHP 8 takes it by name.
    if (PHP_VERSION_ID >= 80000) {
        $byName = clone $g;
        $byName->jump(...['advance' => 1000]);
        $named = serialize($byName) === serialize(step(clone $twin, 1000));
    } else {
        $named = (new ReflectionMethod($class, 'jump'))->getParameters()[0]->getName() === 'advance';
    }
    echo '  named $advance: ', $named ? 'yes' : 'NO', "\n";

    // A clone jumps on its own.
    $c = clone $g;
    $c->jump(5000);
    echo '  clone: ', serialize($g) === serialize($twin) && serialize($c) === serialize(step(clone $twin, 5000))
        ? 'independent' : 'NOT INDEPENDENT', "\n";

    // Saved after a jump, restored there.
    $g->jump(1 << 40);
    $twin->jump(1 << 40);
    $restored = unserialize(serialize($g));
    $same = true;
    for ($i = 0; $i < 1000; $i++) {
        $same = $same && $restored->next64() === $twin->next64();
    }
    echo '  serialized after a jump: ', $same ? 'restores there' : 'DIFFERS', "\n";

    // An object whose constructor never ran stays at zero; its position in
    // the ring or the table moves on as with draws. Both positions repeat
    // every 26832 = lcm(344, 624) draws. Its state is not saved, so the
    // positions are compared by seeding both: a Mersenne Twister seeded
    // part-way through a table draws the rest of the new table first.
    $name = 'Unseeded' . substr($class, 5);
    eval("class $name extends $class { public function __construct(int \$seed = 0) {} }");
    $u = new $name();
    $u->jump(PHP_INT_MAX);
    $v = step(new $name(), PHP_INT_MAX % 26832);
    $zero = $u->next() === 0 && $u->next64() === 0 && step($v, 3) !== null;
    $seed = new ReflectionMethod($class, '__construct');
    $seed->invoke($u, 7);
    $seed->invoke($v, 7);
    $same = true;
    for ($i = 0; $i < 1300; $i++) {
        $same = $same && $u->next() === $v->next();
    }
    echo '  unconstructed: ', $zero && $same ? 'still zero, at the same position' : 'CHANGED', "\n";
}

// An MT object seeded again part-way through a table first draws the rest of
// the new, not yet reloaded table; a jump counts those draws too.
foreach (['VESK\MT19937', 'VESK\MT19937PHP'] as $class) {
    $bad = [];
    foreach ([0, 613, 614, 615, 2000, 6000000] as $n) {
        $g = new $class(3);
        step($g, 10);
        $g->__construct(8);
        $twin = clone $g;
        $g->jump($n);
        if ($n > 100000) {
            $twin->jump(600000);
            $n -= 600000;
            $twin->jump($n); // a jump from a fresh table boundary: checked against stepping elsewhere
        } else {
            step($twin, $n);
        }
        if (serialize($g) !== serialize($twin) || $g->next() !== $twin->next()) {
            $bad[] = $n;
        }
    }
    echo "$class seeded again after 10 draws: ", $bad ? 'differs at ' . implode(', ', $bad) : 'as stepped', "\n";
}
?>
--EXPECT--
VESK\GLibCRand
  jump(0): no change
  jump(-1): refused, no change
  jump(-9223372036854775808): refused, no change
  named $advance: yes
  clone: independent
  serialized after a jump: restores there
  unconstructed: still zero, at the same position
VESK\MT19937
  jump(0): no change
  jump(-1): refused, no change
  jump(-9223372036854775808): refused, no change
  named $advance: yes
  clone: independent
  serialized after a jump: restores there
  unconstructed: still zero, at the same position
VESK\MT19937PHP
  jump(0): no change
  jump(-1): refused, no change
  jump(-9223372036854775808): refused, no change
  named $advance: yes
  clone: independent
  serialized after a jump: restores there
  unconstructed: still zero, at the same position
VESK\MT19937MB
  jump(0): no change
  jump(-1): refused, no change
  jump(-9223372036854775808): refused, no change
  named $advance: yes
  clone: independent
  serialized after a jump: restores there
  unconstructed: still zero, at the same position
VESK\XorShift128Plus
  jump(0): no change
  jump(-1): refused, no change
  jump(-9223372036854775808): refused, no change
  named $advance: yes
  clone: independent
  serialized after a jump: restores there
  unconstructed: still zero, at the same position
VESK\MT19937 seeded again after 10 draws: as stepped
VESK\MT19937PHP seeded again after 10 draws: as stepped
