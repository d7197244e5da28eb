#pragma once
#include <QDate>
#include <QString>

// One code list of the filter bar with its "≠" box; `code` is the chosen entry's item datum.
struct CodeCondition {
    bool active = false;
    int code = 0;
    bool notEqual = false;
};

// The filter bar of the main window as plain values, one field per control.
struct IssueFilter {
    int dateMode = 0;  // cmbTerm index 0..4
    QDate dateFrom, dateTo;
    int product = -1;                      // part.code, -1 = "(전체)"
    QString requester, developer, helper;  // empty = "(전체)"
    int department = -1;                   // user.deptcode, -1 = "[부서]"
    CodeCondition workynCond, workStatusCond, rgstStatusCond, reqTypeCond, agreeCond;
    bool notProceedingOnly = false, attachmentsOnly = false, excludeInHouseTest = false;
    int textTarget = 0;  // 0 rgst_conts, 1 work_conts
    QString text, customer;
    int testScoreCond = 0, workScoreCond = 0;  // cmbPointCond index 0..3
    int priority = 0;                          // cmbPriority index 0..3
    int sortOrder = 0;                         // cmbSort index
};

// The SELECT of the request list. idxFrom >= 1 selects by request number (one row when
// idxTo is 0, else the range idxFrom..idxTo) and ignores the filter; otherwise the filter
// decides. Typed and picked texts are escaped, so no input can alter the statement.
QString BuildIssueListQuery(const IssueFilter& filter, qint32 idxFrom, qint32 idxTo);
