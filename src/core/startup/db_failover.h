#pragma once
#include <QString>

// The database server the address checker names now, asked again when the one in use is
// gone; the answer becomes the server of this run. Empty when the checker names none.
QString DBServerNamedNow();
