<?php
/*
 * Writes fixtures/php-X.Y.inc: what this PHP's serialize() and payload
 * methods write for the objects of fixtures.inc. cross_version.phpt restores
 * every committed fixture on every engine, and on PHP X.Y checks that this
 * tool writes fixtures/php-X.Y.inc as committed. From the repository, after
 * scripts/test.sh has built the module:
 *
 *   php7.4 -n -d extension=build/php-7.4/modules/vesk.so tests/05-serialization/make_fixtures.php
 *   php8.2 -n -d extension=build/php-8.2/modules/vesk.so tests/05-serialization/make_fixtures.php
 *   scripts/debian-root.sh sid run /usr/bin/php8.5 -n -d extension=build/php-8.5/modules/vesk.so \
 *       tests/05-serialization/make_fixtures.php
 */
require __DIR__ . '/fixtures.inc';

$fixture = fixture_build();
$file = __DIR__ . "/fixtures/php-{$fixture['php']}.inc";
file_put_contents($file, fixture_text($fixture));
echo "wrote $file\n";
