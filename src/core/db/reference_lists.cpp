/*
 * Loads the part list and the issue-code table into process-wide three-row tables, then answers
 * lookups and drop-down lists from them. loadTable runs a statement through the session, fills a
 * fresh table column by column and then puts it in place of the old one. The field getters scan
 * the tables linearly, ReferenceNames hashes a snapshot of them, and the combo builders turn them
 * into entries. LoadPartList and LoadIssueCodes must run before the getters, ReferenceNames or the
 * part and issue-code combos have anything to return. UserComboEntries instead reads the database
 * on every call.
 */
#include "core/db/reference_lists.h"

#include "core/db/session.h"

TextTable gPartList;
TextTable gIssueCodes;

namespace {

// Reads a three-column statement into a table; an empty answer leaves the table as it was.
bool loadTable(const QString& sql, TextTable& table, const QString& emptyThird) {
    std::unique_ptr<ClientRecordset> rs;
    // A count below one covers both a failed statement and a statement with zero rows. Either way
    // the old table stays as it was and the function returns false.
    if (SqlOpen(rs, sql) < 1 || !rs) {
        CloseRecordset(rs);
        return false;
    }
    // Rows go into a separate table, so a successful load replaces the old contents whole instead
    // of adding to them.
    TextTable loaded;
    for (; !rs->Eof(); rs->MoveNext()) {
        loaded[0] << rs->Value(0);
        loaded[1] << rs->Value(1);
        const QString third = rs->Value(2);
        // A blank third column takes emptyThird: parts get "미정" for no person in charge, while
        // issue codes pass an empty string, so their blanks stay blank.
        loaded[2] << (third.isEmpty() ? emptyThird : third);
    }
    CloseRecordset(rs);
    table = loaded;
    return !table[0].isEmpty();
}

}  // namespace

bool LoadPartList() {
    return loadTable(QStringLiteral("SELECT p.code, p.name AS pname, u.name as uname") +
                         QStringLiteral(" FROM part as p LEFT JOIN user as u ON p.chargeid = u.id") +
                         QStringLiteral(" WHERE p.hidden=0") + QStringLiteral(" and p.issue_open=1") +
                         QStringLiteral(" order by p.sortord, p.name"),
                     gPartList, QStringLiteral("미정"));
}

bool LoadIssueCodes() {
    return loadTable(QStringLiteral("SELECT div_cde, cde, cde_nm") + QStringLiteral(" FROM issue_codes") +
                         QStringLiteral(" order by div_cde, cde"),
                     gIssueCodes, QString());
}

QString GetPartField(const QString& code, int row) {
    if (row < 0 || row > 2) return QString();
    // With duplicate codes, the first column wins. For example, GetPartField("P1", 2) gives the
    // person in charge from the first column whose code is "P1".
    const qsizetype column = gPartList[0].indexOf(code);
    return column < 0 ? QString() : gPartList[row][column];
}

QString GetIssueCodeField(const QString& div, const QString& cde, int row) {
    if (row < 0 || row > 2) return QString();
    // Both keys must match in the same column. A code that exists under another div_cde is not
    // found.
    for (qsizetype c = 0; c < gIssueCodes[0].size(); ++c)
        if (gIssueCodes[0][c] == div && gIssueCodes[1][c] == cde) return gIssueCodes[row][c];
    return QString();
}

ReferenceNames::ReferenceNames() {
    // The first column of a key answers, as in the walks of the tables.
    for (qsizetype c = 0; c < gIssueCodes[0].size(); ++c) {
        // operator[] creates an empty inner hash the first time a div_cde is seen.
        QHash<QString, QString>& family = codeNames_[gIssueCodes[0][c]];
        if (!family.contains(gIssueCodes[1][c])) family.insert(gIssueCodes[1][c], gIssueCodes[2][c]);
    }
    for (qsizetype c = 0; c < gPartList[0].size(); ++c)
        if (!partNames_.contains(gPartList[0][c])) partNames_.insert(gPartList[0][c], gPartList[1][c]);
}

QString ReferenceNames::IssueCodeName(const QString& div, const QString& cde) const {
    const auto family = codeNames_.constFind(div);
    // An unknown div gives an empty string, and an unknown cde inside a known div also gives an
    // empty string (QHash::value's default).
    return family == codeNames_.constEnd() ? QString() : family->value(cde);
}

QString ReferenceNames::PartName(const QString& code) const { return partNames_.value(code); }

QList<ComboEntry> PartComboEntries(bool withAll) {
    QList<ComboEntry> entries;
    if (withAll) entries.append({kAllEntry, 0});
    // The part code becomes the item datum through toInt. A non-numeric code gives 0, the same
    // datum as the "(전체)" entry.
    for (qsizetype c = 0; c < gPartList[0].size(); ++c) entries.append({gPartList[1][c], gPartList[0][c].toInt()});
    return entries;
}

QList<ComboEntry> IssueCodeComboEntries(const QString& div, bool withAll) {
    QList<ComboEntry> entries;
    if (withAll) entries.append({kAllEntry, 0});
    for (qsizetype c = 0; c < gIssueCodes[0].size(); ++c)
        if (gIssueCodes[0][c] == div) entries.append({gIssueCodes[2][c], gIssueCodes[1][c].toInt()});
    return entries;
}

QString UserComboQuery(qint16 dept, bool includeHidden) {
    QString sql = QStringLiteral("select name, deptcode from user") + QStringLiteral(" where level<>99") +
                  QStringLiteral(" and id<>'norva'");
    if (!includeHidden) sql += QStringLiteral(" and hidden=0");
    // A negative dept leaves out the department filter. Ordering by deptcode first keeps each
    // department together, which the separators in UserComboEntries depend on.
    if (dept >= 0) sql += QStringLiteral(" and deptcode=") + QString::number(dept);
    return sql + QStringLiteral(" order by deptcode, level, joindate, name");
}

QList<ComboEntry> UserComboEntries(qint16 dept, bool withAll, bool includeHidden) {
    QList<ComboEntry> entries;
    if (withAll) entries.append({kAllEntry, 0});
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, UserComboQuery(dept, includeHidden)) > 0 && rs) {
        QString previousDept;
        for (bool first = true; !rs->Eof(); rs->MoveNext(), first = false) {
            const QString deptcode = rs->Value(1);
            // A separator goes in wherever deptcode changes, never before the first row. For
            // example, departments 1, 1, 2 give A, B, "--------", C. Every user entry carries
            // datum 0.
            if (!first && deptcode != previousDept) entries.append({kUserSeparator, 0});
            previousDept = deptcode;
            entries.append({rs->Value(0), 0});
        }
    }
    // This also runs on the failure path, where rs may be null.
    CloseRecordset(rs);
    return entries;
}
