--TEST--
Every PHP example of the README and the reference prints what the text shows
--SKIPIF--
<?php if (!getenv('VESK_SOURCE_DIR')) die('skip VESK_SOURCE_DIR (the source tree) is not set'); ?>
--FILE--
<?php
require __DIR__ . '/../lib/docs.inc';
$files = array_merge([docs_root() . '/README.md'], glob(docs_root() . '/docs/*.md'));
check_examples($files);
?>
--EXPECT--
README.md: every example prints what it shows
docs/README.md: every example prints what it shows
docs/benchmarks.md: no examples
docs/dotnetrandom.md: every example prints what it shows
docs/engine.md: every example prints what it shows
docs/glibcrand.md: every example prints what it shows
docs/javarandom.md: every example prints what it shows
docs/jump.md: every example prints what it shows
docs/limits.md: every example prints what it shows
docs/luarandom.md: every example prints what it shows
docs/mt19937.md: every example prints what it shows
docs/mt19937mb.md: every example prints what it shows
docs/mt19937php.md: every example prints what it shows
docs/numpygenerator.md: every example prints what it shows
docs/numpyrandomstate.md: every example prints what it shows
docs/pythonrandom.md: every example prints what it shows
docs/ranges.md: every example prints what it shows
docs/rnginterface.md: every example prints what it shows
docs/seedrandom.md: every example prints what it shows
docs/serialization.md: every example prints what it shows
docs/testing.md: no examples
docs/xorshift128plus.md: every example prints what it shows
