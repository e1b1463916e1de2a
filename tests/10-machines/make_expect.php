<?php
/*
 * Writes machines.expect, the output of machines.inc's script, for
 * same_bytes.phpt to compare every engine's output with. Run from the
 * repository on amd64 with PHP 8.2 or later (for the Randomizer lines):
 *
 *   php8.2 -n -d extension=build/php-8.2/modules/vesk.so \
 *       tests/10-machines/make_expect.php > tests/10-machines/machines.expect
 *
 * tests/reference/machines_expect.phpt then checks its draws against the
 * reference model.
 */
if (PHP_VERSION_ID < 80200) {
    fwrite(STDERR, "run this with PHP 8.2 or later\n");
    exit(1);
}
require __DIR__ . '/../lib/common.inc';
require __DIR__ . '/machines.inc';
echo implode("\n", machine_extension_lines()), "\n";
