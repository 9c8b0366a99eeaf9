#!/bin/sh
# Starts the real program twice under Xvfb in a fresh settings home: with the guide's start-up
# option on (the default) the window "Průvodce" comes up with the main window, is walked through
# its pages by keys and its option is kept at the close; with the option off no guide comes up.
# Usage: pruvod_kvz.sh <kvz> <xvfb-run> [folder for screenshots of the pages]
set -u
kvz=$1
xvfb=$2
snimky=${3:-}
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run"
chmod 700 "$domov/run"
[ -z "$snimky" ] || mkdir -p "$snimky" || exit 1
export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run" SNIMKY="$snimky"
nastaveni="$domov/config/Katimor/Katimor.ini"

# One run inside its own X server: $1 is "ano" when the guide must come up.
spust() {
    QT_QPA_PLATFORM=xcb "$xvfb" -a -s "-screen 0 1280x1024x24" sh -c '
        ocekavam=$1
        "$0" &
        pid=$!
        # The first window up is the main one ("Katimor" and its version).
        i=0
        while [ -z "$(xdotool search --name "^Katimor " 2>/dev/null)" ] && [ $i -lt 300 ]; do
            sleep 0.1; i=$((i + 1))
        done
        [ $i -lt 300 ] || { echo "the main window did not come up" >&2; kill $pid; exit 1; }
        # The guide comes with the first showing of the main window, once the events run.
        i=0
        while [ -z "$(xdotool search --onlyvisible --name "^Průvodce\$" 2>/dev/null)" ] && [ $i -lt 50 ]; do
            sleep 0.1; i=$((i + 1))
        done
        pruvod=$(xdotool search --onlyvisible --name "^Průvodce\$" 2>/dev/null | head -n 1)
        if [ "$ocekavam" = ne ]; then
            [ -z "$pruvod" ] || { echo "the guide came up with its option off" >&2; kill $pid; exit 1; }
            wait $pid
            exit $?
        fi
        [ -n "$pruvod" ] || { echo "the guide did not come up with its option on" >&2; kill $pid; exit 1; }
        # The screen, and the guide by itself: a capture of the screen leaves tool windows black.
        snimek() {
            [ -n "$SNIMKY" ] || return 0
            xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SNIMKY/obrazovka-$1.png"
            xwd -id "$pruvod" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SNIMKY/pruvod-$1.png"
        }
        sleep 0.5
        snimek 0
        # Alt+D is Next; the other windows come forward page by page under the guide.
        for s in 1 2 3 4 5 6 7 8 9; do
            xdotool windowfocus --sync "$pruvod" key alt+d
            sleep 0.7
            snimek $s
        done
        wait $pid
    ' "$kvz" "$1"
}

# Option on: the default of a fresh home.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n' > "$nastaveni"
KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-20000}" spust ano || exit 1
grep -q '^PriStartu=1' "$nastaveni" || { echo "the option was not kept at the close" >&2; exit 1; }

# Option off.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n[Pruvodce]\r\nPriStartu=0\r\n' > "$nastaveni"
KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-6000}" spust ne || exit 1
grep -q '^PriStartu=0' "$nastaveni" || { echo "the option off was not kept" >&2; exit 1; }
exit 0
