/*
 * Checks the SELECT that the request list sends: a fixed column list and join, then a WHERE tail
 * built from an IssueFilter and an optional pair of request numbers. statement compares whole
 * strings with hand-written tails, mostly one filter field per row, plus one row with every field
 * set to pin their order. typedTextKeepsItsMeaning instead reads the statement with Lex the way
 * MySQL reads string literals. It checks that text full of quotes and backslashes changes nothing
 * outside the literals and comes back whole inside them.
 */
#include "core/requests/issue_list_query.h"

#include <QTest>

namespace {

// Every statement starts with exactly this text; the join to user supplies u.deptcode, which the
// department filter reads.
const QString kHead = QStringLiteral(
    "SELECT idx, rgst_dttm, rgster, appcode, req_type, rgst_conts, custname, rgst_status, priority, priority_reason"
    ", worker, workyn, work_conts, work_status, agree_st, plandate, enddate, reply_dttm, bizseq, last_edit_dttm"
    ", rate_pt, rate_pt_memo, helper, work_rate_pt, work_rate_pt_memo, bug_type, bug_conts, work_level"
    ", filename1, filename2, filename3, u.deptcode, a.testver_type, a.testver_dttm, a.leadermemo"
    " FROM issues a INNER JOIN user u ON a.rgster = u.name");

// Builds a switched-on code condition; notEqual asks for <> instead of =, with rgst_status 3 as
// the exception that becomes < 3 in the status rows below.
CodeCondition Code(int code, bool notEqual = false) { return {true, code, notEqual}; }

// A filter that restricts by everything, to show that number selection ignores it.
IssueFilter EverythingSet() {
    IssueFilter f;
    f.dateMode = 1;
    f.dateFrom = QDate(2024, 1, 1);
    f.dateTo = QDate(2024, 1, 31);
    f.product = 7;
    f.requester = QStringLiteral("kim");
    f.rgstStatusCond = Code(2);
    f.text = QStringLiteral("x");
    f.priority = 1;
    return f;
}

// Splits a statement into its skeleton (every string literal replaced by ?) and the
// values of its literals as MySQL reads them ('' and backslash escapes undone).
struct Lexed {
    QString skeleton;
    QStringList literals;
};
// Text outside quotes is copied to the skeleton and each literal becomes a single ?, so two
// statements with the same skeleton differ only inside literals. Inside a literal a backslash
// takes the next character as is, a doubled quote gives one quote and a lone quote ends it; for
// example 'it''s' gives skeleton ? and literal it's. A literal left open runs to the end of the
// text and is still counted.
Lexed Lex(const QString& sql) {
    Lexed out;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] != u'\'') {
            out.skeleton += sql[i];
            continue;
        }
        QString value;
        for (++i; i < sql.size(); ++i) {
            // A backslash that is the last character of the text is kept as a plain character
            // rather than reading past the end.
            if (sql[i] == u'\\' && i + 1 < sql.size()) {
                // MySQL keeps the backslash of \% and \_ so that LIKE still sees the escape.
                if (sql[i + 1] == u'%' || sql[i + 1] == u'_') value += u'\\';
                value += sql[++i];
            } else if (sql[i] == u'\'' && i + 1 < sql.size() && sql[i + 1] == u'\'') {
                value += sql[++i];
            } else if (sql[i] == u'\'') {
                break;
            } else {
                value += sql[i];
            }
        }
        out.skeleton += u'?';
        out.literals << value;
    }
    return out;
}

// The text a LIKE pattern matches literally, with * standing for each unescaped wildcard.
QString LikeMeaning(const QString& pattern) {
    // Undoes LIKE's own escaping after Lex has undone the literal's: an escaped character counts
    // as itself and each bare % or _ becomes *, so the pattern %a\_b% reads as *a_b*.
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'\\' && i + 1 < pattern.size())
            out += pattern[++i];
        else if (pattern[i] == u'%' || pattern[i] == u'_')
            out += u'*';
        else
            out += pattern[i];
    }
    return out;
}

}  // namespace

