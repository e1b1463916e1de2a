<?php
/*
 * vesk against PHP's builtins, in one process: every case times vesk and its
 * anchor in alternating order over several rounds and reports the median
 * time per operation of each and the median of the per-round ratios.
 *
 *   php -n -d extension=vesk.so bench.php [--quick] [--rounds=N] [--ms=N] [--filter=REGEX] [--data=FILE]
 *
 * Prints a Markdown section for this PHP version and mode (opcache, JIT) and,
 * with --data, writes the run to FILE (runs.inc has the format) for the
 * tools that make the results page. The empty method call is an internal method that
 * does nothing but return a member, SplFixedArray::getSize(). The peak-memory
 * check runs in child processes of the same PHP binary with the module named
 * by the environment variable VESK_SO, so that nothing else moves the peak.
 *
 * A case is one add_case() call; cases of a section are reported together.
 * A section named "... against ..." compares with something other than PHP's
 * own functions; the chart and README.md's figures leave those out.
 */

require __DIR__ . '/runs.inc';
require __DIR__ . '/section.inc';

ini_set('memory_limit', '-1');
gc_disable();

const SEED = 42;

/* Child mode: one in-place shuffle of a fresh 10^6-element array; prints
 * "array-bytes slack extra" in bytes. */
if (isset($argv[1]) && strncmp($argv[1], '--memory=', 9) === 0) {
    $side = substr($argv[1], 9);
    $rng = new VESK\MT19937(SEED);
    mt_srand(SEED);
    $start = memory_get_usage();
    $a = range(0, 999999);
    $ref = &$a; // the reference exists before the call, so the call adds none
    $arrayBytes = memory_get_usage() - $start;
    if (function_exists('memory_reset_peak_usage')) {
        memory_reset_peak_usage();
    }
    $usage = memory_get_usage();
    $peakBefore = memory_get_peak_usage();
    if ($side === 'vesk') {
        $rng->shuffle($a);
    } else {
        shuffle($a);
    }
    $peakAfter = memory_get_peak_usage();
    echo $arrayBytes, ' ', $peakBefore - $usage, ' ', $peakAfter - $peakBefore, "\n";
    exit(0);
}

$options = getopt('', ['quick', 'rounds:', 'ms:', 'filter:', 'data:']);
$quick = isset($options['quick']);
$rounds = (int)($options['rounds'] ?? ($quick ? 3 : 21));
$targetNs = (float)($options['ms'] ?? ($quick ? 2 : 25)) * 1e6;
$filter = $options['filter'] ?? null;
$dataFile = $options['data'] ?? null;

/* Fixtures, shared by the cases. */
$rng = new VESK\MT19937(SEED);
mt_srand(SEED);
$packed1k = range(0, 999);
$packed1m = range(0, 999999);
$keyed100k = [];
for ($i = 0; $i < 100000; $i++) {
    $keyed100k["k$i"] = $i;
}
$bytes1m = str_repeat('abcdefghijklmnopqrstuvwxyz0123456789', 27778);
$bytes1m = substr($bytes1m, 0, 1000000);
$hasRandomizer = PHP_VERSION_ID >= 80200;
$randomizer = $hasRandomizer ? new Random\Randomizer(new Random\Engine\Mt19937(SEED)) : null;

/*
 * A case: [section, label, vesk batch, anchor label, anchor batch, goal, ops
 * per batch unit]. A batch takes a count n and returns the nanoseconds spent
 * in n units of work; call-sized operations run 10 to a loop iteration so that
 * the loop costs less than the calls.
 */
$cases = [];
function add_case(string $section, string $label, callable $vesk, string $anchorLabel, callable $anchor,
                  string $goal, int $opsPerUnit = 1): void
{
    global $cases;
    $cases[] = compact('section', 'label', 'vesk', 'anchorLabel', 'anchor', 'goal', 'opsPerUnit');
}

/* Shuffles a fresh, already separated copy of $base per operation; only the
 * shuffle is timed. $touch is a key of $base, written to separate the copy. */
