# Sourced by scripts/test.sh, scripts/lib/test-engine.sh and bench/run.sh: the
# PHP engines vesk is tested and benchmarked on, one row each:
#   NAME WHERE PHP PHP_CONFIG OPCACHE USES
# WHERE is "host" for this machine's packages, else the Debian root the engine
# lives in (scripts/debian-root.sh, rows in scripts/lib/roots.sh). OPCACHE is
# how opcache is turned on (vesk_opcache_flags). USES: "bench" for
# bench/run.sh, "valgrind" for the suite under memcheck (VESK_VALGRIND=1),
# "pecl" for a real `pecl install` of the package into the engine's root,
# comma-separated, "-" for neither. The engines built from source in the
# cache (scripts/build-php.sh) follow the rows (vesk_engines).
VESK_ENGINE_ROWS=(
    "7.4 host   php7.4          php-config7.4 module      bench,valgrind"
    "8.2 host   php8.2          php-config8.2 module+jit  bench,valgrind"
    "8.4 trixie /usr/bin/php8.4 php-config8.4 module+jit  bench,valgrind"
    "8.5 sid    /usr/bin/php8.5 php-config8.5 builtin+jit bench,valgrind,pecl"
    "8.6 sid    /usr/bin/php8.6 php-config8.6 builtin+jit -"
)

# Prints the rows, then one "NAME host PHP PHP_CONFIG OPCACHE -" per engine
# built from source in the cache (NAME as 7.4-debug-zts).
vesk_engines() {
    printf '%s\n' "${VESK_ENGINE_ROWS[@]}"
    local prefix name
    for prefix in "$(vesk_cache_dir)"/php-*/; do
        [ -x "$prefix/bin/php" ] && [ -x "$prefix/bin/php-config" ] && [ -x "$prefix/bin/phpize" ] || continue
        name=$(basename "$prefix")
        name=${name#php-}
        echo "$name host ${prefix}bin/php ${prefix}bin/php-config $(vesk_opcache_of "${name%%-*}") -"
    done
}

# How opcache comes with a PHP version: a module up to 8.4, with the tracing
# JIT from 8.0; built into the engine from 8.5.
vesk_opcache_of() {
    case $1 in
        7.*) echo module ;;
        8.[0-4]) echo module+jit ;;
        *) echo builtin+jit ;;
    esac
}

# vesk_opcache_flags OPCACHE: the php -d options that turn opcache on, as
# users run it, with the tracing JIT where OPCACHE ends in +jit.
vesk_opcache_flags() {
    local flags=()
    [[ $1 == module* ]] && flags+=(-d zend_extension=opcache.so)
    flags+=(-d opcache.enable_cli=1)
    [[ $1 == *+jit ]] && flags+=(-d opcache.jit=tracing -d opcache.jit_buffer_size=64M)
    printf '%s\n' "${flags[@]}"
}

# vesk_opcache_label OPCACHE: "opcache" or "opcache JIT".
vesk_opcache_label() { if [[ $1 == *+jit ]]; then echo "opcache JIT"; else echo opcache; fi; }

# vesk_engine_uses USES WORD: whether WORD is among the row's USES.
vesk_engine_uses() { [[ ",$1," == *",$2,"* ]]; }

# vesk_in WHERE CMD...: CMD on this machine or inside the engine's root.
vesk_in() {
    local where=$1
    shift
    if [ "$where" = host ]; then
        "$@"
    else
        "$(dirname "${BASH_SOURCE[0]}")/../debian-root.sh" "$where" run "$@"
    fi
}

# vesk_run_tests PHP_CONFIG: the engine's run-tests.php, where it lives.
# Debian ships it in the extension folder's build/, a build from source in
# lib/php/build/ under its prefix.
vesk_run_tests() {
    local file
    for file in "$("$1" --extension-dir)/build/run-tests.php" "$("$1" --prefix)/lib/php/build/run-tests.php"; do
        [ -f "$file" ] && { echo "$file"; return; }
    done
    echo "no run-tests.php for $1" >&2
    return 1
}
