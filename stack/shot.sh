#!/usr/bin/env bash
# ./dev shot: pictures of the main window, the editor, the per-developer statistics and the
# monthly statistics as a chart, as a developer sees them, rendered offscreen with the demo
# data (reloaded; REQORA_TEST_DB picks another schema). The argument is the built program;
# the picture tool is built beside it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "$(dirname "${1:?usage: stack/shot.sh BUILD/reqora}")" && pwd)"
source "$ROOT/stack/stack.sh"
stack_is_up || stack_up
mkdir -p "$ROOT/out"
OUT="$ROOT/out"
QT_QPA_PLATFORM=offscreen "$BUILD/tools/shot_main_window" "$OUT/main_window.png" "$OUT/editor.png" \
  "$OUT/statistics.png" "$OUT/statistics_chart.png"
echo "pictures: $OUT/main_window.png, $OUT/editor.png, $OUT/statistics.png, $OUT/statistics_chart.png"
