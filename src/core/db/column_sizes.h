#pragma once
#include "core/db/typed_text_fit.h"

// The sizes of the text columns that typed text is written to (issues, diary), read from
// the schema once per session. Empty while they could not be read; the next call tries again.
const ColumnSizes& SessionColumnSizes();
