// The list statement from any typed number boxes, search text and customer: the number
// boxes give numbers the statement can hold, and no typed text changes the statement's
// shape outside its quoted literals.
#include "core/requests/issue_list_query.h"
#include "core/requests/issue_number_range.h"
#include "soak/statement_shape.h"

#include <cstdint>
#include <cstdlib>

// The first byte carries the filter switches; the rest, split at newlines, fills the from box, the
// to box, the search text and the customer, and a missing piece becomes an empty string through
// value().
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const quint8 flags = data[0];
    const QStringList boxes =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split(QLatin1Char('\n'));
    const QString from = boxes.value(0), to = boxes.value(1), text = boxes.value(2), customer = boxes.value(3);

    const IssueNumberBoxes numbers = ReadIssueNumberBoxes(from, to);
    if (numbers.idxFrom < 0 || numbers.idxTo < 0) std::abort();
    if (numbers.fromText != NormaliseIssueNumberText(numbers.fromText)) std::abort();

    IssueFilter filter;
    // Bits 0 to 2 pick the date mode (flags % 5 gives 0 to 4), bit 3 the text target, bit 4 the
    // sort order and bit 5 whether the number range is used.
    filter.dateMode = flags % 5;
    filter.dateFrom = QDate(2026, 1, 1);
    filter.dateTo = QDate(2026, 12, 31);
    filter.textTarget = (flags >> 3) & 1;
    filter.sortOrder = (flags >> 4) & 1;
    filter.text = text;
    filter.customer = customer;
    // The plain filter keeps every switch but passes its texts through PlainSearchText, and the
    // customer keeps only whether its box was empty.
    IssueFilter plain = filter;
    plain.text = PlainSearchText(text);
    plain.customer = PlainSearchText(customer.isEmpty() ? QString() : QStringLiteral("x"));

    const bool byNumber = (flags >> 5) & 1;
    const QString sql = BuildIssueListQuery(filter, byNumber ? numbers.idxFrom : 0, byNumber ? numbers.idxTo : 0);
    const QString shape = StatementShape(sql);
    if (shape.contains(QStringLiteral("<unterminated>"))) std::abort();
    // Typed and plain statements must have the same shape, so typed text that reaches outside a
    // quoted literal shows as a difference.
    if (shape !=
        StatementShape(BuildIssueListQuery(plain, byNumber ? numbers.idxFrom : 0, byNumber ? numbers.idxTo : 0)))
        std::abort();
    return 0;
}
