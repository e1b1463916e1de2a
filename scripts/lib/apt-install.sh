# Sourced by the scripts that install Debian packages they need. As root,
# installs the packages through apt from the machine's configured sources,
# renewing the package index once when the first try fails; as anyone else,
# prints the command to run. On failure prints apt's last lines and a line
# that says how to mend it.
#   vesk_apt_install WHO [--renew-first] [APT_OPTION...] PACKAGE...
# WHO starts the messages ("fuzz", "bench/run.sh"). --renew-first renews the
# index before the one try, for a source just added or packages that must be
# the newest; APT_OPTIONs (other words that start with "-") go to apt-get
# install.
vesk_apt_install() {
    local who=$1 word renew_first=0 options=() packages=() log status=0
    shift
    for word in "$@"; do
        case $word in
            --renew-first) renew_first=1 ;;
            -*) options+=("$word") ;;
            *) packages+=("$word") ;;
        esac
    done
    local command="apt-get install${options[*]:+ ${options[*]}} ${packages[*]}"
    if [ "$(id -u)" != 0 ]; then
        echo "$who: missing ${packages[*]}; as root, run: apt-get update && $command" >&2
        return 1
    fi
    echo "$who: installing ${packages[*]}" >&2
    log=$(mktemp)
    local install=(install -y -q --no-install-recommends "${options[@]}" "${packages[@]}")
    if [ "$renew_first" = 1 ]; then
        vesk_apt_get "$log" update -q && vesk_apt_get "$log" "${install[@]}" || status=$?
    else
        vesk_apt_get "$log" "${install[@]}" ||
            { vesk_apt_get "$log" update -q && vesk_apt_get "$log" "${install[@]}"; } || status=$?
    fi
    if [ "$status" != 0 ]; then
        tail -n 10 "$log" >&2
        echo "$who: installing ${packages[*]} failed (apt's reason above); mend with: apt-get update && $command" >&2
    fi
    rm -f "$log"
    return "$status"
}

# vesk_apt_get LOG ARGS...: apt-get ARGS, its output appended to LOG. Other
# scripts may run apt at the same time: each waits for the lock.
vesk_apt_get() {
    local log=$1
    shift
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" >>"$log" 2>&1
}
