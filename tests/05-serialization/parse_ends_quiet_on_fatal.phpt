--TEST--
A fatal error in user code that reading a state payload runs ends the parser's quiet: the shutdown that follows reports to the user's error handler as ever
--FILE--
<?php
register_shutdown_function(function () {
    echo 'shutdown: ', error_reporting() === E_ALL ? 'E_ALL' : error_reporting(), "\n";
    hex2bin('a');
});
set_error_handler(function (int $no, string $message) {
    echo "handler: $message\n";
    return true;
});
error_reporting(E_ALL);
// A compile error: exhausting memory_limit would not stop an engine run
// without its allocator, as under valgrind.
spl_autoload_register(function (string $class) {
    eval('function hex2bin() {}');
});
(new VESK\XorShift128Plus(1))->unserialize('r:i:1;i:2;m:a:1:{s:1:"o";O:4:"Lazy":0:{}}');
?>
--EXPECTF--
Fatal error: Cannot redeclare %s in %s on line %d
%Ashutdown: E_ALL
handler: hex2bin(): Hexadecimal input string must have an even length
