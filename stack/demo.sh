#!/usr/bin/env bash
# The demo: this computer registered for the demo developer 김철수 (kimcs, password 1234),
# the password remembered, the update server holding a current checker, and the client
# started. Without a display it runs on a virtual one and saves screenshots under out/.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLIENT="$1"
BUILD="$(dirname "$CLIENT")"
# The client keeps the remembered password in the desktop's keyring; without a desktop
# session the demo brings its own.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then exec "$ROOT/stack/keyring.sh" "$0" "$@"; fi
source "$ROOT/stack/stack.sh"
DEMO_USER=kimcs
DEMO_PASSWORD=1234

mac=$("$BUILD/tools/print_mac_address") || { echo "error: this computer has no network adapter with an address" >&2; exit 1; }
mysql_root nv_inhouse -e "DELETE FROM user_mac WHERE mac_addr='$mac';
  INSERT INTO user_mac (user_id, mac_addr, block) VALUES ('$DEMO_USER', '$mac', 0);"
echo "registered this computer ($mac) for $DEMO_USER"

# The update server: stand-ins for the checker and the file changer, which find nothing
# newer; their version (1) is above that of a local file without one, so each start
# fetches them.
update="$STACK_ROOT/http/download/자동업데이트_v1"
mkdir -p "$update"
printf '#!/bin/sh\nexit 0\n' >"$update/AutoVersionCheckerV1.exe"
printf '#!/bin/sh\nexit 0\n' >"$update/filechanger.exe"
printf '1' >"$update/AutoVersionCheckerV1_lastver.txt"   # newer than a file without a version

settings="${XDG_CONFIG_HOME:-$HOME/.config}/reqora"
# remember PASSWORD: "저장" ticked with PASSWORD ("" = none) where an older version kept it;
# the client moves it into the keyring at its start and clears it from the file.
remember() {
  mkdir -p "$settings"
  printf '[Config]\r\nissave_passwd=1\r\npasswd=%s\r\n' "$1" >"$settings/노르바 업무관리.ini"
}

if [ -n "${DISPLAY:-}" ]; then
  remember "$DEMO_PASSWORD"
  echo "starting the client; it logs in as $DEMO_USER by itself"
  exec "$CLIENT"
fi

# No display: a virtual one, the login typed in, screenshots of what the user sees.
out="$ROOT/out"
mkdir -p "$out"
export DISPLAY=:87
Xvfb "$DISPLAY" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
client=""
cleanup() { [ -n "$client" ] && kill "$client" 2>/dev/null; kill "$xvfb" 2>/dev/null; true; }
trap cleanup EXIT
sleep 1
remember ""
"$CLIENT" >"$out/client.log" 2>&1 &
client=$!
window_up() { xdotool search --name "$1" >/dev/null 2>&1; }
for _ in $(seq 50); do window_up "로그인" && break; sleep 0.2; done
sleep 0.5
import -window root "$out/login.png"
xdotool type --delay 50 "$DEMO_PASSWORD"
xdotool key Return
for _ in $(seq 50); do window_up "김철수" && break; sleep 0.2; done
sleep 1.5
import -window root "$out/main_window_question.png"
xdotool key Escape   # "지금 해당 자료를 확인하겠습니까?" - not now
sleep 1
import -window root "$out/main_window.png"
echo "screenshots: $out/login.png, $out/main_window_question.png, $out/main_window.png"
