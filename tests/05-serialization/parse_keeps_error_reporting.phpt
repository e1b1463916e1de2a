--TEST--
Reading a state payload keeps the parser's own reports quiet and nothing else: user code the parse runs (an autoloader, unserialize_callback_func, a nested Serializable::unserialize()) sees the caller's error_reporting(), its warnings reach the handler or the output, a change it makes to the level stays, and a user error handler is offered none of the parser's reports
--FILE--
<?php
function level(): string
{
    $names = [E_ALL => 'E_ALL', E_ALL & ~E_NOTICE => 'E_ALL & ~E_NOTICE'];
    return $names[error_reporting()] ?? (string) error_reporting();
}

$seen = [];
set_error_handler(function (int $no, string $message) use (&$seen) {
    $seen[] = "$no $message";
    return true;
});
error_reporting(E_ALL);

class Nested implements Serializable
{
    public function serialize() { return 'x'; }
    public function unserialize($data) { echo 'Nested::unserialize(): ', level(), "\n"; hex2bin('a'); }
    public function __serialize(): array { return []; }
    public function __unserialize(array $data): void {}
}
spl_autoload_register(function (string $class) {
    echo "autoload $class: ", level(), "\n";
    hex2bin('a');
    eval("class $class {}");
    if ($class === 'Changes') {
        error_reporting(E_ALL & ~E_NOTICE);
    }
});
ini_set('unserialize_callback_func', 'callback');
function callback(string $class)
{
    echo "callback for $class: ", level(), "\n";
    trigger_error('from the callback', E_USER_NOTICE);
}

$members = [
    'an autoloaded class' => 'a:1:{s:1:"o";O:4:"Lazy":0:{}}',
    'a nested Serializable' => 'a:1:{s:1:"o";C:6:"Nested":1:{x}}',
];
foreach ($members as $label => $table) {
    $g = new VESK\XorShift128Plus(1);
    $g->unserialize("r:i:1;i:2;m:$table");
    echo "$label: restored, handler saw: ", implode('; ', $seen), "\n";
    $seen = [];
}
spl_autoload_unregister(spl_autoload_functions()[0]);
$g->unserialize('r:i:1;i:2;m:a:1:{s:1:"o";O:7:"Missing":0:{}}');
echo 'unserialize_callback_func: ', get_class($g->o), ', handler saw: ', implode('; ', $seen), "\n";
$seen = [];
ini_restore('unserialize_callback_func');

// User code that sets a handler of its own and keeps it: once that is
// restored, the caller's handler takes every report again.
spl_autoload_register(function (string $class) {
    eval("class $class {}");
    set_error_handler(function () { return true; });
});
$g->unserialize('r:i:1;i:2;m:a:1:{s:1:"o";O:4:"Kept":0:{}}');
restore_error_handler();
hex2bin('a');
echo 'a handler set inside and restored after: the caller\'s handler saw: ', implode('; ', $seen), "\n";
$seen = [];
spl_autoload_unregister(spl_autoload_functions()[0]);

// The parser's own reports: an integer past 64 bits, members cut short.
foreach (['r:i:99999999999999999999;i:2;m:a:0:{}', 'r:i:1;i:2;m:a:2:{s:3:"tag";i:1;}'] as $payload) {
    try {
        $g->unserialize($payload);
    } catch (ErrorException $e) {
        echo $e->getMessage(), ', handler saw: ', implode('; ', $seen) ?: 'nothing', "\n";
    }
}

// Without a handler a warning of user code is shown; a change to the level stays.
restore_error_handler();
spl_autoload_register(function (string $class) {
    hex2bin('a');
    eval("class $class {}");
    error_reporting(E_ALL & ~E_NOTICE);
});
$g->unserialize('r:i:1;i:2;m:a:1:{s:1:"o";O:7:"Changes":0:{}}');
echo 'after the parse: ', level(), "\n";
?>
--EXPECTF--
autoload Lazy: E_ALL
an autoloaded class: restored, handler saw: 2 hex2bin(): Hexadecimal input string must have an even length
Nested::unserialize(): E_ALL
a nested Serializable: restored, handler saw: 2 hex2bin(): Hexadecimal input string must have an even length
callback for Missing: E_ALL
unserialize_callback_func: __PHP_Incomplete_Class, handler saw: 1024 from the callback
a handler set inside and restored after: the caller's handler saw: 2 hex2bin(): Hexadecimal input string must have an even length
Error at offset 25 of 37 bytes, handler saw: nothing
Error at offset 31 of 32 bytes, handler saw: nothing

Warning: hex2bin(): Hexadecimal input string must have an even length in %s on line %d
after the parse: E_ALL & ~E_NOTICE
