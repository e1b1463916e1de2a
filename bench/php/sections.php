<?php
/*
 * The section of each of several bench.php runs (section.inc), as the
 * results page folds them: under a <details> line naming the engine and mode.
 *
 *   php sections.php RUN...
 */

require __DIR__ . '/runs.inc';
require __DIR__ . '/section.inc';

foreach (read_runs('sections.php', array_slice($argv, 1)) as $run) {
    $lines = explode("\n", run_markdown($run));
    printf("\n<details><summary>PHP %s, %s: times and every round</summary>\n\n%s\n</details>\n", $run['php'],
           $run['mode'], implode("\n", array_slice($lines, 2)));
}