function shuffle_batch(array $base, $touch, callable $shuffle): callable
{
    return function (int $n) use ($base, $touch, $shuffle): int {
        $total = 0;
        $value = $base[$touch];
        for ($i = 0; $i < $n; $i++) {
            $a = $base;
            $a[$touch] = $value;
            $t = hrtime(true);
            $shuffle($a);
            $total += hrtime(true) - $t;
        }
        return $total;
    };
}

$vs = 'vesk ≤ 1.0× builtin';

/* MT19937 against mt_rand(). */
add_case('MT19937 and the builtins', '`MT19937::next()`', function (int $n) use ($rng): int {
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $rng->next(); $rng->next(); $rng->next(); $rng->next(); $rng->next();
        $rng->next(); $rng->next(); $rng->next(); $rng->next(); $rng->next();
    }
    return hrtime(true) - $t;
}, '`mt_rand()`', function (int $n): int {
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        mt_rand(); mt_rand(); mt_rand(); mt_rand(); mt_rand();
        mt_rand(); mt_rand(); mt_rand(); mt_rand(); mt_rand();
    }
    return hrtime(true) - $t;
}, $vs, 10);

add_case('MT19937 and the builtins', '`MT19937::range(0, 99)`', function (int $n) use ($rng): int {
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99);
        $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99);
    }
    return hrtime(true) - $t;
}, '`mt_rand(0, 99)`', function (int $n): int {
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99);
        mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99); mt_rand(0, 99);
    }
    return hrtime(true) - $t;
}, $vs, 10);

add_case('MT19937 and the builtins', '`MT19937::range(0, 2**40)`', function (int $n) use ($rng): int {
    $m = 2 ** 40;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m);
        $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m); $rng->range(0, $m);
    }
    return hrtime(true) - $t;
}, '`mt_rand(0, 2**40)`', function (int $n): int {
    $m = 2 ** 40;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m);
        mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m); mt_rand(0, $m);
    }
    return hrtime(true) - $t;
}, $vs, 10);

$vshuffle = function (array &$a) use ($rng): void { $rng->shuffle($a); };
$bshuffle = function (array &$a): void { shuffle($a); };
foreach ([['10^3 integers', $packed1k, 0], ['10^6 integers', $packed1m, 0], ['10^5 string keys', $keyed100k, 'k0']]
         as [$what, $base, $touch]) {
    add_case('MT19937 and the builtins', "`shuffle()`, $what", shuffle_batch($base, $touch, $vshuffle),
             '`shuffle()`', shuffle_batch($base, $touch, $bshuffle), $vs);
}
unset($base);

add_case('MT19937 and the builtins', '`strShuffle()`, 10^6 bytes', function (int $n) use ($rng, $bytes1m): int {
    $total = 0;
    for ($i = 0; $i < $n; $i++) {
        $t = hrtime(true);
        $r = $rng->strShuffle($bytes1m);
        $total += hrtime(true) - $t;
        unset($r);
    }
    return $total;
}, '`str_shuffle()`', function (int $n) use ($bytes1m): int {
    $total = 0;
    for ($i = 0; $i < $n; $i++) {
        $t = hrtime(true);
        $r = str_shuffle($bytes1m);
        $total += hrtime(true) - $t;
        unset($r);
    }
    return $total;
}, $vs);

add_case('MT19937 and the builtins', '`arrayRand()`, 1 key of 10^6', function (int $n) use ($rng, $packed1m): int {
    $a = $packed1m;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a);
        $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a);
    }
    return hrtime(true) - $t;
}, '`array_rand()`', function (int $n) use ($packed1m): int {
    $a = $packed1m;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        array_rand($a); array_rand($a); array_rand($a); array_rand($a); array_rand($a);
        array_rand($a); array_rand($a); array_rand($a); array_rand($a); array_rand($a);
    }
    return hrtime(true) - $t;
}, $vs, 10);

add_case('MT19937 and the builtins', '`arrayRand()`, 1000 keys of 10^6', function (int $n) use ($rng, $packed1m): int {
    $a = $packed1m;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $rng->arrayRand($a, 1000);
    }
    return hrtime(true) - $t;
}, '`array_rand($a, 1000)`', function (int $n) use ($packed1m): int {
    $a = $packed1m;
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        array_rand($a, 1000);
    }
    return hrtime(true) - $t;
}, $vs);

