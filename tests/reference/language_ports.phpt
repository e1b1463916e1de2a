--TEST--
The plain PHP ports of random.Random, RandomState, default_rng's Generator, java.util.Random, seedrandom, System.Random and Lua's math.random, the reference model of the classes that reproduce them, give the tables the real runtimes wrote
--FILE--
<?php
require __DIR__ . '/../lib/languages.inc';
require __DIR__ . '/../lib/tables.inc';

/* The model with the extension's shuffle(), which permutes in place. */
final class ModelAsObject
{
    private $model;

    public function __construct($model)
    {
        $this->model = $model;
    }

    /* A model the call returns (fromState()) is wrapped as well. */
    public function __call(string $name, array $args)
    {
        $result = $this->model->$name(...$args);
        return is_object($result) ? new self($result) : $result;
    }

    public function shuffle(array &$a): bool
    {
        $a = ref_shuffled($this->model, $a);
        return true;
    }
}

foreach (array_keys(VESK_TABLES) as $class) {
    echo table_report($class, function ($seed) use ($class) {
        return new ModelAsObject(ref_model($class, $seed));
    });
}
?>
--EXPECT--
python_random: 1374 cases, 0 differ
numpy_random_state: 867 cases, 0 differ
java_random: 867 cases, 0 differ
seedrandom: 1174 cases, 0 differ
dotnet_random: 952 cases, 0 differ
lua_random: 1234 cases, 0 differ
numpy_generator: 758 cases, 0 differ
