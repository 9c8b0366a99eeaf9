#!/bin/sh
# Starts the real program on a job under Xvfb, sends its import server the sibling program's macro
# "ImportZPX" with the path of a proceeding file (windows-1250, in a folder with Czech letters),
# keeps a picture of the screen, and closes the program answering "Ano" to its save question: the
# saved job holds the plan number of the proceeding file.
# Usage: import_kvz.sh <kvz> <job.kvz> <xvfb-run> [screenshot.xwd]
set -u
kvz=$1
zakazka=$2
xvfb=$3
snimek=${4:-}
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run" "$domov/job" "$domov/měření"
chmod 700 "$domov/run"
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n' > "$domov/config/Katimor/Katimor.ini"
cp "$zakazka" "$domov/job/import.kvz" || exit 1
chmod 600 "$domov/job/import.kvz"
# Late enough for the macro to arrive first, also in a slow build.
export KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-15000}"
export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run" DOMOV="$domov" SNIMEK="$snimek"

# The proceeding file: one ZPMZ number 123 reserved in area 610372 for the job 2024.
python3 - "$domov/měření/rizeni.zpx" <<'PY' || exit 1
import struct, sys
def text(b): return struct.pack('<i', len(b)) + b
data = b'RPM001' + text(b'') + text(b'') + text(b'PM-77/2024') + text(b'2024') + text(b'')
data += b'ZPX002' + struct.pack('<i', 0)
data += struct.pack('<iii', 1, 610372, 123) + struct.pack('<i', 0) + struct.pack('<i', 0)
open(sys.argv[1], 'wb').write(data)
PY

# Inside the X server: the program, the macro, the picture, the answer to the save question.
QT_QPA_PLATFORM=xcb "$xvfb" -a -s "-screen 0 1280x1024x24" sh -c '
    "$0" "$DOMOV/job/import.kvz" &
    pid=$!
    soket="$XDG_RUNTIME_DIR/katimor/peer-KATIMOR.DdeServerConv1"
    i=0
    while [ ! -S "$soket" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i + 1)); done
    [ -S "$soket" ] || { echo "the import server does not listen" >&2; kill $pid; exit 1; }
    python3 - "$soket" "$DOMOV/měření/rizeni.zpx" <<PY || { kill $pid; exit 1; }
import socket, struct, sys
makro = b"ImportZPX" + sys.argv[2].encode("cp1250")
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1])
s.sendall(struct.pack(">I", len(makro)) + makro)
s.close()
PY
    sleep 3
    if [ -n "$SNIMEK" ]; then xwd -root -silent -out "$SNIMEK"; fi
    # The main window closes by itself; the modified job asks whether to save it.
    otazka=$(xdotool search --sync --name "^Dotaz" | head -n 1)
    xdotool windowfocus --sync "$otazka" key Return
    wait $pid
' "$kvz"
vysledek=$?
[ "$vysledek" -eq 0 ] || { echo "kvz ended with $vysledek" >&2; exit "$vysledek"; }
if ! grep -a -q '^cGP=123-2024' "$domov/job/import.kvz"; then
    echo "the proceeding file was not imported into the saved job" >&2
    exit 1
fi