/* Random\Randomizer over its Mt19937 engine. Its shuffles return a new
 * array or string, so vesk's side includes one copy too. */
if ($hasRandomizer) {
    $vr = 'vesk < 1.0× Randomizer';
    add_case('Random\\Randomizer (Mt19937 engine)', '`MT19937::range(0, 99)`', function (int $n) use ($rng): int {
        $t = hrtime(true);
        for ($i = 0; $i < $n; $i++) {
            $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99);
            $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99); $rng->range(0, 99);
        }
        return hrtime(true) - $t;
    }, '`getInt(0, 99)`', function (int $n) use ($randomizer): int {
        $t = hrtime(true);
        for ($i = 0; $i < $n; $i++) {
            $randomizer->getInt(0, 99); $randomizer->getInt(0, 99); $randomizer->getInt(0, 99);
            $randomizer->getInt(0, 99); $randomizer->getInt(0, 99); $randomizer->getInt(0, 99);
            $randomizer->getInt(0, 99); $randomizer->getInt(0, 99); $randomizer->getInt(0, 99);
            $randomizer->getInt(0, 99);
        }
        return hrtime(true) - $t;
    }, $vr, 10);

    add_case('Random\\Randomizer (Mt19937 engine)', '`shuffle()`, 10^3 integers, copy included',
        function (int $n) use ($rng, $packed1k): int {
            $total = 0;
            for ($i = 0; $i < $n; $i++) {
                $a = $packed1k;
                $t = hrtime(true);
                $rng->shuffle($a);
                $total += hrtime(true) - $t;
                unset($a);
            }
            return $total;
        }, '`shuffleArray()`', function (int $n) use ($randomizer, $packed1k): int {
            $total = 0;
            for ($i = 0; $i < $n; $i++) {
                $t = hrtime(true);
                $r = $randomizer->shuffleArray($packed1k);
                $total += hrtime(true) - $t;
                unset($r);
            }
            return $total;
        }, $vr);

    add_case('Random\\Randomizer (Mt19937 engine)', '`strShuffle()`, 10^6 bytes',
        function (int $n) use ($rng, $bytes1m): int {
            $total = 0;
            for ($i = 0; $i < $n; $i++) {
                $t = hrtime(true);
                $r = $rng->strShuffle($bytes1m);
                $total += hrtime(true) - $t;
                unset($r);
            }
            return $total;
        }, '`shuffleBytes()`', function (int $n) use ($randomizer, $bytes1m): int {
            $total = 0;
            for ($i = 0; $i < $n; $i++) {
                $t = hrtime(true);
                $r = $randomizer->shuffleBytes($bytes1m);
                $total += hrtime(true) - $t;
                unset($r);
            }
            return $total;
        }, $vr);

    add_case('Random\\Randomizer (Mt19937 engine)', '`arrayRand()`, 1 key of 10^6',
        function (int $n) use ($rng, $packed1m): int {
            $a = $packed1m;
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a);
                $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a); $rng->arrayRand($a);
                $rng->arrayRand($a); $rng->arrayRand($a);
            }
            return hrtime(true) - $t;
        }, '`pickArrayKeys($a, 1)`', function (int $n) use ($randomizer, $packed1m): int {
            $a = $packed1m;
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $randomizer->pickArrayKeys($a, 1); $randomizer->pickArrayKeys($a, 1);
                $randomizer->pickArrayKeys($a, 1); $randomizer->pickArrayKeys($a, 1);
                $randomizer->pickArrayKeys($a, 1); $randomizer->pickArrayKeys($a, 1);
                $randomizer->pickArrayKeys($a, 1); $randomizer->pickArrayKeys($a, 1);
                $randomizer->pickArrayKeys($a, 1); $randomizer->pickArrayKeys($a, 1);
            }
            return hrtime(true) - $t;
        }, $vr, 10);

    add_case('Random\\Randomizer (Mt19937 engine)', '`arrayRand()`, 1000 keys of 10^6',
        function (int $n) use ($rng, $packed1m): int {
            $a = $packed1m;
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $rng->arrayRand($a, 1000);
            }
            return hrtime(true) - $t;
        }, '`pickArrayKeys($a, 1000)`', function (int $n) use ($randomizer, $packed1m): int {
            $a = $packed1m;
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $randomizer->pickArrayKeys($a, 1000);
            }
            return hrtime(true) - $t;
        }, $vr);
}

