#!/bin/sh
# Starts the real program with a ZPMZ record and a request on its command line, lets it close by
# itself and expects a clean exit, the record's surveyor in the ZPMZ window's settings and the
# request window's settings, which the program keeps at its end: both files opened into their
# windows.
# Usage: formulare_kvz.sh <kvz> offscreen | formulare_kvz.sh <kvz> xcb <xvfb-run>
set -u
kvz=$1
platforma=$2
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run" "$domov/zaznamy"
chmod 700 "$domov/run"
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n' > "$domov/config/Katimor/Katimor.ini"
zaznam="$domov/zaznamy/prikaz.zpm"
printf '[Polozky]\r\nZakazka=88-1/2025\r\nZameril=Ing. Prikazova Radka\r\n' > "$zaznam"
zadost="$domov/zaznamy/prikaz.zad"
printf '[Zadost15]\r\nVerze=3\r\nCisloGP=88-1/2025\r\nKatUz=Prikazov\r\n' > "$zadost"

export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run"
export KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-2500}"

case $platforma in
offscreen)
    QT_QPA_PLATFORM=offscreen "$kvz" "$zaznam" "$zadost"
    ;;
xcb)
    QT_QPA_PLATFORM=xcb "$3" -a "$kvz" "$zaznam" "$zadost"
    ;;
*)
    echo "unknown platform $platforma" >&2
    exit 2
    ;;
esac
vysledek=$?
[ "$vysledek" -eq 0 ] || { echo "kvz ($platforma) ended with $vysledek" >&2; exit "$vysledek"; }
if ! grep -q '^Zameril=Ing. Prikazova Radka' "$domov/config/Katimor/Katimor.ini"; then
    echo "the record was not opened into the ZPMZ window:" >&2
    cat "$domov/config/Katimor/Katimor.ini" >&2
    exit 1
fi
if ! grep -q '^\[Okno Zadost\]' "$domov/config/Katimor/Katimor.ini"; then
    echo "the request was not opened into its window:" >&2
    cat "$domov/config/Katimor/Katimor.ini" >&2
    exit 1
fi
