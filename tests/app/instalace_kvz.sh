#!/bin/sh
# The real program installs a new version under Xvfb: a local HTTPS server (its own authority,
# its own Ed25519 key pair, both made here) publishes "/KVZver.xml", a signed installer script
# and its signature. The automatic check at the start shows the update dialog, the test presses
# "Nainstalovat novou verzi" and answers the question with Yes; the program ends and the signed
# script, started at its end, writes a marker file.
#
# The program trusts only the system's authorities. Qt's TLS reads them from /etc/ssl/certs and
# honours no variable of the environment, so the test authority is put there in a mount
# namespace of this test only (nothing on the machine changes).
# Usage: instalace_kvz.sh <kvz> <xvfb-run> [screenshot.png]
set -u
kvz=$1
xvfb=$2
snimek=${3:-}
domov=$(mktemp -d) || exit 1
server=
uklid() {
    [ -n "$server" ] && kill "$server" 2>/dev/null
    rm -rf "$domov"
}
trap uklid EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run" "$domov/web" "$domov/tls" "$domov/ca"
chmod 700 "$domov/run"

# The authority and the server's certificate for 127.0.0.1.
(
    cd "$domov/tls" || exit 1
    ec="-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes"
    printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' > ext.cnf
    openssl req -x509 $ec -keyout ca.key -out ca.pem -days 2 -subj "/CN=kvz test CA" &&
        openssl req $ec -keyout srv.key -out srv.csr -subj "/CN=127.0.0.1" &&
        openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 \
            -extfile ext.cnf
) >/dev/null 2>&1 || { echo "openssl cannot make the certificates" >&2; exit 1; }
cp "$domov/tls/ca.pem" "$domov/ca/" && openssl rehash "$domov/ca" >/dev/null 2>&1 ||
    { echo "openssl cannot hash the authority" >&2; exit 1; }

# The maker's key pair: the program gets the base64 of the 32 raw bytes of the public key.
openssl genpkey -algorithm ed25519 -out "$domov/tls/podpis.pem" 2>/dev/null ||
    { echo "openssl cannot make an Ed25519 key" >&2; exit 1; }
klic=$(openssl pkey -in "$domov/tls/podpis.pem" -pubout -outform DER | tail -c 32 | base64)

# The installer: a script that leaves a marker.
cat > "$domov/web/kvz2210.exe" <<EOF
#!/bin/sh
echo "instalace 22.0.10" > "$domov/nainstalovano"
EOF
openssl pkeyutl -sign -rawin -inkey "$domov/tls/podpis.pem" -in "$domov/web/kvz2210.exe" \
    -out "$domov/web/kvz2210.exe.sig" || { echo "openssl cannot sign the installer" >&2; exit 1; }

# The download server in a process of its own; it tells its port when it listens.
python3 - "$domov/web" "$domov/tls" > "$domov/port" 2> "$domov/server.log" <<'PY' &
import functools, http.server, ssl, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
tls = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
tls.load_cert_chain(sys.argv[2] + "/srv.pem", sys.argv[2] + "/srv.key")
httpd.socket = tls.wrap_socket(httpd.socket, server_side=True)
print(httpd.server_address[1], flush=True)
httpd.serve_forever()
PY
server=$!
i=0
while [ ! -s "$domov/port" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
port=$(cat "$domov/port")
[ -n "$port" ] || { echo "the download server does not listen" >&2; exit 1; }

cat > "$domov/web/KVZver.xml" <<EOF
<?xml version="1.0" encoding="UTF-8"?>
<kvz>
  <verze>22.0.10</verze>
  <datum>1.2.2027</datum>
  <verzekvz>22010</verzekvz>
  <updateod>0</updateod>
  <URL>https://127.0.0.1:$port/kvz2210.exe</URL>
  <detaily>https://127.0.0.1:$port/zmeny.html</detaily>
</kvz>
EOF

# A fresh user: the download server, the key and the check at every start.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n[Aktualizace]\r\nAutoKontrola=1\r\nIntervalKontroly=0\r\nHostStahovani=127.0.0.1:%s\r\nKlicPodpisu=%s\r\n' \
    "$port" "$klic" > "$domov/config/Katimor/Katimor.ini"

export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run" SNIMEK="$snimek"
# The program closes itself should the test never reach it.
export KVZ_AUTOCLOSE_MS="${KVZ_AUTOCLOSE_MS:-60000}"
if [ "$(id -u)" -eq 0 ]; then namespace="unshare -m"; else namespace="unshare -rm"; fi
if ! $namespace sh -c 'mount --bind "$1" /etc/ssl/certs' sh "$domov/ca" 2>/dev/null; then
    echo "no mount namespace here: the test authority cannot be trusted; skipped" >&2
    exit 77
fi

$namespace sh -c '
    mount --bind "$2" /etc/ssl/certs || exit 1
    QT_QPA_PLATFORM=xcb exec "$1" -a -s "-screen 0 1280x1024x24" sh -c "$3" "$4"
' sh "$xvfb" "$domov/ca" '
    "$0" &
    pid=$!
    dialog=$(timeout 60 xdotool search --sync --name "^Aktualizace\$" | head -n 1)
    [ -n "$dialog" ] || { echo "the update dialog did not show" >&2; kill $pid; exit 1; }
    xdotool windowfocus --sync "$dialog"
    sleep 1
    # From "&Interval kontroly:" back over the box and the two buttons below the install one.
    xdotool key --delay 100 alt+i shift+Tab shift+Tab shift+Tab shift+Tab space
    otazka=$(timeout 60 xdotool search --sync --name "^Dotaz\$" | head -n 1)
    [ -n "$otazka" ] || { echo "the question did not come" >&2; kill $pid; exit 1; }
    sleep 1
    # The question itself (the root window shows the dialogs of this server black).
    if [ -n "$SNIMEK" ]; then xwd -id "$otazka" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SNIMEK"; fi
    xdotool windowfocus --sync "$otazka" key Return
    wait $pid
' "$kvz"
vysledek=$?
[ "$vysledek" -eq 0 ] || { echo "kvz ended with $vysledek" >&2; exit "$vysledek"; }
i=0
while [ ! -s "$domov/nainstalovano" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if ! grep -q "instalace 22.0.10" "$domov/nainstalovano" 2>/dev/null; then
    echo "the signed installer was not started at the end of the program" >&2
    exit 1
fi
