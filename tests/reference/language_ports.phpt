--TEST--
The plain PHP ports of java.util.Random and seedrandom, the reference model of VESK\JavaRandom and VESK\SeedRandom, give the tables the real runtimes wrote
--FILE--
<?php
require __DIR__ . '/../lib/languages.inc';
require __DIR__ . '/../12-languages/tables.inc';

/* The port with the extension's shuffle(), which permutes in place. */
final class PortAsObject
{
    private $port;

    public function __construct($port)
    {
        $this->port = $port;
    }

    public function __call(string $name, array $args)
    {
        return $this->port->$name(...$args);
    }

    public function shuffle(array &$a): bool
    {
        $a = $this->port->shuffle($a);
        return true;
    }
}

foreach (['java_random' => 'JavaRandomPort', 'seedrandom' => 'SeedRandomPort'] as $table => $port) {
    $file = __DIR__ . "/../12-languages/$table.table";
    $bad = table_mismatches($file, function ($seed) use ($port) {
        return new PortAsObject(new $port($seed));
    });
    printf("%s: %d cases, %d differ\n%s", $port, count(table_lines($file)), count($bad),
        implode("\n", array_slice($bad, 0, 3)));
}
?>
--EXPECT--
JavaRandomPort: 540 cases, 0 differ
SeedRandomPort: 1080 cases, 0 differ
