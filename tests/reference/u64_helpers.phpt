--TEST--
reference: unsigned 64-bit helpers and the scaled reduction
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

// [a, b, a + b, a - b, a < b], unsigned, modulo 2^64
$pairs = [
    [PHP_INT_MAX, 1, PHP_INT_MIN, 9223372036854775806, false],
    [-1, 1, 0, -2, false],
    [1, -1, 0, 2, true],
    [PHP_INT_MIN, PHP_INT_MIN, 0, 0, false],
    [0, 0, 0, 0, false],
    [PHP_INT_MAX, PHP_INT_MAX, -2, 0, false],
    [4294967295, 1, 4294967296, 4294967294, false],
    [8589934591, 4294967295, 12884901886, 4294967296, false],
    [-961714352381578184, 7283207964119141687, 6321493611737563503, -8244922316500719871, false],
    [890727360438182992, -3296907451188957389, -2406180090750774397, 4187634811627140381, true],
    [1736392818365009963, -7696202761429464584, -5959809943064454621, -9014148493915077069, true],
];
foreach ($pairs as [$a, $b, $sum, $diff, $lt]) {
    $got = [ref_u64_add($a, $b), ref_u64_sub($a, $b), ref_u64_lt($a, $b)];
    if ($got !== [$sum, $diff, $lt]) {
        echo "add/sub/lt($a, $b): ", var_export($got, true), "\n";
    }
}

// [a, n, a mod n], unsigned
$mods = [
    [-1, 3, 0],
    [-1, 10, 5],
    [-1, 4294967297, 0],
    [PHP_INT_MIN, 3, 2],
    [-1, PHP_INT_MIN, PHP_INT_MAX],
    [PHP_INT_MIN, PHP_INT_MIN, 0],
    [PHP_INT_MAX, PHP_INT_MIN, PHP_INT_MAX],
    [-2, -1, -2],
    [-1, -1, 0],
    [5, 7, 5],
    [-1, PHP_INT_MAX, 1],
    [-1, 1, 0],
    [-9223372036854763463, -9223372036854775807, 12344],
    [-1665666021688015755, 234107653878, 57055347643],
    [1585446675937841368, 461423994715, 290033027378],
    [-4783923260488021105, 5082513832886728666, 3497793147448073179],
    [-8132975676477322714, 5215389816265151664, 5098378580967077238],
    [-969381827641770973, -6813749182153215911, 5844367354511444938],
];
foreach ($mods as [$a, $n, $r]) {
    if (ref_u64_mod($a, $n) !== $r) {
        echo "mod($a, $n): ", ref_u64_mod($a, $n), "\n";
    }
}

// [d, min, max, result]
$scaled = [
    [0, -10, 10, -10],
    [0x7FFFFFFF, -10, 10, 10],
    [12345, 7, 7, 7],
    [0x7FFFFFFF, (1 << 53) + 1, (1 << 53) + 3, (1 << 53) + 5],   // bounds round apart
    [1 << 30, PHP_INT_MIN, PHP_INT_MAX, 0],                      // product >= 2^63
    [(1 << 30) - 1, PHP_INT_MIN, PHP_INT_MAX, -(1 << 33)],
    [0x7FFFFFFF, PHP_INT_MAX - 4095, PHP_INT_MAX, PHP_INT_MIN],  // wraps
];
foreach ($scaled as [$d, $min, $max, $want]) {
    if (ref_range_scaled($d, $min, $max) !== $want) {
        echo "scaled($d, $min, $max): ", ref_range_scaled($d, $min, $max), "\n";
    }
}
echo "done\n";
?>
--EXPECT--
done
