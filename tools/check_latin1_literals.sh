#!/usr/bin/env bash
# Fails when a Latin-1 view is built from a literal holding non-ASCII text: the bytes of a
# UTF-8 literal read as Latin-1 are not the text, so such a comparison never matches.
# Usage: check_latin1_literals.sh [folder...]  (default: src tests of this checkout)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
(($#)) || set -- "$ROOT/src" "$ROOT/tests"
# A QLatin1String/QLatin1Char/QLatin1StringView/fromLatin1 call whose first literal holds
# a byte above 0x7F, or such a literal with the _L1 suffix.
pattern='(QLatin1(String|Char|StringView)|fromLatin1)\s*[({]\s*(u8)?("([^"\\]|\\.)*|'"'"'([^'"'"'\\]|\\.)*)[^\x00-\x7F]|"([^"\\]|\\.)*[^\x00-\x7F]([^"\\]|\\.)*"_L1\b'
if found=$(grep -rnP --include='*.cpp' --include='*.h' "$pattern" "$@"); then
  echo "Non-ASCII text in a Latin-1 literal; use QStringLiteral or QString::fromUtf8:" >&2
  echo "$found" >&2
  exit 1
fi
