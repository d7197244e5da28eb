#!/usr/bin/env bash
# Fails when an include runs against the layers: core never includes gui, app or a
# widget header (its Qt include path reaches QtWidgets/ by the folder name), gui
# never includes app, and only the platform layer includes operating-system or curl
# headers or reads /proc, so the rest of the tree (tests, benchmarks and tools too)
# stays portable.
# Usage: check_layers.sh [src folder]  (default: src of this checkout)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SRC="${1:-$ROOT/src}"
TREE="$(dirname "$SRC")"
OUTSIDE=("$SRC" "$TREE/tests" "$TREE/bench" "$TREE/soak" "$TREE/tools" "$TREE/fuzz")
rc=0
report() {  # report "why" lines...
  [ -n "$2" ] || return 0
  echo "$1:" >&2
  echo "$2" >&2
  rc=1
}
report "core includes gui or app" \
  "$(grep -rnE '#include "(gui|app)/' "$SRC/core" || true)"
report "core includes a widget header" \
  "$(grep -rnE '#include <(QtWidgets/|QtCharts/|QWidget>|QDialog>)' "$SRC/core" || true)"
report "gui includes app" \
  "$(grep -rnE '#include "app/' "$SRC/gui" || true)"
report "operating-system or curl header outside core/platform" \
  "$(grep -rnE '#include <(unistd\.h|fcntl\.h|dirent\.h|iconv\.h|pwd\.h|sys/[^>]+|curl/[^>]+)>' "${OUTSIDE[@]}" |
     grep -v "^$SRC/core/platform/" || true)"
report "/proc read outside core/platform" \
  "$(grep -rnF '"/proc/' --include='*.cpp' --include='*.h' "${OUTSIDE[@]}" | grep -v "^$SRC/core/platform/" || true)"
exit $rc
