#!/bin/sh
# Runs a test program in a private D-Bus session with a keyring daemon (Secret Service) of its
# own, in a home folder of its own, so that no real keyring is touched. Fails loudly when the
# tools are missing: scripts/setup installs them.
set -u
for tool in dbus-run-session dbus-send gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing (scripts/setup installs dbus and gnome-keyring)" >&2
    exit 1
  fi
done
home=$(mktemp -d) || exit 1
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
dbus-run-session -- sh -c '
  printf "%s" kvz-test | gnome-keyring-daemon --unlock --components=secrets --daemonize >/dev/null || exit 1
  i=0
  until dbus-send --session --print-reply --dest=org.freedesktop.secrets \
      /org/freedesktop/secrets/aliases/default org.freedesktop.DBus.Properties.Get \
      string:org.freedesktop.Secret.Collection string:Label >/dev/null 2>&1; do
    i=$((i + 1))
    if [ "$i" -gt 100 ]; then echo "the keyring daemon did not start" >&2; exit 1; fi
    sleep 0.1
  done
  KVZ_TEST_SECRET_SERVICE=1 "$@"' sh "$@"
