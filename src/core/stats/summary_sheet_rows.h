#pragma once
#include "core/db/client_recordset.h"

#include <QList>
#include <QMap>
#include <QString>

// Result rows of the summary statements turned into sheet rows: column 1 holds the name
// (developer, requester, product, month), the other columns numbers; a column without a
// value stays an empty cell. Formula columns and the totals row are the sheet's own.
struct SummarySheetRow {
    QString name;
    QMap<int, double> values;  // sheet column -> value
    bool operator==(const SummarySheetRow&) const = default;
};
using SummarySheet = QList<SummarySheetRow>;

// A count or sum as the statements return it; empty (a NULL sum) counts as 0.
double SummaryNumber(const QString& text);

// Rows (group, work_status, count) of a status sheet: one row per group, the count of
// status s in column s + 2. Products are shown by name (empty when not in the product
// list). Rows without a group value (requests nobody is assigned to) have no sheet row.
SummarySheet StatusSheetRows(const ClientRecordset& rs, int sheet);

// Rows (name, count, score sum): one sheet row each, in columns 1, 2 and 3.
SummarySheet InHouseTestSheetRows(const ClientRecordset& rs);

// Rows (kind, name, work_status, value) ordered by name: each name one sheet row whose
// column `kind` adds up the values; registered requests on hold and impossible are also
// copied to the sheet's own two columns. Rows without a name have no sheet row.
SummarySheet DeveloperSheetRows(const ClientRecordset& rs);
SummarySheet MonthlySheetRows(const ClientRecordset& rs);

// The waiting sheet: rows (developer, count) of the first statement make the sheet rows,
// count in column 3; the later statements only fill `column` of developers already there.
SummarySheet WaitingSheetRows(const ClientRecordset& registered);
void MergeWaitingCounts(SummarySheet& sheet, const ClientRecordset& rs, int column);