class TestIssueListQuery : public QObject {
    Q_OBJECT
private slots:
    void statement_data();
    void statement();
    void typedTextKeepsItsMeaning_data();
    void typedTextKeepsItsMeaning();
};

void TestIssueListQuery::statement_data() {
    QTest::addColumn<IssueFilter>("filter");
    QTest::addColumn<int>("idxFrom");
    QTest::addColumn<int>("idxTo");
    QTest::addColumn<QString>("tail");  // what follows the column list and source

    // With both numbers 0 and an empty filter only the non-null registration time remains, and the
    // default sort adds descending order by idx.
    QTest::newRow("all entries 0") << IssueFilter{} << 0 << 0
                                   << QStringLiteral(" where rgst_dttm is not null order by idx desc");
    IssueFilter ascending;
    // sortOrder 1 drops the order by clause altogether rather than asking for ascending order.
    ascending.sortOrder = 1;
    QTest::newRow("registration order has no ordering")
        << ascending << 0 << 0 << QStringLiteral(" where rgst_dttm is not null");

    // A non-zero first number replaces every filter condition; a second number of 0 asks for that
    // one idx and a non-zero one gives BETWEEN with both numbers in the order typed, even when the
    // first is larger.
    QTest::newRow("one number ignores filters")
        << EverythingSet() << 1234 << 0 << QStringLiteral(" where idx = 1234 order by idx desc");
    QTest::newRow("range ignores filters")
        << EverythingSet() << 10 << 20 << QStringLiteral(" where idx BETWEEN 10 AND 20 order by idx desc");
    QTest::newRow("reversed range kept as typed")
        << IssueFilter{} << 10 << 5 << QStringLiteral(" where idx BETWEEN 10 AND 5 order by idx desc");
    QTest::newRow("range in registration order") << ascending << 1 << 9 << QStringLiteral(" where idx BETWEEN 1 AND 9");
    // A first number of 0 ignores the second, so the filters decide.
    QTest::newRow("no first number: filters decide")
        << IssueFilter{} << 0 << 5 << QStringLiteral(" where rgst_dttm is not null order by idx desc");

    const QDate from(2024, 3, 4), to(2024, 3, 10);
    // Date modes 0 to 4 map to these clauses: mode 0 ignores the dates, modes 1 and 4 cover whole
    // days on datetime columns from 00:00:00 to 23:59:59, and modes 2 and 3 compare plain dates on
    // enddate and plandate.
    const QStringList dateClauses = {
        QStringLiteral(" rgst_dttm is not null"),
        QStringLiteral(" rgst_dttm between '2024-03-04 00:00:00' and '2024-03-10 23:59:59'"),
        QStringLiteral(" enddate between '2024-03-04' and '2024-03-10'"),
        QStringLiteral(" plandate between '2024-03-04' and '2024-03-10'"),
        QStringLiteral(" last_edit_dttm between '2024-03-04 00:00:00' and '2024-03-10 23:59:59'"),
    };
    for (int mode = 0; mode < dateClauses.size(); ++mode) {
        IssueFilter f;
        f.dateMode = mode;
        f.dateFrom = from;
        f.dateTo = to;
        f.sortOrder = 1;
        QTest::addRow("date mode %d", mode) << f << 0 << 0 << QStringLiteral(" where") + dateClauses[mode];
    }

    // The not-equal form of code 3 becomes rgst_status < 3, while codes 2 and 4 keep <>; the equal
    // form is = for every code.
    const struct {
        int code;
        bool notEqual;
        const char* clause;
    } statuses[] = {{3, true, " and rgst_status < 3"},
                    {2, true, " and rgst_status<>2"},
                    {4, true, " and rgst_status<>4"},
                    {2, false, " and rgst_status=2"},
                    {3, false, " and rgst_status=3"}};
    for (const auto& s : statuses) {
        IssueFilter f;
        f.sortOrder = 1;
        f.rgstStatusCond = Code(s.code, s.notEqual);
        QTest::addRow("rgst_status%s%d", s.notEqual ? "<>" : "=", s.code)
            << f << 0 << 0 << QStringLiteral(" where rgst_dttm is not null") + QString::fromLatin1(s.clause);
    }

    // workyn, agree and work status conditions are written in that order, whatever order they are
    // set in.
    IssueFilter notProceeding;
    notProceeding.sortOrder = 1;
    notProceeding.agreeCond = Code(1);
    notProceeding.workStatusCond = Code(4, true);
    notProceeding.workynCond = Code(0);
    QTest::newRow("agree and progress")
        << notProceeding << 0 << 0
        << QStringLiteral(" where rgst_dttm is not null and workyn=0 and agree_st=1 and work_status<>4");
    // The not-proceeding switch replaces the agree and work-status conditions with one combined
    // clause but keeps the workyn condition before it.
    notProceeding.notProceedingOnly = true;
    QTest::newRow("not proceeding replaces agree and progress")
        << notProceeding << 0 << 0
        << QStringLiteral(
               " where rgst_dttm is not null and workyn=0"
               " AND ((agree_st in (2 , 3)) OR (agree_st = 1 AND work_status IN (2 , 3)))");

    // The text splits only on && with a space on each side, and the pieces are not trimmed, so a
    // leading space stays in the pattern and a trailing separator leaves an empty %% term. A typed
    // % is not escaped and still acts as a wildcard. One typed backslash is written as four,
    // because the string literal and then LIKE each undo one level, and a quote is doubled.
    const struct {
        int target;
        const char* text;
        const char* clause;
    } searches[] = {
        {0, "명세서 && 금액", " and rgst_conts like '%명세서%' and rgst_conts like '%금액%'"},
        {0, "명세서&&금액", " and rgst_conts like '%명세서&&금액%'"},
        {1, " 소수점  && 금액", " and work_conts like '% 소수점 %' and work_conts like '%금액%'"},
        {0, "a && ", " and rgst_conts like '%a%' and rgst_conts like '%%'"},
        {0, "100%", " and rgst_conts like '%100%%'"},
        {0, "C:\\temp", " and rgst_conts like '%C:\\\\\\\\temp%'"},
        {0, "it's", " and rgst_conts like '%it''s%'"},
    };
    for (const auto& s : searches) {
        IssueFilter f;
        f.sortOrder = 1;
        f.textTarget = s.target;
        f.text = QString::fromUtf8(s.text);
        QTest::addRow("search %s", s.text)
            << f << 0 << 0 << QStringLiteral(" where rgst_dttm is not null") + QString::fromUtf8(s.clause);
    }

    // List entry 0 adds nothing and entry n asks for priority = n - 1.
    const char* const priorities[] = {"", " and priority = 0", " and priority = 1", " and priority = 2"};
    for (int index = 0; index < 4; ++index) {
        IssueFilter f;
        f.sortOrder = 1;
        f.priority = index;
        QTest::addRow("priority entry %d", index)
            << f << 0 << 0 << QStringLiteral(" where rgst_dttm is not null") + QString::fromLatin1(priorities[index]);
    }
    // Entry 1 asks for unscored (-1), entry 2 for scores above 0 and entry 3 for exactly 0, with
    // the same mapping for the test and work scores.
    const char* const scores[] = {"", " and rate_pt = -1 and work_rate_pt = -1",
                                  " and rate_pt > 0 and work_rate_pt > 0", " and rate_pt = 0 and work_rate_pt = 0"};
    for (int index = 0; index < 4; ++index) {
        IssueFilter f;
        f.sortOrder = 1;
        f.testScoreCond = index;
        f.workScoreCond = index;
        QTest::addRow("score entry %d", index)
            << f << 0 << 0 << QStringLiteral(" where rgst_dttm is not null") + QString::fromLatin1(scores[index]);
    }

    // Sets every field to fix the clause order: dates, product, requester, the code conditions,
    // department, search text, customer, developer, helper, attachments, in-house exclusion,
    // scores and priority. Requester, developer and helper are compared with =, so the helper's
    // backslash is doubled once, while the customer goes into LIKE, where its _ stays a wildcard.
    IssueFilter all;
    all.dateMode = 2;
    all.dateFrom = QDate(2023, 12, 30);
    all.dateTo = QDate(2024, 1, 2);
    all.product = 12;
    all.requester = QStringLiteral("홍길동");
    all.developer = QStringLiteral("O'Neil");
    all.helper = QStringLiteral("back\\slash");
    all.department = 3;
    all.rgstStatusCond = Code(1);
    all.reqTypeCond = Code(1, true);
    all.workynCond = Code(4);
    all.agreeCond = Code(0);
    all.workStatusCond = Code(1);
    all.attachmentsOnly = true;
    all.excludeInHouseTest = true;
    all.text = QStringLiteral("견적");
    all.customer = QStringLiteral("노르바_상사");
    all.testScoreCond = 2;
    all.workScoreCond = 3;
    all.priority = 2;
    QTest::newRow("every filter, in order")
        << all << 0 << 0
        << QStringLiteral(
               " where enddate between '2023-12-30' and '2024-01-02'"
               " and appcode=12 and rgster='홍길동' and rgst_status=1 and req_type<>1 and workyn=4"
               " and agree_st=0 and work_status=1 and u.deptcode = 3"
               " and rgst_conts like '%견적%' and custname like '%노르바_상사%'"
               " and worker='O''Neil' and helper='back\\\\slash'"
               " and (filename1 <> '' or filename2 <> '' or filename3 <> '')") +
               QStringLiteral(" and custname NOT LIKE '사내 테스트%'") +
               QStringLiteral(" and rate_pt > 0 and work_rate_pt = 0 and priority = 1 order by idx desc");
}

