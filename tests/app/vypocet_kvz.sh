#!/bin/sh
# Starts the real program offscreen with a job on its command line, lets it compute the job
# through its test hook and compares the three tables it wrote with the kept listing.
# Usage: vypocet_kvz.sh <kvz> <job.kvz> <expected tables>
set -u
kvz=$1
zakazka=$2
ocekavane=$3
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run" "$domov/job"
chmod 700 "$domov/run"
# A known last version, so the start does not hand the what's-new page to a browser.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n' > "$domov/config/Katimor/Katimor.ini"
cp "$zakazka" "$domov/job/vypocet.kvz" || exit 1
chmod 600 "$domov/job/vypocet.kvz"

export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run"
export KVZ_TEST_VYPOCET="$domov/tabulky.txt"
QT_QPA_PLATFORM=offscreen "$kvz" "$domov/job/vypocet.kvz"
vysledek=$?
if [ "$vysledek" -ne 0 ]; then
    echo "kvz ended with $vysledek" >&2
    exit "$vysledek"
fi
diff -u "$ocekavane" "$domov/tabulky.txt"
