#!/bin/sh
# Starts the real program in a fresh settings home, lets it close its main window by itself
# and expects a clean exit (the sanitizers turn leaks and errors into a non-zero exit).
# Usage: smoke_kvz.sh <kvz> offscreen | smoke_kvz.sh <kvz> xcb <xvfb-run>
set -u
kvz=$1
platforma=$2
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run"
chmod 700 "$domov/run"
# A known last version, so the start does not hand the what's-new page to a browser.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n' > "$domov/config/Katimor/Katimor.ini"

export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run"
export KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-1500}"

case $platforma in
offscreen)
    QT_QPA_PLATFORM=offscreen "$kvz"
    ;;
xcb)
    QT_QPA_PLATFORM=xcb "$3" -a "$kvz"
    ;;
*)
    echo "unknown platform $platforma" >&2
    exit 2
    ;;
esac
vysledek=$?
[ "$vysledek" -eq 0 ] || echo "kvz ($platforma) ended with $vysledek" >&2
exit "$vysledek"