/* A Randomizer over VESK\Engine(MT19937) against one over its own Mt19937
 * engine: both call their engine's algorithm in C. */
if ($hasRandomizer) {
    $overVesk = new Random\Randomizer(new VESK\Engine(new VESK\MT19937(SEED)));
    $overMt = new Random\Randomizer(new Random\Engine\Mt19937(SEED));
    $ve = 'vesk ≤ 1.1× Randomizer';
    $engineSection = 'Random\\Randomizer over VESK\\Engine(MT19937) and over Mt19937';
    $getInt = function (Random\Randomizer $r): callable {
        return function (int $n) use ($r): int {
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99);
                $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99); $r->getInt(0, 99);
            }
            return hrtime(true) - $t;
        };
    };
    $shuffleArray = function (Random\Randomizer $r) use ($packed1k): callable {
        return function (int $n) use ($r, $packed1k): int {
            $total = 0;
            for ($i = 0; $i < $n; $i++) {
                $t = hrtime(true);
                $a = $r->shuffleArray($packed1k);
                $total += hrtime(true) - $t;
                unset($a);
            }
            return $total;
        };
    };
    $getBytes = function (Random\Randomizer $r): callable {
        return function (int $n) use ($r): int {
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $r->getBytes(32); $r->getBytes(32); $r->getBytes(32); $r->getBytes(32); $r->getBytes(32);
                $r->getBytes(32); $r->getBytes(32); $r->getBytes(32); $r->getBytes(32); $r->getBytes(32);
            }
            return hrtime(true) - $t;
        };
    };
    add_case($engineSection, '`getInt(0, 99)`, VESK\Engine', $getInt($overVesk), 'Mt19937', $getInt($overMt), $ve, 10);
    add_case($engineSection, '`shuffleArray()`, 10^3, VESK\Engine', $shuffleArray($overVesk), 'Mt19937',
             $shuffleArray($overMt), $ve);
    add_case($engineSection, '`getBytes(32)`, VESK\Engine', $getBytes($overVesk), 'Mt19937', $getBytes($overMt), $ve,
             10);
}

/* The price of any method call: an internal method that does nothing but
 * return a member. Against it, next() shows what its draw adds. */
const CALL_SECTION = 'next() against a method that does nothing';
$empty = new SplFixedArray(0);
$floor = function (int $n) use ($empty): int {
    $t = hrtime(true);
    for ($i = 0; $i < $n; $i++) {
        $empty->getSize(); $empty->getSize(); $empty->getSize(); $empty->getSize(); $empty->getSize();
        $empty->getSize(); $empty->getSize(); $empty->getSize(); $empty->getSize(); $empty->getSize();
    }
    return hrtime(true) - $t;
};

/* Every class, against the standard builtins and the empty method call. */
foreach (['GLibCRand', 'MT19937', 'MT19937PHP', 'MT19937MB', 'XorShift128Plus'] as $class) {
    $fq = "VESK\\$class";
    $g = new $fq(SEED);
    $next = function (int $n) use ($g): int {
        $t = hrtime(true);
        for ($i = 0; $i < $n; $i++) {
            $g->next(); $g->next(); $g->next(); $g->next(); $g->next();
            $g->next(); $g->next(); $g->next(); $g->next(); $g->next();
        }
        return hrtime(true) - $t;
    };
    add_case(CALL_SECTION, "`$class::next()`", $next, 'empty `SplFixedArray::getSize()`', $floor,
             'vesk ≤ 1.1× empty call', 10);
    add_case('Every class', "`$class::next()`", $next, '`mt_rand()`', $cases[0]['anchor'], $vs, 10);
    add_case('Every class', "`$class::range(0, 99)`", function (int $n) use ($g): int {
        $t = hrtime(true);
        for ($i = 0; $i < $n; $i++) {
            $g->range(0, 99); $g->range(0, 99); $g->range(0, 99); $g->range(0, 99); $g->range(0, 99);
            $g->range(0, 99); $g->range(0, 99); $g->range(0, 99); $g->range(0, 99); $g->range(0, 99);
        }
        return hrtime(true) - $t;
    }, '`mt_rand(0, 99)`', $cases[1]['anchor'], $vs, 10);
    add_case('Every class', "`$class::shuffle()`, 10^3 integers",
             shuffle_batch($packed1k, 0, function (array &$a) use ($g): void { $g->shuffle($a); }),
             '`shuffle()`', shuffle_batch($packed1k, 0, $bshuffle), $vs);
}

