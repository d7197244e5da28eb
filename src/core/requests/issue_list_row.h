#pragma once
#include "core/db/client_recordset.h"
#include "core/db/reference_lists.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// One request as the list shows it: 34 cells with their texts, colours and tags, built
// from one row of the list statement. Pure, so the colour rules are tested without a
// window.
constexpr int kListColumnCount = 34;

namespace ListColumn {
enum : int {
    Idx = 1,
    RgstDttm,
    Attach,
    Priority,
    ReqType,
    Requester,
    Product,
    Customer,
    RgstConts,
    LeaderMemo,
    Agree,
    Worker,
    Workyn,
    WorkConts,
    WorkStatus,
    PlanDate,
    EndDate,
    RgstStatus,
    LastEdit,
    ReplyDttm,
    TestVerType,
    TestVerDttm,
    PriorityReason,
    RatePt,
    RatePtMemo,
    Helper,
    WorkRatePt,
    WorkRatePtMemo,
    BugConts,
    BizSeq,
    File1,
    File2,
    File3,
    DeptCode
};
}

namespace ListColour {
inline const QColor Blue{0, 0, 255};
inline const QColor SkyBlue{30, 144, 255};
inline const QColor Red{255, 0, 0};
inline const QColor Silver{192, 192, 192};
inline const QColor Yellow{255, 255, 0};
inline const QColor Black{0, 0, 0};
}  // namespace ListColour

struct ListCell {
    QString text;
    std::optional<QColor> fore;  // nothing: leave the cell's colour as it is
    std::optional<QColor> back;
    QString tag;
};
using ListRow = std::array<ListCell, kListColumnCount + 1>;  // index 0 unused

struct ListRowContext {
    QDate today;
    QString userName;
    bool requesterAll = true, developerAll = true, helperAll = true;  // those filters at "(전체)"
    bool singleRow = false;  // re-reading one row: some colours are written even when black
    ReferenceNames names{};  // the code and product names as they stand when the context is made
};

// Field positions of the list statement, looked up once per result set.
struct ListFieldIndex {
    explicit ListFieldIndex(const ClientRecordset& rs);
    int idx, rgst_dttm, rgster, appcode, req_type, rgst_conts, custname, rgst_status, priority, priority_reason, worker,
        workyn, work_conts, work_status, agree_st, plandate, enddate, reply_dttm, bizseq, last_edit_dttm, rate_pt,
        rate_pt_memo, helper, work_rate_pt, work_rate_pt_memo, bug_conts, filename1, filename2, filename3, deptcode,
        testver_type, testver_dttm, leadermemo;
};

QStringList IssueListHeaders();  // captions of columns 1..34
ListRow BuildIssueListRow(const ClientRecordset& rs, qsizetype row, const ListFieldIndex& f, const ListRowContext& ctx);
