/*
 * Turns the summary statements' recordsets into SummarySheet rows. RowsByName opens a new row
 * whenever the name changes, so each reader depends on its statement ordering records by name.
 * RowsByKind serves the developer and monthly sheets, sending each record to the column its kind
 * names. Every number passes through SummaryNumber. The waiting sheet gets its rows from the first
 * recordset, and MergeWaitingCounts then fills the later columns.
 */
#include "core/stats/summary_sheet_rows.h"

#include "core/db/reference_lists.h"

#include <optional>

namespace {

constexpr int kFirstStatusColumn = 2;
constexpr int kStatusCount = 5;  // work_status 0 undecided .. 4 done
constexpr int kRegisteredKind = 2;
constexpr int kOnHold = 2;
constexpr int kImpossible = 3;

// Rows of one name are adjacent; a new name opens the next sheet row. An empty name
// has nobody to show it for and would open a row whose drill-down lists everybody.
class RowsByName {
public:
    explicit RowsByName(SummarySheet& sheet) : sheet_(sheet) {}
    // `name` only decides when a row opens, while `label` is what the row shows. A name seen
    // earlier but not directly before opens a second row.
    SummarySheetRow* rowFor(const QString& name, const QString& label) {
        if (name.isEmpty()) return nullptr;
        if (name != previous_) {
            previous_ = name;
            sheet_.append({label, {}});
        }
        return &sheet_.last();
    }

private:
    SummarySheet& sheet_;
    // Unset before the first call, so the first non-empty name always opens a row.
    std::optional<QString> previous_;
};

struct KindColumns {
    QList<int> kinds;  // kind k adds up in column k
    int onHoldColumn, impossibleColumn;
};

// Records of an unlisted kind are skipped. For example, the developer record (2, name, 2, 4) adds
// 4 to column 2 and to the on-hold column 4.
SummarySheet RowsByKind(const ClientRecordset& rs, const KindColumns& columns) {
    SummarySheet sheet;
    RowsByName rows(sheet);
    for (qsizetype r = 0; r < rs.RecordCount(); ++r) {
        const int kind = rs.Cell(r, 0).toInt();
        if (!columns.kinds.contains(kind)) continue;
        const QString name = rs.Cell(r, 1);
        SummarySheetRow* row = rows.rowFor(name, name);
        if (!row) continue;
        const double value = SummaryNumber(rs.Cell(r, 3));
        // Adds rather than assigns, because kind 2 comes once per status for the same name.
        row->values[kind] += value;
        if (kind != kRegisteredKind) continue;
        const int status = rs.Cell(r, 2).toInt();
        if (status == kOnHold) row->values[columns.onHoldColumn] += value;
        if (status == kImpossible) row->values[columns.impossibleColumn] += value;
    }
    return sheet;
}

}  // namespace

// Surrounding spaces are ignored; empty or non-numeric text gives 0.
double SummaryNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

SummarySheet StatusSheetRows(const ClientRecordset& rs, int sheet) {
    SummarySheet out;
    RowsByName rows(out);
    for (qsizetype r = 0; r < rs.RecordCount(); ++r) {
        const QString group = rs.Cell(r, 0);
        // Rows split on the raw group value, but sheet 2 labels each row with GetPartField(group,
        // 1).
        SummarySheetRow* row = rows.rowFor(group, sheet == 2 ? GetPartField(group, 1) : group);
        if (!row) continue;
        bool known = false;
        const int status = rs.Cell(r, 1).toInt(&known);
        // A status without a column would overwrite the name or the total.
        if (!known || status < 0 || status >= kStatusCount) continue;
        // Assigned rather than added: the statement groups by status and group, so each pair comes
        // once.
        row->values[kFirstStatusColumn + status] = SummaryNumber(rs.Cell(r, 2));
    }
    return out;
}

SummarySheet InHouseTestSheetRows(const ClientRecordset& rs) {
    SummarySheet sheet;
    for (qsizetype r = 0; r < rs.RecordCount(); ++r)
        sheet.append({rs.Cell(r, 0), {{2, SummaryNumber(rs.Cell(r, 1))}, {3, SummaryNumber(rs.Cell(r, 2))}}});
    return sheet;
}

SummarySheet DeveloperSheetRows(const ClientRecordset& rs) { return RowsByKind(rs, {{2, 3, 7, 8, 9, 10}, 4, 5}); }

SummarySheet MonthlySheetRows(const ClientRecordset& rs) { return RowsByKind(rs, {{2, 3, 4}, 5, 6}); }

SummarySheet WaitingSheetRows(const ClientRecordset& registered) {
    SummarySheet sheet;
    for (qsizetype r = 0; r < registered.RecordCount(); ++r)
        sheet.append({registered.Cell(r, 0), {{3, SummaryNumber(registered.Cell(r, 1))}}});
    return sheet;
}

// A linear search per record: the value goes into `column` of the first row with the same name.
void MergeWaitingCounts(SummarySheet& sheet, const ClientRecordset& rs, int column) {
    for (qsizetype r = 0; r < rs.RecordCount(); ++r) {
        const QString name = rs.Cell(r, 0);
        for (SummarySheetRow& row : sheet) {
            if (row.name != name) continue;
            row.values[column] = SummaryNumber(rs.Cell(r, 1));
            break;
        }
    }
}
