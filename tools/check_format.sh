#!/usr/bin/env bash
# Fails when a source file is not in the tree's formatting style (.clang-format).
# Usage: check_format.sh [checkout]  (default: this checkout)
set -euo pipefail
ROOT="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$ROOT"
find src tests soak fuzz bench tools -name '*.cpp' -o -name '*.h' | sort |
  xargs clang-format --style=file --dry-run -Werror
