--TEST--
A state payload nested in the members of another leaves the outer parse quiet when it ends: the outer parser's own reports after it reach neither the user error handler nor the output
--FILE--
<?php
function defines_nothing(string $class) {}
ini_set('unserialize_callback_func', 'defines_nothing');
$inner = (new VESK\XorShift128Plus(3))->serialize();
$nested = 'C:20:"VESK\XorShift128Plus":' . strlen($inner) . ':{' . $inner . '}';
// The parser warns of the class that unserialize_callback_func did not define.
$payload = "r:i:1;i:2;m:a:2:{i:0;{$nested}i:1;O:7:\"Missing\":0:{}}";

$g = new VESK\XorShift128Plus(1);
set_error_handler(function (int $no, string $message) {
    echo "handler: $message\n";
    return true;
});
$g->unserialize($payload);
echo get_class($g->{0}), ' ', get_class($g->{1}), "\n";
restore_error_handler();
$g->unserialize($payload);
echo "done\n";
?>
--EXPECT--
VESK\XorShift128Plus __PHP_Incomplete_Class
done
