#!/usr/bin/env bash
# ./dev shot: a picture of the main window as a developer sees it, and one of its monthly
# statistics as a chart, rendered offscreen with the demo data (reloaded; REQORA_TEST_DB
# picks another schema). The argument is the built program; the picture tool is built
# beside it.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="$(cd "$(dirname "${1:?usage: stack/shot.sh BUILD/reqora}")" && pwd)"
source "$ROOT/stack/stack.sh"
stack_is_up || stack_up
mkdir -p "$ROOT/out"
PNG="$ROOT/out/main_window.png"
QT_QPA_PLATFORM=offscreen "$BUILD/tools/shot_main_window" "$PNG"
echo "main window picture: $PNG"
CHART="$ROOT/out/statistics_chart.png"
QT_QPA_PLATFORM=offscreen "$BUILD/tools/shot_main_window" "$CHART" 2
echo "monthly statistics chart: $CHART"
