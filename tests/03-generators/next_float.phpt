--TEST--
nextFloat() of every class: the reference model's float, Random\Randomizer::nextFloat()'s over a twin, its draws
--FILE--
<?php
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/../lib/reference.inc';

// Raw draws one nextFloat() takes: eight bytes of draws of 3, 4 and 8 bytes.
const FLOAT_DRAWS = ['GLibCRand' => 3, 'MT19937' => 2, 'MT19937PHP' => 2, 'MT19937MB' => 2, 'XorShift128Plus' => 1];
$randomizer = method_exists('Random\Randomizer', 'nextFloat');
foreach (VESK_CLASSES as $class) {
    $short = substr($class, 5);
    $model = $engine = $bounds = $draws = 0;
    foreach ([0, 1, -1, PHP_INT_MIN, PHP_INT_MAX, 42, 3141592653] as $seed) {
        $g = new $class($seed);
        $ref = new VeskRef($short, $seed);
        $r = $randomizer ? new Random\Randomizer(new VESK\Engine(new $class($seed))) : null;
        // 700 floats cross an MT reload.
        for ($i = 0; $i < 700; $i++) {
            $f = $g->nextFloat();
            $model += $f !== $ref->nextFloat();
            $engine += $r && $f !== $r->nextFloat();
            $bounds += !is_float($f) || $f < 0.0 || $f >= 1.0;
        }
        $twin = new $class($seed);
        $g->nextFloat();
        $twin->jump(700 * FLOAT_DRAWS[$short] + FLOAT_DRAWS[$short]);
        $draws += $g->next() !== $twin->next();
    }
    echo "$short: $model from the model, ", $randomizer ? "$engine from the Randomizer" : 'no Randomizer::nextFloat()',
        ", $bounds outside [0, 1), $draws wrong draw counts\n";
}

// The largest float: 53 bits set, just below 1.
$g = new VESK\XorShift128Plus(0);
$g->unserialize('r:i:-1;i:0;m:a:0:{}');
var_dump($g->nextFloat() === 1 - 2 ** -53);
$error = attempt(function () { return (new VESK\MT19937(1))->nextFloat(1); });
echo 'an argument: ', $error === engine_error('count', 'VESK\MT19937::nextFloat', 0, 0, 1) ? "the engine's count error" : $error, "\n";
--EXPECTF--
GLibCRand: 0 from the model, %s, 0 outside [0, 1), 0 wrong draw counts
MT19937: 0 from the model, %s, 0 outside [0, 1), 0 wrong draw counts
MT19937PHP: 0 from the model, %s, 0 outside [0, 1), 0 wrong draw counts
MT19937MB: 0 from the model, %s, 0 outside [0, 1), 0 wrong draw counts
XorShift128Plus: 0 from the model, %s, 0 outside [0, 1), 0 wrong draw counts
bool(true)
an argument: the engine's count error
