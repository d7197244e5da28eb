// How one request looks in the list: texts, colours and tags of its cells, and the
// A/S duty rotation.
#include "core/db/reference_lists.h"
#include "core/requests/as_duty.h"
#include "core/requests/issue_list_row.h"

#include <QTest>

namespace {

const QDate kToday(2026, 12, 9);  // a Wednesday

// A one-row result with the list's fields; `changes` override the defaults.
ClientRecordset listRow(const QHash<QString, QString>& changes) {
    // Values are all text, and the defaults give a row that each cell test changes one field at a
    // time. Only names present in the defaults are looked up in changes, so a misspelt key is
    // dropped without notice and the default stays.
    const QList<std::pair<QString, QString>> defaults = {{"idx", "17"},
                                                         {"rgst_dttm", "2026-11-02 10:00:00"},
                                                         {"rgster", "박선주"},
                                                         {"appcode", "3"},
                                                         {"req_type", "0"},
                                                         {"rgst_conts", "요청"},
                                                         {"custname", "가나상사"},
                                                         {"rgst_status", "0"},
                                                         {"priority", "1"},
                                                         {"priority_reason", ""},
                                                         {"worker", "김철수"},
                                                         {"workyn", "1"},
                                                         {"work_conts", ""},
                                                         {"work_status", "4"},
                                                         {"agree_st", "1"},
                                                         {"plandate", ""},
                                                         {"enddate", ""},
                                                         {"reply_dttm", "0000-00-00 00:00:00"},
                                                         {"bizseq", "0"},
                                                         {"last_edit_dttm", "2026-11-03 09:00:00"},
                                                         {"rate_pt", "-1"},
                                                         {"rate_pt_memo", ""},
                                                         {"helper", ""},
                                                         {"work_rate_pt", "-1"},
                                                         {"work_rate_pt_memo", ""},
                                                         {"bug_type", "0"},
                                                         {"bug_conts", ""},
                                                         {"work_level", "0"},
                                                         {"filename1", ""},
                                                         {"filename2", ""},
                                                         {"filename3", ""},
                                                         {"deptcode", "1"},
                                                         {"testver_type", "0"},
                                                         {"testver_dttm", "0000-00-00 00:00:00"},
                                                         {"leadermemo", ""}};
    ClientRecordset rs;
    // All fields are declared first, each with type 0, then the values follow in the same order
    // and FinishRows closes the single row, so the two loops must walk the same list.
    for (const auto& [name, value] : defaults) rs.AppendField(name, 0);
    for (const auto& [name, value] : defaults) rs.AppendValue(changes.value(name, value));
    rs.FinishRows();
    return rs;
}

using Colour = std::optional<QColor>;

}  // namespace

