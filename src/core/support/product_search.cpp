/*
 * Keeps, in their original order, the combo entries whose text contains the search text in any
 * letter case.
 */
#include "core/support/product_search.h"

QList<ComboEntry> MatchProducts(const QList<ComboEntry>& products, const QString& searchText) {
    QList<ComboEntry> matches;
    for (const ComboEntry& product : products)
        if (searchText.isEmpty() || product.text.contains(searchText, Qt::CaseInsensitive)) matches.append(product);
    return matches;
}