void TestIssueListQuery::statement() {
    QFETCH(IssueFilter, filter);
    QFETCH(int, idxFrom);
    QFETCH(int, idxTo);
    QFETCH(QString, tail);
    QCOMPARE(BuildIssueListQuery(filter, idxFrom, idxTo), kHead + tail);
}

// Whatever a user types or picks, the statement keeps its shape and each literal holds
// exactly the typed text (inside LIKE: matched literally, wildcards only at both ends;
// "%" and "_" typed on purpose stay wildcards and are not in this table).
void TestIssueListQuery::typedTextKeepsItsMeaning_data() {
    QTest::addColumn<QString>("typed");
    // Each row mixes quotes, backslashes and comment-like text that would change the statement if
    // it were pasted in unescaped.
    for (const char* typed : {"'", "\\", "\\'", "' or ''='", "x\\' or 1=1 -- ", "\\\\", "끝\\"})
        QTest::newRow(typed) << QString::fromUtf8(typed);
}

void TestIssueListQuery::typedTextKeepsItsMeaning() {
    QFETCH(QString, typed);
    auto withEverywhere = [](const QString& text) {
        IssueFilter f;
        f.requester = f.developer = f.helper = text;
        f.text = f.customer = text;
        return f;
    };
    // The run with ordinary text gives the skeleton that any typed text must leave unchanged.
    const Lexed plain = Lex(BuildIssueListQuery(withEverywhere(QStringLiteral("plain")), 0, 0));
    const Lexed hostile = Lex(BuildIssueListQuery(withEverywhere(typed), 0, 0));
    QCOMPARE(hostile.skeleton, plain.skeleton);
    // Literals in statement order: requester, search text, customer, developer, helper.
    QCOMPARE(hostile.literals.size(), 5);
    // The =-compared fields must read back exactly as typed, and the LIKE patterns must match the
    // typed text literally, with a wildcard only at each end.
    QCOMPARE(hostile.literals[0], typed);
    QCOMPARE(LikeMeaning(hostile.literals[1]), u'*' + typed + u'*');
    QCOMPARE(LikeMeaning(hostile.literals[2]), u'*' + typed + u'*');
    QCOMPARE(hostile.literals[3], typed);
    QCOMPARE(hostile.literals[4], typed);
}

QTEST_APPLESS_MAIN(TestIssueListQuery)
#include "test_issue_list_query.moc"
