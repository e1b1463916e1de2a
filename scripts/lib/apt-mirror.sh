# Sourced by the scripts that fetch from Debian's archive. Prints the Debian
# mirror this machine's apt is configured with, so that a mirror or a proxy
# of the user's is honoured and no archive is named in the project.
#   mirror=$(vesk_debian_mirror) || exit 1
vesk_debian_mirror() {
    local uri
    # deb822 sources: the first stanza of type deb with a plain suite (not
    # -security, which lives in its own archive).
    uri=$(awk '
        function flush() {
            if (types ~ /(^| )deb( |$)/ && plain && uris != "") { split(uris, u, " "); print u[1]; found = 1; exit }
            types = ""; uris = ""; plain = 0
        }
        /^[ \t]*$/ { flush(); next }
        /^[ \t]*#/ { next }
        tolower($1) == "types:" { $1 = ""; types = $0 }
        tolower($1) == "uris:" { $1 = ""; sub(/^ +/, ""); uris = $0 }
        tolower($1) == "suites:" { for (i = 2; i <= NF; i++) if ($i !~ /-security$/ && $i !~ /\//) plain = 1 }
        END { if (!found) flush() }
    ' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)
    if [ -z "$uri" ]; then
        # one-line sources: "deb [options] URI SUITE COMPONENTS..."
        uri=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null | awk '
            $1 == "deb" {
                i = 2
                if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                if ($(i + 1) !~ /-security$/ && $(i + 1) !~ /\//) { print $i; exit }
            }')
    fi
    if [ -z "$uri" ]; then
        echo "No Debian mirror found in this machine's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/);" \
             "add Debian 12's main archive there, then run this again." >&2
        return 1
    fi
    echo "${uri%/}"
}