class TestIssueListRow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Three parallel lists of group, code and name. A cell's text is looked up by its column's
        // group with the raw value as the code, so req_type 1 finds its name in group 09. A code
        // with no entry, such as req_type 7, agree 0, 2 or 3, work_status 1 or rgst_status 4,
        // gives empty text.
        gIssueCodes = {QStringList{"01", "05", "06", "09", "09", "10"}, QStringList{"1", "4", "0", "1", "2", "1"},
                       QStringList{"가능", "작업완료", "요청", "A/S", "신규", "확인"}};
        // Product codes in the first list and names in the second, matched by position, so appcode
        // 25 shows the second name.
        gPartList = {QStringList{"3", "25"}, QStringList{"회계", "급여"}, QStringList{"김철수", "미정"}};
    }

    void cells_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("singleRow");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Colour>("fore");
        QTest::addColumn<Colour>("back");
        // none means the cell keeps the view's own colour; a set colour must match exactly.
        const Colour none;
        const Colour blue = ListColour::Blue, sky = ListColour::SkyBlue, red = ListColour::Red,
                     silver = ListColour::Silver, black = ListColour::Black, yellow = ListColour::Yellow;
        using namespace ListColumn;
        // The registration colour compares the whole date with kToday: the same day is blue and
        // the day before is sky blue. The same day of the month one month or one year earlier, and
        // two days back, stay plain.
        QTest::newRow("registered today")
            << "rgst_dttm"
            << "2026-12-09 08:00:00" << false << int(RgstDttm) << "2026-12-09 08:00:00" << blue << none;
        QTest::newRow("registered yesterday")
            << "rgst_dttm"
            << "2026-12-08 23:59:59" << false << int(RgstDttm) << "2026-12-08 23:59:59" << sky << none;
        QTest::newRow("registered a year ago today")
            << "rgst_dttm"
            << "2025-12-09 08:00:00" << false << int(RgstDttm) << "2025-12-09 08:00:00" << none << none;
        QTest::newRow("registered a month ago today")
            << "rgst_dttm"
            << "2026-11-09 08:00:00" << false << int(RgstDttm) << "2026-11-09 08:00:00" << none << none;
        QTest::newRow("registered earlier")
            << "rgst_dttm"
            << "2026-12-07 10:00:00" << false << int(RgstDttm) << "2026-12-07 10:00:00" << none << none;
        // A name in the second slot alone is enough for the @ mark.
        QTest::newRow("attachment in slot 2") << "filename2"
                                              << "a.png" << false << int(Attach) << "@" << blue << none;
        // Priority 0 shows its name on a yellow background, while priority 2 shows its name
        // uncoloured.
        QTest::newRow("priority 상") << "priority"
                                     << "0" << false << int(Priority) << "상" << none << yellow;
        QTest::newRow("priority 하") << "priority"
                                     << "2" << false << int(Priority) << "하" << none << none;
        // A/S, code 1, gets a red background, while new work, code 2, gets red text instead.
        QTest::newRow("A/S") << "req_type"
                             << "1" << false << int(ReqType) << "A/S" << none << red;
        QTest::newRow("new work") << "req_type"
                                  << "2" << false << int(ReqType) << "신규" << red << none;
        QTest::newRow("code without a name") << "req_type"
                                             << "7" << false << int(ReqType) << "" << none << none;
        // The context's user name matches the requester, so the name is blue while the first two
        // context flags are true.
        QTest::newRow("own request") << "rgster"
                                     << "홍길동" << false << int(Requester) << "홍길동" << blue << none;
        QTest::newRow("main product") << "appcode"
                                      << "25" << false << int(Product) << "급여" << blue << none;
        // Another product is uncoloured in the whole list but written black in single-row mode, as
        // agree 1 is below.
        QTest::newRow("other product whole list") << "appcode"
                                                  << "3" << false << int(Product) << "회계" << none << none;
        QTest::newRow("other product single row") << "appcode"
                                                  << "3" << true << int(Product) << "회계" << black << none;
        // Only a customer starting with the in-house text including its blank gets blue on red;
        // without the blank nothing matches.
        QTest::newRow("in-house test") << "custname"
                                       << "사내 테스트 3차" << false << int(Customer) << "사내 테스트 3차" << blue
                                       << red;
        QTest::newRow("in-house without blank")
            << "custname"
            << "사내테스트" << false << int(Customer) << "사내테스트" << none << none;
        QTest::newRow("agree 0") << "agree_st"
                                 << "0" << false << int(Agree) << "" << blue << none;
        QTest::newRow("agree 2") << "agree_st"
                                 << "2" << false << int(Agree) << "" << red << none;
        QTest::newRow("agree 3") << "agree_st"
                                 << "3" << false << int(Agree) << "" << silver << none;
        QTest::newRow("agree 1 single row") << "agree_st"
                                            << "1" << true << int(Agree) << "확인" << black << none;
        // Estimate rows, workyn 4, are red, workyn 3 is silver, and both show no name.
        QTest::newRow("workyn 4 estimate") << "workyn"
                                           << "4" << false << int(Workyn) << "" << red << none;
        QTest::newRow("workyn 3") << "workyn"
                                  << "3" << false << int(Workyn) << "" << silver << none;
        QTest::newRow("status 1") << "work_status"
                                  << "1" << false << int(WorkStatus) << "" << sky << none;
        QTest::newRow("status 4") << "work_status"
                                  << "4" << false << int(WorkStatus) << "작업완료" << none << none;
        QTest::newRow("rgst 4") << "rgst_status"
                                << "4" << false << int(RgstStatus) << "" << red << none;
        QTest::newRow("rgst 0") << "rgst_status"
                                << "0" << false << int(RgstStatus) << "요청" << none << none;
        // A bug score of -1 means unscored and shows nothing, while 0 is shown. Work points of 0
        // are shown too, but in silver.
        QTest::newRow("no bug score") << "rate_pt"
                                      << "-1" << false << int(RatePt) << "" << none << none;
        QTest::newRow("bug score 0") << "rate_pt"
                                     << "0" << false << int(RatePt) << "0" << none << none;
        QTest::newRow("work points 0") << "work_rate_pt"
                                       << "0" << false << int(WorkRatePt) << "0" << silver << none;
        QTest::newRow("work points 5") << "work_rate_pt"
                                       << "5" << false << int(WorkRatePt) << "5" << none << none;
        QTest::newRow("scheduled build") << "testver_type"
                                         << "0" << false << int(TestVerType) << "정기" << none << none;
        // Of the two test build kinds, only the direct build, code 2, is blue.
        QTest::newRow("direct build") << "testver_type"
                                      << "2" << false << int(TestVerType) << "직접전달" << blue << none;
        // An all-zero datetime shows as empty text in every time column tried here.
        QTest::newRow("zero build time") << "testver_dttm"
                                         << "0000-00-00 00:00:00" << false << int(TestVerDttm) << "" << none << none;
        QTest::newRow("no reply yet") << "reply_dttm"
                                      << "0000-00-00 00:00:00" << false << int(ReplyDttm) << "" << none << none;
        QTest::newRow("replied") << "reply_dttm"
                                 << "2026-11-03 09:00:00" << false << int(ReplyDttm) << "2026-11-03 09:00:00" << none
                                 << none;
        QTest::newRow("never stamped") << "last_edit_dttm"
                                       << "0000-00-00 00:00:00" << false << int(LastEdit) << "" << none << none;
        QTest::newRow("changed") << "last_edit_dttm"
                                 << "2026-11-03 09:00:00" << false << int(LastEdit) << "2026-11-03 09:00:00" << none
                                 << none;
        QTest::newRow("own helper") << "helper"
                                    << "홍길동" << false << int(Helper) << "홍길동" << blue << none;
    }
    // Each data row changes one field of the default row, then checks one column's text and both
    // colours.
    void cells() {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(bool, singleRow);
        QFETCH(int, column);
        const ClientRecordset rs = listRow({{field, value}});
        // The context holds today, the user name, three flags and single-row mode; all three flags
        // are true here so that colours which depend on them can show.
        ListRowContext ctx{kToday, "홍길동", true, true, true, singleRow};
        const ListRow row = BuildIssueListRow(rs, 0, ListFieldIndex(rs), ctx);
        QTEST(row[column].text, "text");
        QTEST(row[column].fore, "fore");
        QTEST(row[column].back, "back");
    }

    void ownNameIsBlueOnlyWhileItsFilterIsAll() {
        const ClientRecordset rs = listRow({{"rgster", "홍길동"}, {"worker", "홍길동"}});
        // With the first two flags false, both own names lose their blue although the user name
        // still matches.
        ListRowContext ctx{kToday, "홍길동", false, false, true, false};
        const ListRow row = BuildIssueListRow(rs, 0, ListFieldIndex(rs), ctx);
        QVERIFY(!row[ListColumn::Requester].fore);
        QVERIFY(!row[ListColumn::Worker].fore);
    }

    void rawCodesAreTags() {
        const ClientRecordset rs = listRow({{"req_type", "1"}, {"agree_st", "2"}});
        // The short context form leaves the other members at their defaults. Each tag keeps the
        // raw code while the text shows the looked-up name, and DeptCode shows the stored code
        // itself.
        const ListRow row = BuildIssueListRow(rs, 0, ListFieldIndex(rs), ListRowContext{kToday, "x"});
        QCOMPARE(row[ListColumn::ReqType].tag, QString("1"));
        QCOMPARE(row[ListColumn::Agree].tag, QString("2"));
        QCOMPARE(row[ListColumn::DeptCode].text, QString("1"));
    }

    // A row never stamped shows no change time, yet the list's own update is guarded by
    // the stored value.
    void changeTimeAsStoredIsTheTag() {
        // The tag holds the zero datetime verbatim, so a guarded update compares against the
        // stored text rather than the empty text shown.
        const ClientRecordset rs = listRow({{"last_edit_dttm", "0000-00-00 00:00:00"}});
        const ListRow row = BuildIssueListRow(rs, 0, ListFieldIndex(rs), ListRowContext{kToday, "x"});
        QCOMPARE(row[ListColumn::LastEdit].text, QString());
        QCOMPARE(row[ListColumn::LastEdit].tag, QString("0000-00-00 00:00:00"));
    }

    void asDutyWindowIsThreeWholeWeeks_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The window covers the three Sunday-to-Saturday weeks before the current week, from 21
        // days before the Sunday that starts today's week to the Saturday just before it. A
        // Wednesday, the Sunday and the Saturday of one week therefore share a window, and a
        // Monday's window reaches back across the year end.
        QTest::newRow("wednesday") << QDate(2026, 12, 9) << "2026-11-15"
                                   << "2026-12-05";
        QTest::newRow("sunday") << QDate(2026, 12, 6) << "2026-11-15"
                                << "2026-12-05";
        QTest::newRow("saturday") << QDate(2026, 12, 12) << "2026-11-15"
                                  << "2026-12-05";
        QTest::newRow("over new year") << QDate(2027, 1, 4) << "2026-12-13"
                                       << "2027-01-02";
    }
    void asDutyWindowIsThreeWholeWeeks() {
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The query counts only req_type 1 requests of the two duty workers in that window,
        // busiest first, and LIMIT 0,1 keeps just the busiest one.
        QCOMPARE(
            ASDutyQuery(today),
            "SELECT worker, COUNT(*) FROM issues WHERE rgst_dttm BETWEEN '" + from + " 00:00:00' AND '" + to +
                " 23:59:59' AND req_type = 1 AND worker IN ('김철수','이영희') GROUP BY worker ORDER BY 2 DESC LIMIT 0,1");
    }

    // The busiest worker turns into the other one, so duty goes to whoever took fewer; an empty
    // name, as when no row comes back, gives the first of the pair.
    void asDutyGoesToWhoeverTookFewer() {
        QCOMPARE(ASDutyWorkerFrom("김철수"), QString("이영희"));
        QCOMPARE(ASDutyWorkerFrom("이영희"), QString("김철수"));
        QCOMPARE(ASDutyWorkerFrom(""), QString("김철수"));
    }
};

// Creates a core application object but no GUI one, unlike the other suites, which create none.
QTEST_GUILESS_MAIN(TestIssueListRow)
#include "test_issue_list_row.moc"
