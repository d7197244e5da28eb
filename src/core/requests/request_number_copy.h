#pragma once
#include <QString>

// A click on a shown request number puts it on the clipboard and says so; an empty label,
// or "0" on a request not saved yet, has nothing to copy.
void CopyRequestNumber(const QString& number);
