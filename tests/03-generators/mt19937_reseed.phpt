--TEST--
MT19937: seeding again part-way through a table, and clones across reloads
--FILE--
<?php
require __DIR__ . '/../lib/reference.inc';

// The raw seeded table, tempered, without a reload.
function tempered_seed_table(int $seed): array
{
    $s = [$seed & 0xFFFFFFFF];
    for ($i = 1; $i < 624; $i++) {
        $x = $s[$i - 1] ^ ($s[$i - 1] >> 30);
        $s[$i] = (1812433253 * $x + $i) & 0xFFFFFFFF;
    }
    return array_map(function ($y) {
        $y ^= $y >> 11;
        $y ^= ($y << 7) & 0x9D2C5680;
        $y ^= ($y << 15) & 0xEFC60000;
        return $y ^ ($y >> 18);
    }, $s);
}

// Draws taken before seeding again => what the next draws must be.
foreach ([0, 10, 624] as $before) {
    $g = new VESK\MT19937(1);
    for ($i = 0; $i < $before; $i++) {
        $g->next();
    }
    $g->__construct(2);
    $expected = [];
    if ($before % 624 !== 0) {
        foreach (array_slice(tempered_seed_table(2), $before) as $word) {
            $expected[] = $word >> 1;
        }
    }
    $ref = new VeskRef('MT19937', 2);
    for ($i = 0; $i < 1000; $i++) {
        $expected[] = $ref->next();
    }
    $got = [];
    foreach ($expected as $_) {
        $got[] = $g->next();
    }
    printf("reseeded after %d draws: %s\n", $before, $got === $expected ? 'as expected' : 'differs');
}

// A clone continues at the same word, before the first draw and mid-table.
foreach ([0, 1, 623, 624, 1000] as $drawn) {
    $g = new VESK\MT19937PHP(77);
    for ($i = 0; $i < $drawn; $i++) {
        $g->next();
    }
    $c = clone $g;
    $a = $b = [];
    for ($i = 0; $i < 1300; $i++) {
        $a[] = $g->next();
    }
    for ($i = 0; $i < 1300; $i++) {
        $b[] = $c->next();
    }
    printf("clone after %d draws: %s\n", $drawn, $a === $b ? 'continues' : 'differs');
}
--EXPECT--
reseeded after 0 draws: as expected
reseeded after 10 draws: as expected
reseeded after 624 draws: as expected
clone after 0 draws: continues
clone after 1 draws: continues
clone after 623 draws: continues
clone after 624 draws: continues
clone after 1000 draws: continues
