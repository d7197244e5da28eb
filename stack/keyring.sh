#!/usr/bin/env bash
# keyring.sh COMMAND...: runs COMMAND on a private session bus whose Secret Service is a
# gnome-keyring-daemon with a fresh, unlocked keyring under .stack/keyring, as a desktop
# session would offer. Tests and the headless demo need no desktop this way. The bus
# and the daemon end with COMMAND (the daemon leaves when its bus goes).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ -z "${REQORA_KEYRING_BUS:-}" ]; then
  exec env REQORA_KEYRING_BUS=1 dbus-run-session -- "${BASH_SOURCE[0]}" "$@"
fi
unset REQORA_KEYRING_BUS
data="${STACK_ROOT:-$ROOT/.stack}/keyring"
rm -rf "$data"
mkdir -p "$data/share" "$data/run"
chmod 700 "$data/run"
# --unlock creates the login keyring with the password read from standard input.
printf 'reqora-test' | XDG_DATA_HOME="$data/share" XDG_RUNTIME_DIR="$data/run" \
  gnome-keyring-daemon --unlock --components=secrets >/dev/null
secrets_up() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 50); do secrets_up && break; sleep 0.1; done
secrets_up || { echo "error: the test keyring (gnome-keyring-daemon) did not start" >&2; exit 1; }
exec "$@"