/* Ten calls of one method per unit, in code compiled for this object alone:
 * the JIT's traces of code shared by objects of several classes would time
 * the mix of them. The code goes through a file of its own, dated back past
 * opcache's update protection so that opcache caches it and the JIT compiles
 * it. In it, $m is 2^40 and $k a list of 10^3 integers. */
function method_batch($g, string $method): callable
{
    static $made = 0;
    $call = str_replace('2**40', '$m', $method);
    $calls = str_repeat("\$g->$call; ", 10);
    $file = sprintf('%s/vesk-bench-%d-%d.php', sys_get_temp_dir(), getmypid(), $made++);
    file_put_contents($file, "<?php\nreturn function (int \$n) use (\$g): int {\n    \$m = 2 ** 40;\n"
        . "    \$k = range(1, 1000);\n    \$t = hrtime(true);\n    for (\$i = 0; \$i < \$n; \$i++) {\n        $calls\n    }\n"
        . "    return hrtime(true) - \$t;\n};\n");
    touch($file, time() - 60);
    $batch = include $file;
    unlink($file);
    return $batch;
}

/* The classes of other languages' generators: each method against
 * MT19937's same method, and against the plain PHP port of the algorithm
 * (tests/lib/languages.inc, tests/lib/python_ports.inc). Against MT19937 no
 * goal: a class costs what its language's rule draws (docs/benchmarks.md,
 * "Reading the figures"). The empty method call against the port's cheapest
 * methods shows the least any method call costs next to them. */
require_once __DIR__ . '/../../tests/lib/languages.inc';
$mt = new VESK\MT19937(SEED);
$ported = ['next()', 'next64()', 'nextFloat()', 'range(1, 6)', 'range(0, 99)', 'range(0, 2**40)'];
$unported = ['range(PHP_INT_MIN, PHP_INT_MAX)', 'arrayRand($k)', 'jump(1000000)'];
foreach (['PythonRandom', 'NumPyRandomState', 'JavaRandom', 'SeedRandom', 'DotNetRandom', 'LuaRandom', 'NumPyGenerator'] as $class) {
    $fq = "VESK\\$class";
    $g = new $fq(SEED);
    $port = ref_model($fq, SEED);
    $portClass = get_class($port);
    foreach (array_merge($ported, $unported) as $method) {
        if ($method === 'jump(1000000)' && !method_exists($g, 'jump')) {
            continue;
        }
        add_case('Other languages: against MT19937', "`$class::$method`", method_batch($g, $method),
                 "`MT19937::$method`", method_batch($mt, $method), RUN_NO_GOAL, 10);
        if (in_array($method, $ported, true)) {
            add_case('Other languages: against the plain PHP port', "`$class::$method`", method_batch($g, $method),
                     "`$portClass::$method`", method_batch($port, $method), 'vesk ≤ 0.1× port', 10);
        }
    }
    $own = shuffle_batch($packed1k, 0, function (array &$a) use ($g): void { $g->shuffle($a); });
    add_case('Other languages: against MT19937', "`$class::shuffle()`, 10^3 integers", $own,
             '`MT19937::shuffle()`', shuffle_batch($packed1k, 0, $vshuffle), RUN_NO_GOAL);
    add_case('Other languages: against the plain PHP port', "`$class::shuffle()`, 10^3 integers", $own,
             "`$portClass::shuffle()`",
             shuffle_batch($packed1k, 0, function (array &$a) use ($port): void { $a = ref_shuffled($port, $a); }),
             'vesk ≤ 0.1× port');
    $bytes1k = substr($bytes1m, 0, 1000);
    add_case('Other languages: against MT19937', "`$class::strShuffle()`, 10^3 bytes",
             method_batch($g, "strShuffle('$bytes1k')"), '`MT19937::strShuffle()`',
             method_batch($mt, "strShuffle('$bytes1k')"), RUN_NO_GOAL, 10);
    foreach (['next()', 'next64()', 'nextFloat()'] as $method) {
        add_case('Other languages: the empty call against the plain PHP port', 'empty `SplFixedArray::getSize()`',
                 method_batch($empty, 'getSize()'), "`$portClass::$method`", method_batch($port, $method),
                 RUN_NO_GOAL, 10);
    }
}

