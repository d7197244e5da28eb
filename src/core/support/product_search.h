#pragma once
#include "core/db/reference_lists.h"

// The products whose name contains `searchText`, ignoring letter case, in list order; an
// empty text matches every product.
QList<ComboEntry> MatchProducts(const QList<ComboEntry>& products, const QString& searchText);
