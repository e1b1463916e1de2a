# Sourced by the scripts that keep engines between checkouts. Prints the folder
# that holds them: VESK_CACHE when set, else /var/cache/vesk for root and
# ~/.cache/vesk for anyone else. Every clone on the machine shares it.
vesk_cache_dir() {
    local dir=${VESK_CACHE:-}
    if [ -z "$dir" ]; then
        if [ "$(id -u)" = 0 ]; then dir=/var/cache/vesk; else dir=${XDG_CACHE_HOME:-$HOME/.cache}/vesk; fi
    fi
    mkdir -p "$dir" && (cd "$dir" && pwd)
}