/* The methods of Java's and seedrandom's own APIs: the integer ones against
 * MT19937::range(0, 99), the float ones against MT19937::nextFloat(),
 * nextGaussian() against nextDouble() of the same class (a pair of them and
 * a log make a pair of Gaussians), nextBytes(32) against a Randomizer's
 * getBytes(32) over PHP's Mt19937. SeedRandom's double() is rng(), seven
 * ARC4 bytes or more: no goal, as for its nextFloat() above. */
$java = new VESK\JavaRandom(SEED);
$integers = ['nextInt()', 'nextInt(100)', 'nextInt(-50, 50)', 'nextLong()', 'nextLong(1000000)', 'nextLong(-5, 2**40)',
    'nextBoolean()'];
foreach ($integers as $method) {
    add_case('Other languages: their methods against MT19937', "`JavaRandom::$method`", method_batch($java, $method),
             '`MT19937::range(0, 99)`', method_batch($mt, 'range(0, 99)'), 'vesk ≤ 1.25× MT19937::range()', 10);
}
$floats = [[$java, 'JavaRandom', ['nextDouble()', 'nextDouble(10.0)', 'nextDouble(-1.0, 1.0)', 'nextFloat()',
    'nextFloat(10.0)', 'nextFloat(-1.0, 1.0)'], 'vesk ≤ 1.25× MT19937::nextFloat()'],
    [new VESK\SeedRandom(SEED), 'SeedRandom', ['double()'], RUN_NO_GOAL]];
foreach ($floats as [$g, $class, $methods, $goal]) {
    foreach ($methods as $method) {
        add_case('Other languages: their methods against MT19937', "`$class::$method`", method_batch($g, $method),
                 '`MT19937::nextFloat()`', method_batch($mt, 'nextFloat()'), $goal, 10);
    }
}
add_case('Other languages: their methods against MT19937', '`JavaRandom::nextGaussian()`',
         method_batch($java, 'nextGaussian()'), '`JavaRandom::nextDouble()`', method_batch($java, 'nextDouble()'),
         'vesk ≤ 2.5× nextDouble()', 10);
if ($hasRandomizer) {
    add_case('Other languages: their methods against MT19937', '`JavaRandom::nextBytes(32)`',
             method_batch($java, 'nextBytes(32)'), '`getBytes(32)`, Mt19937', method_batch($randomizer, 'getBytes(32)'),
             'vesk ≤ 1.25× Randomizer', 10);
}

/* The methods of .NET's and Lua's APIs, and the vesk interface over them:
 * each integer method at most 1.25 times MT19937::range() (of the same span
 * where the method has one, else of (1, 6)), each float method at most 1.25
 * times MT19937::nextFloat(), nextBytes(32) at most 1.25 times
 * Random\Randomizer::getBytes(32) over PHP's Mt19937. */
