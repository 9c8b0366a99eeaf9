#!/bin/sh
# Starts the real program under Xvfb (no window manager) in a fresh settings home: with a small
# window titled in lower case "zarnw test" beside it, the tools menu's "ZARNw..." gives that
# window the focus; without such a window the command leaves the focus where it was and the
# program runs on. With a stand-in window manager the command asks the manager to activate the
# window. Each run ends with the program closing itself cleanly.
# Usage: zarn_kvz.sh <kvz> <xvfb-run> <stand-in window manager>
set -u
kvz=$1
xvfb=$2
spravce=$3
domov=$(mktemp -d) || exit 1
trap 'rm -rf "$domov"' EXIT INT TERM
mkdir -p "$domov/config/Katimor" "$domov/run"
chmod 700 "$domov/run"
export HOME="$domov" XDG_CONFIG_HOME="$domov/config" XDG_RUNTIME_DIR="$domov/run"
# No what's-new page, guide or tool windows at the start: the main window keeps the focus.
printf '[Kvz]\r\nPoslPustVerze=22.0.06\r\nInfoOkno=0\r\nOdchylky=0\r\n[Pruvodce]\r\nPriStartu=0\r\n' \
    > "$domov/config/Katimor/Katimor.ini"

# One run inside its own X server: $1 is "ano" when the window to switch to is there, "spravce"
# when a window manager runs beside it too, "ne" without it.
spust() {
    QT_QPA_PLATFORM=xcb KVZ_AUTOCLOSE_MS=12000 "$xvfb" -a -s "-screen 0 1280x1024x24" sh -c '
        kvz=$0
        s_oknem=$1
        spravce=$2
        zaznam=$3
        cekej() {
            i=0
            while [ -z "$(xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && [ $i -lt 300 ]; do
                sleep 0.1; i=$((i + 1))
            done
            xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1
        }
        hodiny=
        cil=
        spravce_pid=
        if [ "$s_oknem" != ne ]; then
            xclock -title "zarnw test" -geometry 120x120+1100+850 &
            hodiny=$!
            cil=$(cekej "^zarnw test\$")
            [ -n "$cil" ] || { echo "the test window did not come up" >&2; kill $hodiny; exit 1; }
        fi
        if [ "$s_oknem" = spravce ]; then
            "$spravce" "$cil" > "$zaznam" &
            spravce_pid=$!
            i=0
            while ! grep -q pripraven "$zaznam" && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
        fi
        "$kvz" &
        pid=$!
        konec() {
            for p in $hodiny $spravce_pid; do kill $p 2>/dev/null; done
            kill $pid 2>/dev/null
            exit 1
        }
        hlavni=$(cekej "^Katimor ")
        [ -n "$hlavni" ] || { echo "the main window did not come up" >&2; konec; }
        sleep 1
        xdotool windowfocus --sync "$hlavni"
        pred=$(xdotool getwindowfocus)
        # The tools menu by its mnemonic, then "&ZARNw...".
        xdotool key alt+j
        sleep 0.7
        xdotool key z
        sleep 1
        po=$(xdotool getwindowfocus)
        kill -0 $pid 2>/dev/null || { echo "the program ended at the command" >&2; konec; }
        if [ "$s_oknem" != ne ]; then
            [ "$po" = "$cil" ] || { echo "the focus is on $po ($(xdotool getwindowname "$po" 2>/dev/null)), not on the test window $cil" >&2; konec; }
            [ "$(xdotool getwindowname "$po")" = "zarnw test" ] || { echo "the focused window is not the test window" >&2; konec; }
            if [ "$s_oknem" = spravce ]; then
                grep -qx "aktivuji $cil" "$zaznam" || { echo "the window manager was not asked to activate the window" >&2; konec; }
                kill $spravce_pid
            fi
            kill $hodiny
        else
            [ "$po" = "$pred" ] || { echo "the focus moved from $pred to $po without a window to switch to" >&2; konec; }
        fi
        wait $pid
    ' "$kvz" "$1" "$spravce" "$domov/spravce.txt"
}

spust ano || exit 1
spust ne || exit 1
spust spravce || exit 1
exit 0
