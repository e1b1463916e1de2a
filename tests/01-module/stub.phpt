--TEST--
The loaded classes have exactly the API that src/vesk.stub.php declares
--FILE--
<?php
/* Loads the stub under another namespace and compares it with the extension
 * through reflection, as php --re shows it. */
$stub = file_get_contents(__DIR__ . '/../../src/vesk.stub.php');
$stub = str_replace('namespace VESK;', 'namespace VESKStub;', $stub);
if (PHP_VERSION_ID < 80000) {
    // 7.4 declares no return types (and cannot parse union types).
    $stub = preg_replace('/\):\s*[\w|]+\s*(;|\{)/', ')$1', $stub);
}
eval('?>' . $stub);

function type_name(?ReflectionType $type): string
{
    // ReflectionType::__toString() is deprecated on 7.4, which has only named types.
    return $type === null ? '' : (PHP_VERSION_ID < 80000 ? $type->getName() : (string) $type);
}

function describe(ReflectionClass $class, bool $extension): array
{
    $out = [
        'flags' => [$class->isInterface(), $class->isFinal(), $class->isAbstract()],
        'interfaces' => str_replace('VESKStub\\', 'VESK\\', $class->getInterfaceNames()),
    ];
    foreach ($class->getMethods() as $m) {
        // Serializable classes have __serialize()/__unserialize() from PHP 8.1 on.
        if (!$extension && PHP_VERSION_ID < 80100 && $class->implementsInterface('Serializable')
            && in_array($m->getName(), ['__serialize', '__unserialize'])) {
            continue;
        }
        $params = [];
        foreach ($m->getParameters() as $p) {
            $params[] = [$p->getName(), type_name($p->getType()), $p->isPassedByReference(), $p->isOptional()];
        }
        $out['methods'][$m->getName()] = [implode(' ', Reflection::getModifierNames($m->getModifiers())), $params,
            $m->getNumberOfRequiredParameters(), type_name($m->getReturnType()), $m->returnsReference()];
    }
    return $out;
}

$ext = new ReflectionExtension('vesk');
$names = $ext->getClassNames();
$declared = array_values(array_filter(array_merge(get_declared_interfaces(), get_declared_classes()),
    function ($name) { return strpos($name, 'VESKStub\\') === 0; }));
sort($names);
$stubNames = str_replace('VESKStub\\', 'VESK\\', $declared);
sort($stubNames);
var_dump($names === $stubNames);
foreach ($names as $name) {
    $same = describe(new ReflectionClass($name), true) == describe(new ReflectionClass(str_replace('VESK\\', 'VESKStub\\', $name)), false);
    echo $name, ': ', $same ? 'as in the stub' : 'DIFFERS', "\n";
    if (!$same) {
        var_dump(describe(new ReflectionClass($name), true));
    }
}
--EXPECT--
bool(true)
VESK\GLibCRand: as in the stub
VESK\MT19937: as in the stub
VESK\MT19937MB: as in the stub
VESK\MT19937PHP: as in the stub
VESK\RNGInterface: as in the stub
VESK\XorShift128Plus: as in the stub