$languageMethods = [
    'DotNetRandom' => [
        'next()' => 'range(1, 6)', 'next(10)' => 'range(0, 9)', 'next(-5, 5)' => 'range(-5, 4)',
        'next(-2147483648, 2147483647)' => 'range(-2147483648, 2147483646)', 'next64()' => 'range(1, 6)',
        'range(1, 6)' => 'range(1, 6)', 'range(0, 2**40)' => 'range(0, 2**40)',
        'range(PHP_INT_MIN, PHP_INT_MAX)' => 'range(PHP_INT_MIN, PHP_INT_MAX)',
        'nextDouble()' => 'nextFloat()', 'nextFloat()' => 'nextFloat()',
    ],
    'LuaRandom' => [
        'random(6)' => 'range(1, 6)', 'random(1, 6)' => 'range(1, 6)', 'random(0)' => 'range(1, 6)',
        'next()' => 'range(1, 6)', 'next64()' => 'range(1, 6)', 'range(1, 6)' => 'range(1, 6)',
        'range(0, 2**40)' => 'range(0, 2**40)', 'range(PHP_INT_MIN, PHP_INT_MAX)' => 'range(PHP_INT_MIN, PHP_INT_MAX)',
        'random()' => 'nextFloat()', 'nextFloat()' => 'nextFloat()',
    ],
];
foreach ($languageMethods as $class => $methods) {
    $fq = "VESK\\$class";
    $g = new $fq(SEED);
    foreach ($methods as $method => $anchor) {
        add_case('Other languages: their methods against MT19937', "`$class::$method`", method_batch($g, $method),
                 "`MT19937::$anchor`", method_batch($mt, $anchor), 'vesk ≤ 1.25× MT19937', 10);
    }
}
if ($hasRandomizer) {
    add_case('Other languages: their methods against MT19937', '`DotNetRandom::nextBytes(32)`',
             method_batch(new VESK\DotNetRandom(SEED), 'nextBytes(32)'), '`getBytes(32)`, Mt19937',
             method_batch($randomizer, 'getBytes(32)'), 'vesk ≤ 1.25× Randomizer', 10);
}

/* NumPyGenerator's next() and range(), NumPy's Lemire rule over the halves
 * of PCG64's 64-bit outputs, against XorShift128Plus's, the class of new
 * code with a native 64-bit draw. */
$numpy = new VESK\NumPyGenerator(SEED);
$xorshift = new VESK\XorShift128Plus(SEED);
foreach (['next()', 'range(1, 6)', 'range(0, 99)', 'range(0, 2**40)'] as $method) {
    add_case('NumPyGenerator against XorShift128Plus', "`NumPyGenerator::$method`", method_batch($numpy, $method),
             "`XorShift128Plus::$method`", method_batch($xorshift, $method), 'vesk ≤ 1.25× XorShift128Plus', 10);
}

/* jump(n) against n next() calls, every class that jumps. From 10^9 on,
 * stepping is timed over 10^6 calls and scaled by n / 10^6. */
$distances = [[1000, '10^3'], [1000000, '10^6'], [1000000000, '10^9'], [1 << 62, '2^62'], [PHP_INT_MAX, 'PHP_INT_MAX']];
foreach (['GLibCRand', 'MT19937', 'MT19937PHP', 'MT19937MB', 'XorShift128Plus', 'PythonRandom', 'NumPyRandomState', 'JavaRandom',
    'LuaRandom', 'NumPyGenerator'] as $class) {
    $fq = "VESK\\$class";
    $g = new $fq(SEED);
    foreach ($distances as [$distance, $name]) {
        $timed = min($distance, 1000000);
        $steps = function (int $n) use ($g, $distance, $timed): float {
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                for ($k = 0; $k < $timed; $k++) {
                    $g->next();
                }
            }
            return (hrtime(true) - $t) * ($distance / $timed);
        };
        add_case('jump() against stepping', "`$class::jump($name)`", function (int $n) use ($g, $distance): int {
            $t = hrtime(true);
            for ($i = 0; $i < $n; $i++) {
                $g->jump($distance);
            }
            return hrtime(true) - $t;
        }, "$name `next()` calls" . ($timed < $distance ? ' (10^6 timed, scaled)' : ''), $steps, 'jump ≤ 1.0× stepping');
    }
}

if ($filter !== null) {
    $cases = array_values(array_filter($cases, function ($c) use ($filter) {
        return preg_match($filter, $c['section'] . ' ' . $c['label']);
    }));
}
/* Cases of a section stand together, sections in the order they first come. */
$sectionOrder = array_flip(array_unique(array_column($cases, 'section')));
$caseOrder = array_keys($cases);
usort($caseOrder, function ($x, $y) use ($cases, $sectionOrder) {
    return [$sectionOrder[$cases[$x]['section']], $x] <=> [$sectionOrder[$cases[$y]['section']], $y];
});
$cases = array_map(function ($i) use ($cases) { return $cases[$i]; }, $caseOrder);

