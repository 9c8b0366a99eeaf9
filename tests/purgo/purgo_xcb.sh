#!/bin/sh
# Starts the real settings-reset utility under Xvfb on a prepared settings home and a keyring
# that holds our two entries and one of another program, clicks one of its buttons by keys and
# checks what was erased, what was left and that the program ended. Runs inside a keyring
# session of its own (tests/platform/s_klicenkou.sh).
# Usage: purgo_xcb.sh <Purgo> <purgo_klicenka> <xvfb-run> [folder for the screenshot]
set -u
purgo=$1
klicenka=$2
xvfb=$3
snimky=${4:-}
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
export XDG_CONFIG_HOME="$domov/config" SNIMKY="$snimky"
nastaveni="$XDG_CONFIG_HOME/Katimor/Katimor.ini"
[ -z "$snimky" ] || mkdir -p "$snimky" || exit 1

selhal() { echo "$*" >&2; exit 1; }

# The store, a foreign file beside it and one of another program, and the three keyring entries.
priprav() {
    rm -rf "$XDG_CONFIG_HOME"
    mkdir -p "$XDG_CONFIG_HOME/Katimor" "$XDG_CONFIG_HOME/JinyProgram" || exit 1
    printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\n[PRG]\r\nVzhled2=Fusion\r\nFontVelikost=10\r\n[Tiskarny]\r\nTJmenoVyp=PDF\r\n[Tiskarny\\Vysledky]\r\nOrientace=1\r\n[TiskarnyStare]\r\nTJmeno=Laser\r\n[RODODuze\\Okna]\r\nSirka=800\r\n[RODODuze\\SeznamParcel]\r\nParcela1=123/4\r\n' > "$nastaveni"
    printf '[Tiskarny]\r\nX=1\r\n' > "$XDG_CONFIG_HOME/JinyProgram/jiny.ini"
    printf 'poznamka\n' > "$XDG_CONFIG_HOME/Katimor/poznamky.txt"
    "$klicenka" Katimor ProxyHeslo tajne1 && "$klicenka" Katimor HesloDP tajne2 &&
        "$klicenka" JinyProgram ProxyHeslo cizi || selhal "the keyring could not be prepared"
}

# Checksums of every file of the home but the store.
otisk() {
    find "$domov" -type f ! -path "$nastaveni" -exec sha256sum {} + | sort
}

# The sections of the store, one a line.
sekce() {
    sed -n 's/^\[\(.*\)\]\r$/\1/p' "$nastaveni" | tr '\n' ' '
}

# Starts the program inside its own X server and types the keys into its window; for the
# appearance button, $1 is "zprava" and the message box is answered with Return.
spust() {
    QT_QPA_PLATFORM=xcb "$xvfb" -a -s "-screen 0 1280x1024x24" sh -c '
        purgo=$0
        zprava=$1
        shift
        "$purgo" &
        pid=$!
        i=0
        while [ -z "$(xdotool search --onlyvisible --name "^KATIMOR - rušení nastavení v registrech\$" 2>/dev/null)" ] && [ $i -lt 300 ]; do
            sleep 0.1; i=$((i + 1))
        done
        okno=$(xdotool search --onlyvisible --name "^KATIMOR - rušení nastavení v registrech\$" 2>/dev/null | head -n 1)
        [ -n "$okno" ] || { echo "the window did not come up" >&2; kill $pid; exit 1; }
        sleep 0.5
        if [ -n "$SNIMKY" ]; then
            xwd -id "$okno" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SNIMKY/purgo.png"
            xdotool getwindowgeometry "$okno" > "$SNIMKY/purgo.txt"
        fi
        xdotool windowfocus --sync "$okno"
        for klavesa in "$@"; do
            xdotool key "$klavesa"
            sleep 0.2
        done
        if [ "$zprava" = zprava ]; then
            i=0
            while [ -z "$(xdotool search --onlyvisible --name "^Purgo\$" 2>/dev/null)" ] && [ $i -lt 100 ]; do
                sleep 0.1; i=$((i + 1))
            done
            box=$(xdotool search --onlyvisible --name "^Purgo\$" 2>/dev/null | head -n 1)
            [ -n "$box" ] || { echo "the message did not come up" >&2; kill $pid; exit 1; }
            [ -z "$SNIMKY" ] || xwd -id "$box" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$SNIMKY/purgo-zprava.png"
            xdotool windowfocus --sync "$box" key Return
        fi
        # The button ends the program.
        i=0
        while kill -0 $pid 2>/dev/null && [ $i -lt 100 ]; do
            sleep 0.1; i=$((i + 1))
        done
        if kill -0 $pid 2>/dev/null; then echo "the program did not end" >&2; kill $pid; exit 1; fi
        wait $pid
    ' "$purgo" "$@"
}

heslo() { "$klicenka" "$1" "$2"; }

# "Provést" with the box checked (Return: the default button): only the printers go.
priprav
pred=$(otisk)
spust - Return || selhal "Provest (printers only) failed"
[ "$(sekce)" = "Kvz PRG TiskarnyStare RODODuze\\Okna RODODuze\\SeznamParcel " ] ||
    selhal "printers only left: $(sekce)"
[ "$(otisk)" = "$pred" ] || selhal "printers only touched other files"
[ "$(heslo Katimor ProxyHeslo)" = tajne1 ] && [ "$(heslo Katimor HesloDP)" = tajne2 ] ||
    selhal "printers only removed a keyring entry"

# Unchecked (Space on the focused box): every key of our store and our two entries go.
priprav
pred=$(otisk)
spust - space Return || selhal "Provest (everything) failed"
[ -z "$(sekce)" ] || selhal "everything left: $(sekce)"
[ "$(otisk)" = "$pred" ] || selhal "everything touched other files"
[ -z "$(heslo Katimor ProxyHeslo)" ] && [ -z "$(heslo Katimor HesloDP)" ] ||
    selhal "our keyring entries stayed"
[ "$(heslo JinyProgram ProxyHeslo)" = cizi ] || selhal "the foreign keyring entry was removed"

# "Storno" (the third control): nothing changes.
priprav
pred=$(otisk)
obsah=$(cat "$nastaveni")
spust - Tab Tab space || selhal "Storno failed"
[ "$(cat "$nastaveni")" = "$obsah" ] && [ "$(otisk)" = "$pred" ] || selhal "Storno changed something"

# The appearance button (the fourth control): only PRG/Vzhled2 goes, and the message shows.
priprav
pred=$(otisk)
spust zprava Tab Tab Tab space || selhal "the appearance button failed"
! grep -q '^Vzhled2=' "$nastaveni" || selhal "Vzhled2 stayed"
grep -q '^FontVelikost=10' "$nastaveni" || selhal "another value of PRG went"
[ "$(sekce)" = "Kvz PRG Tiskarny Tiskarny\\Vysledky TiskarnyStare RODODuze\\Okna RODODuze\\SeznamParcel " ] ||
    selhal "the appearance button left: $(sekce)"
[ "$(otisk)" = "$pred" ] || selhal "the appearance button touched other files"
[ "$(heslo Katimor ProxyHeslo)" = tajne1 ] || selhal "the appearance button removed a keyring entry"
exit 0
