# Sourced by the scripts that install Debian packages they need. As root,
# installs the packages through apt from the machine's configured sources,
# renewing the package index once when the first try fails; as anyone else,
# prints the command to run. On failure prints apt's last lines and a line
# that says how to mend it.
#   vesk_apt_install WHO [APT_OPTION...] PACKAGE...
# WHO starts the messages ("fuzz", "bench/run.sh"); APT_OPTIONs (words that
# start with "-") go to apt-get install.
vesk_apt_install() {
    local who=$1 word options=() packages=() log status=0
    shift
    for word in "$@"; do
        if [[ $word == -* ]]; then options+=("$word"); else packages+=("$word"); fi
    done
    local command="apt-get install${options[*]:+ ${options[*]}} ${packages[*]}"
    if [ "$(id -u)" != 0 ]; then
        echo "$who: missing ${packages[*]}; as root, run: $command" >&2
        return 1
    fi
    echo "$who: installing ${packages[*]}" >&2
    log=$(mktemp)
    # Other scripts may run apt at the same time: each waits for the lock.
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    "${apt[@]}" install -y -q --no-install-recommends "${options[@]}" "${packages[@]}" >"$log" 2>&1 ||
        { "${apt[@]}" update -q >>"$log" 2>&1 &&
          "${apt[@]}" install -y -q --no-install-recommends "${options[@]}" "${packages[@]}" >>"$log" 2>&1; } ||
        status=$?
    if [ "$status" != 0 ]; then
        tail -n 10 "$log" >&2
        echo "$who: installing ${packages[*]} failed (apt's reason above); mend with: apt-get update && $command" >&2
    fi
    rm -f "$log"
    return "$status"
}
