#!/usr/bin/env bash
# ./dev shot: pictures of the main window, the editor and the per-developer statistics as a
# developer sees them, rendered offscreen with the demo data (reloaded; REQORA_TEST_DB picks
# another schema). The argument is the built program; the picture tool is built beside it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "$(dirname "${1:?usage: stack/shot.sh BUILD/reqora}")" && pwd)"
source "$ROOT/stack/stack.sh"
stack_is_up || stack_up
mkdir -p "$ROOT/out"
QT_QPA_PLATFORM=offscreen "$BUILD/tools/shot_main_window" "$ROOT/out/main_window.png" "$ROOT/out/editor.png" \
  "$ROOT/out/statistics.png"
echo "pictures: $ROOT/out/main_window.png, $ROOT/out/editor.png, $ROOT/out/statistics.png"