/* Calibration: one count per case, shared by both sides, sized from the
 * anchor so that a batch takes about the target time. */
function calibrate(callable $batch, float $targetNs): int
{
    $n = 1;
    for (;;) {
        $ns = max(1, $batch($n));
        if ($ns >= $targetNs / 8 || $n >= (1 << 24)) {
            return max(1, (int)round($n * $targetNs / $ns));
        }
        $n *= 8;
    }
}

$started = hrtime(true);
$counts = [];
foreach ($cases as $i => $c) {
    $c['vesk'](1);
    $counts[$i] = calibrate($c['anchor'], $targetNs);
}

$times = [];
for ($r = 0; $r < $rounds; $r++) {
    foreach ($cases as $i => $c) {
        $n = $counts[$i];
        $per = $n * $c['opsPerUnit'];
        $order = ($r + $i) % 2 ? ['anchor', 'vesk'] : ['vesk', 'anchor'];
        foreach ($order as $side) {
            $times[$i][$side][] = $c[$side]($n) / $per;
        }
    }
}

/* Peak memory of the 10^6-element shuffle, from child processes. */
function memory_child(string $side): ?array
{
    $so = getenv('VESK_SO');
    $out = trim((string)shell_exec(escapeshellarg(PHP_BINARY) . ' -n -d extension=' . escapeshellarg($so) . ' ' .
                                   escapeshellarg(__FILE__) . ' --memory=' . $side));
    $parts = explode(' ', $out);
    return count($parts) === 3 ? array_map('intval', $parts) : null;
}
$memory = $filter === null && getenv('VESK_SO') ? ['vesk' => memory_child('vesk'), 'builtin' => memory_child('builtin')] : [];
$elapsed = (hrtime(true) - $started) / 1e9;

/* Report. A goal is "vesk ≤ N× ..." or "vesk < N× ...", or RUN_NO_GOAL: the
 * ratio is shown for what it explains, and judged against nothing. */
function goal_limit(string $goal): ?array
{
    if ($goal === RUN_NO_GOAL) {
        return null;
    }
    preg_match('/([<≤]) ([0-9.]+)×/u', $goal, $m);
    return [$m[1] === '<', (float)$m[2]];
}

/* The machine's cores, not the ones this process may run on (taskset). */
$cpu = 'unknown CPU';
$cores = 0;
foreach (@file('/proc/cpuinfo') ?: [] as $line) {
    if (strncmp($line, 'model name', 10) === 0 && !$cores++) {
        $cpu = trim(substr($line, strpos($line, ':') + 1));
    }
}
$cores = $cores ?: '?';

$status = function_exists('opcache_get_status') ? opcache_get_status(false) : false;
$mode = 'without opcache';
if ($status && $status['opcache_enabled']) {
    $mode = empty($status['jit']['on']) ? 'opcache' : 'opcache, ' . ini_get('opcache.jit') . ' JIT';
}

$results = [];
foreach ($cases as $i => $c) {
    $v = $times[$i]['vesk'];
    $a = $times[$i]['anchor'];
    $ratios = array_map(function ($x, $y) { return $x / $y; }, $v, $a);
    $ratio = round(median($ratios), 2); // as printed: finer differences are noise here
    $limit = goal_limit($c['goal']);
    $ok = $limit === null ? null : ($limit[0] ? $ratio < $limit[1] : $ratio <= $limit[1]);
    $results[] = ['section' => $c['section'], 'label' => $c['label'], 'anchor' => $c['anchorLabel'],
                  'goal' => $c['goal'], 'vesk_ns' => median($v), 'anchor_ns' => median($a), 'ratio' => $ratio,
                  'median' => median($ratios), 'min' => min($ratios), 'max' => max($ratios), 'ok' => $ok];
}
$run = ['php' => PHP_VERSION . (PHP_ZTS ? ' (ZTS)' : ''), 'mode' => $mode, 'cpu' => $cpu, 'cores' => $cores,
        'rounds' => $rounds, 'batch_ns' => $targetNs, 'seconds' => sprintf('%.1f', $elapsed), 'memory' => $memory,
        'cases' => $results];
echo run_markdown($run);
if ($dataFile !== null) {
    write_run($dataFile, $run);
}
