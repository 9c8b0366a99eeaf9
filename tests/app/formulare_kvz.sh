#!/bin/sh
# The real program started with a ZPMZ record and a request on its command line opens both into
# their windows and, the forms unmodified, closes by itself and exits cleanly.
# Usage: formulare_kvz.sh <kvz> <smoke_kvz.sh>
set -u
kvz=$1
smoke=$2
slozka=$(mktemp -d) || exit 1
trap 'rm -rf "$slozka"' EXIT INT TERM
printf '[Polozky]\r\nZakazka=123-45/2026\r\nCisloZPMZ=123\r\nTypZaznamu=0\r\n' > "$slozka/zaznam.zpm"
printf '[Zadost15]\r\nVerze=3\r\nCisloGP=123-45/2026\r\n' > "$slozka/zadost.zad"
sh "$smoke" "$kvz" offscreen "$slozka/zaznam.zpm" "$slozka/zadost.zad"
