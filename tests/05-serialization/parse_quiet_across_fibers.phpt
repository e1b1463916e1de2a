--TEST--
Parses of state payloads that fibers interleave keep the parser's reports quiet until the last ends, in whatever order they end, and a report of user code that an error handler takes while a fiber is suspended in a parse reaches it however the handler moves the fibers
--SKIPIF--
<?php if (PHP_VERSION_ID < 80100) die('skip fibers from PHP 8.1');
--FILE--
<?php
function defines_nothing(string $class) {}
ini_set('unserialize_callback_func', 'defines_nothing');
spl_autoload_register(function (string $class) {
    if ($class !== 'Missing') {
        Fiber::suspend();
        eval("class $class {}");
    }
});
set_error_handler(function (int $no, string $message) {
    echo "handler: $message\n";
    if (isset($GLOBALS['waiting'])) {
        $GLOBALS['waiting']->resume();
        $GLOBALS['waiting'] = null;
    }
    return true;
});

/* A fiber that restores members of an autoloaded class, then of a class
 * nothing defines, of which the parser warns. */
function parse(string $class): Fiber
{
    return new Fiber(function () use ($class) {
        $g = new VESK\XorShift128Plus(1);
        $g->unserialize('r:i:1;i:2;m:a:2:{i:0;O:' . strlen($class) . ":\"$class\":0:{}i:1;O:7:\"Missing\":0:{}}");
        echo "$class restored\n";
    });
}

// The parse that began first ends first; its fiber's stack goes.
$first = parse('First');
$second = parse('Second');
$first->start();
$second->start();
$first->resume();
$first = null;
$second->resume();
$second = null;
hex2bin('a');

// A warning whose handler ends the parse of a suspended fiber and lets it go.
$waiting = parse('Third');
$waiting->start();
hex2bin('b');
hex2bin('c');
echo "done\n";
?>
--EXPECT--
First restored
Second restored
handler: hex2bin(): Hexadecimal input string must have an even length
handler: hex2bin(): Hexadecimal input string must have an even length
Third restored
handler: hex2bin(): Hexadecimal input string must have an even length
done
