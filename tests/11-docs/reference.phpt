--TEST--
The reference in docs/ gives every class and method with the signature src/vesk.stub.php declares
--SKIPIF--
<?php
if (!getenv('VESK_SOURCE_DIR')) die('skip VESK_SOURCE_DIR (the source tree) is not set');
// The stub in full (return and union types, VESK\Engine) loads from PHP 8.2 on.
if (PHP_VERSION_ID < 80200) die('skip needs PHP 8.2 or later');
?>
--FILE--
<?php
require __DIR__ . '/../lib/stub.inc';
require __DIR__ . '/../lib/docs.inc';

/* A default as the reference writes it: "?" for the stub's UNKNOWN, an
 * optional parameter with no value of its own, as PHP's manual writes it. */
function default_text(ReflectionParameter $p): string
{
    if ($p->isDefaultValueConstant() && $p->getDefaultValueConstantName() === 'VESKStub\UNKNOWN') {
        return '?';
    }
    return var_export($p->getDefaultValue(), true);
}

/* The stub's declarations, as the reference writes them. */
function declared(): array
{
    $out = [];
    foreach (stub_names() as $name) {
        $class = new ReflectionClass(str_replace('VESK\\', 'VESKStub\\', $name));
        $interfaces = str_replace('VESKStub\\', 'VESK\\', $class->getInterfaceNames());
        sort($interfaces);
        $out[$name]['interfaces'] = $interfaces;
        $out[$name]['methods'] = [];
        foreach ($class->getMethods() as $m) {
            if ($m->getDeclaringClass()->getName() !== $class->getName()) {
                continue;
            }
            $params = [];
            foreach ($m->getParameters() as $p) {
                $type = type_name($p->getType());
                $params[] = ($type === '' ? '' : "$type ") . ($p->isPassedByReference() ? '&' : '') . '$' . $p->getName()
                    . ($p->isDefaultValueAvailable() ? ' = ' . default_text($p) : '');
            }
            $return = type_name($m->getReturnType());
            $out[$name]['methods'][$m->getName()] = implode(' ', Reflection::getModifierNames($m->getModifiers()))
                . " $name::{$m->getName()}(" . implode(', ', $params) . ')' . ($return === '' ? '' : ": $return");
        }
    }
    return $out;
}

/* What docs/ writes in its synopsis and signature blocks (```php blocks that
 * are not examples). */
function documented(): array
{
    $out = ['methods' => [], 'classes' => [], 'unreadable' => []];
    foreach (glob(docs_root() . '/docs/*.md') as $file) {
        foreach (markdown_blocks($file) as $b) {
            if ($b['info'] !== 'php' || strncmp($b['text'], '<?php', 5) === 0) {
                continue;
            }
            foreach (explode("\n", $b['text']) as $i => $line) {
                $line = trim(preg_replace('#\s//.*$#', '', $line));
                $where = basename($file) . ':' . ($b['line'] + 1 + $i);
                if ($line === '' || $line === '}') {
                    continue;
                }
                if (preg_match('/^(?:final )?(?:class|interface) (VESK\\\\\w+)(?: implements (.+))? \{$/', $line, $m)) {
                    $list = isset($m[2]) ? array_map('trim', explode(',', $m[2])) : [];
                    sort($list);
                    $out['classes'][$m[1]][] = [$list, $where];
                } elseif (preg_match('/^((?:abstract |final )*public (?:static )?)(VESK\\\\\w+)::(\w+)\(.*\)(?:: \S+)?$/', $line, $m)) {
                    $out['methods'][$m[2]][$m[3]][] = [$line, $where];
                } else {
                    $out['unreadable'][] = "$where: $line";
                }
            }
        }
    }
    return $out;
}

$declared = declared();
$documented = documented();
foreach ($documented['unreadable'] as $line) {
    echo "neither a synopsis nor a signature: $line\n";
}
foreach (array_diff(array_keys($documented['methods'] + $documented['classes']), array_keys($declared)) as $name) {
    echo "documented, not declared: $name\n";
}
foreach ($declared as $name => $class) {
    $problems = [];
    $synopses = $documented['classes'][$name] ?? [];
    if (!$synopses) {
        $problems[] = 'no class synopsis';
    }
    foreach ($synopses as [$interfaces, $where]) {
        if ($interfaces !== $class['interfaces']) {
            $problems[] = "$where implements " . implode(', ', $interfaces);
        }
    }
    $methods = $documented['methods'][$name] ?? [];
    foreach ($class['methods'] as $method => $signature) {
        if (!isset($methods[$method])) {
            $problems[] = "$method is not documented ($signature)";
        }
        foreach ($methods[$method] ?? [] as [$line, $where]) {
            if ($line !== $signature) {
                $problems[] = "$where: $line\n      declared: $signature";
            }
        }
    }
    foreach (array_diff_key($methods, $class['methods']) as $method => $lines) {
        $problems[] = "{$lines[0][1]}: $method is not declared";
    }
    echo $name, ': ', $problems ? "\n    " . implode("\n    ", $problems) : 'every method as declared', "\n";
}
?>
--EXPECT--
VESK\DotNetRandom: every method as declared
VESK\Engine: every method as declared
VESK\GLibCRand: every method as declared
VESK\JavaRandom: every method as declared
VESK\LuaRandom: every method as declared
VESK\MT19937: every method as declared
VESK\MT19937MB: every method as declared
VESK\MT19937PHP: every method as declared
VESK\NumPyGenerator: every method as declared
VESK\NumPyRandomState: every method as declared
VESK\PythonRandom: every method as declared
VESK\RNGInterface: every method as declared
VESK\SeedRandom: every method as declared
VESK\XorShift128Plus: every method as declared
