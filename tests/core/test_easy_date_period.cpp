/*
 * Exercises the date helpers that drive date boxes and period buttons. DateSerial builds a date
 * from a year, month and day that may run past their ranges. EasyDatePeriod turns a button index
 * and today's date into a from–to range. ShiftDateRange moves a range one step back or forward and
 * refuses to leave the years the boxes can show. The text helpers read and write the masked
 * yyyy-MM-dd box text. Table rows pin single cases, and one sweep checks that every button gives
 * an ordered, valid range on every day of more than a year.
 */
#include "core/support/easy_date_period.h"

#include <QTest>

namespace {
// Parses strict yyyy-MM-dd text, so a malformed literal would give an invalid QDate and make its
// row fail rather than test something else.
QDate d(const char* text) { return QDate::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd")); }
}  // namespace

class TestEasyDatePeriod : public QObject {
    Q_OBJECT
private slots:
    void dateSerial_data();
    void dateSerial();
    void period_data();
    void period();
    void everyPeriodIsOrdered();
    void shift_data();
    void shift();
    void boxTexts_data();
    void boxTexts();
};

// Out-of-range parts carry over to the next unit: day 0 means the last day of the month before,
// and month 0 means December of the year before.
void TestEasyDatePeriod::dateSerial_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("plain") << 2017 << 4 << 15 << d("2017-04-15");
    QTest::newRow("day 0 = end of previous month") << 2017 << 3 << 0 << d("2017-02-28");
    QTest::newRow("day 0 in a leap year") << 2016 << 3 << 0 << d("2016-02-29");
    QTest::newRow("month 0 = December before") << 2017 << 0 << 1 << d("2016-12-01");
    QTest::newRow("month 13 = January after") << 2017 << 13 << 1 << d("2018-01-01");
    // Months count down past January: month 0 is December 2016, so month -1 is November 2016 and
    // month -12 is December 2015.
    QTest::newRow("month -1") << 2017 << -1 << 1 << d("2016-11-01");
    QTest::newRow("month -12") << 2017 << -12 << 1 << d("2015-12-01");
    // Both rules stack: month 14 of 2017 is February 2018, and day 0 of that is 2018-01-31.
    QTest::newRow("month 14, day 0") << 2017 << 14 << 0 << d("2018-01-31");
    QTest::newRow("month 1, day 0") << 2017 << 1 << 0 << d("2016-12-31");
}

void TestEasyDatePeriod::dateSerial() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, expected);
    QCOMPARE(DateSerial(year, month, day), expected);
}

// Each row gives today's date, a button index and the expected range. Indexes 0–3 are single days
// around today, 4–7 are Sunday-to-Saturday weeks, 8–11 whole months, 12–15 whole years, 16–21
// quarters and half-years, and 22–26 are ranges that end today.
void TestEasyDatePeriod::period_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // 2017-03-31 is a Friday, 2017-04-02 a Sunday.
    QTest::newRow("그제 across a month") << d("2017-03-01") << 0 << d("2017-02-27") << d("2017-02-27");
    QTest::newRow("어제 on New Year") << d("2018-01-01") << 1 << d("2017-12-31") << d("2017-12-31");
    QTest::newRow("오늘") << d("2017-03-31") << 2 << d("2017-03-31") << d("2017-03-31");
    QTest::newRow("내일 at a leap day") << d("2016-02-28") << 3 << d("2016-02-29") << d("2016-02-29");
    QTest::newRow("지지난주") << d("2017-03-31") << 4 << d("2017-03-12") << d("2017-03-18");
    QTest::newRow("지난주") << d("2017-03-31") << 5 << d("2017-03-19") << d("2017-03-25");
    // Weeks start on Sunday. For Friday 2017-03-31 this week runs 2017-03-26 to 2017-04-01, across
    // the month end, and a Sunday or a Saturday is its own week's first or last day.
    QTest::newRow("이번주 on a Friday") << d("2017-03-31") << 6 << d("2017-03-26") << d("2017-04-01");
    QTest::newRow("이번주 on a Sunday") << d("2017-04-02") << 6 << d("2017-04-02") << d("2017-04-08");
    QTest::newRow("이번주 on a Saturday") << d("2017-04-08") << 6 << d("2017-04-02") << d("2017-04-08");
    QTest::newRow("다음주 into next year") << d("2017-12-27") << 7 << d("2017-12-31") << d("2018-01-06");
    QTest::newRow("지지난달 in February") << d("2017-02-10") << 8 << d("2016-12-01") << d("2016-12-31");
    QTest::newRow("지난달 on 31 March") << d("2017-03-31") << 9 << d("2017-02-01") << d("2017-02-28");
    QTest::newRow("지난달 on 31 March, leap") << d("2016-03-31") << 9 << d("2016-02-01") << d("2016-02-29");
    QTest::newRow("지난달 in January") << d("2017-01-15") << 9 << d("2016-12-01") << d("2016-12-31");
    QTest::newRow("이번달 in February, leap") << d("2016-02-10") << 10 << d("2016-02-01") << d("2016-02-29");
    QTest::newRow("다음달 in December") << d("2017-12-31") << 11 << d("2018-01-01") << d("2018-01-31");
    QTest::newRow("다음달 on 31 January") << d("2017-01-31") << 11 << d("2017-02-01") << d("2017-02-28");
    QTest::newRow("지지난해") << d("2017-06-15") << 12 << d("2015-01-01") << d("2015-12-31");
    QTest::newRow("지난해") << d("2017-06-15") << 13 << d("2016-01-01") << d("2016-12-31");
    QTest::newRow("올해") << d("2017-06-15") << 14 << d("2017-01-01") << d("2017-12-31");
    QTest::newRow("다음해") << d("2017-06-15") << 15 << d("2018-01-01") << d("2018-12-31");
    // A quarter or half-year that has not started yet this year gives last year's. In February
    // 2017 the second quarter is 2016-04-01 to 2016-06-30, while the first quarter in December is
    // this year's.
    QTest::newRow("1분기 in December") << d("2017-12-01") << 16 << d("2017-01-01") << d("2017-03-31");
    QTest::newRow("2분기 in February = last year's") << d("2017-02-10") << 17 << d("2016-04-01") << d("2016-06-30");
    QTest::newRow("2분기 in March = last year's") << d("2017-03-31") << 17 << d("2016-04-01") << d("2016-06-30");
    QTest::newRow("2분기 in April = this year's") << d("2017-04-01") << 17 << d("2017-04-01") << d("2017-06-30");
    QTest::newRow("3분기 in June = last year's") << d("2017-06-30") << 18 << d("2016-07-01") << d("2016-09-30");
    QTest::newRow("3분기 in July") << d("2017-07-01") << 18 << d("2017-07-01") << d("2017-09-30");
    QTest::newRow("4분기 in September = last year's") << d("2017-09-30") << 19 << d("2016-10-01") << d("2016-12-31");
    QTest::newRow("4분기 in October") << d("2017-10-01") << 19 << d("2017-10-01") << d("2017-12-31");
    QTest::newRow("전반기 in December") << d("2017-12-01") << 20 << d("2017-01-01") << d("2017-06-30");
    QTest::newRow("후반기 in June = last year's") << d("2017-06-30") << 21 << d("2016-07-01") << d("2016-12-31");
    QTest::newRow("후반기 in July") << d("2017-07-01") << 21 << d("2017-07-01") << d("2017-12-31");
    // These ranges count back 30 days per month, not calendar months. From 2017-03-31, 60 days
    // back is 2017-01-30 and 180 days back is 2016-10-02. The one-year range uses 365 days, so
    // across the 2016 leap day it starts on 2015-03-02.
    QTest::newRow("최근1개월") << d("2017-03-31") << 22 << d("2017-03-01") << d("2017-03-31");
    QTest::newRow("최근2개월") << d("2017-03-31") << 23 << d("2017-01-30") << d("2017-03-31");
    QTest::newRow("최근3개월") << d("2017-03-31") << 24 << d("2016-12-31") << d("2017-03-31");
    QTest::newRow("최근6개월") << d("2017-03-31") << 25 << d("2016-10-02") << d("2017-03-31");
    QTest::newRow("최근1년 over a leap day") << d("2016-03-01") << 26 << d("2015-03-02") << d("2016-03-01");
}

void TestEasyDatePeriod::period() {
    QFETCH(QDate, today);
    QFETCH(int, index);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QCOMPARE(EasyDatePeriod(index, today), (DateRange{from, to}));
}

// Whatever the day, every button yields two existing dates in order.
void TestEasyDatePeriod::everyPeriodIsOrdered() {
    for (QDate today = d("2015-12-20"); today <= d("2017-01-10"); today = today.addDays(1)) {
        for (int index = 0; index < kEasyPeriodCount; ++index) {
            const DateRange r = EasyDatePeriod(index, today);
            QVERIFY2(r.from.isValid() && r.to.isValid() && r.from <= r.to,
                     qPrintable(QStringLiteral("%1 on %2").arg(index).arg(DateText(today))));
        }
    }
}

// Even step indexes move back and odd ones forward. The pairs in turn are day, week, month, year,
// quarter and half-year.
void TestEasyDatePeriod::shift_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QDate>("movedFrom");  // invalid = the shift is refused
    QTest::addColumn<QDate>("movedTo");
    // A day step moves both ends by one day and keeps the range's length.
    QTest::newRow("day back over New Year")
        << 0 << d("2017-01-01") << d("2017-01-05") << d("2016-12-31") << d("2017-01-04");
    QTest::newRow("day forward into a leap day")
        << 1 << d("2016-02-28") << d("2016-02-28") << d("2016-02-29") << d("2016-02-29");
    QTest::newRow("week back") << 2 << d("2017-03-05") << d("2017-03-11") << d("2017-02-26") << d("2017-03-04");
    QTest::newRow("week forward") << 3 << d("2017-12-28") << d("2017-12-30") << d("2018-01-04") << d("2018-01-06");
    QTest::newRow("month back from March")
        << 4 << d("2017-03-01") << d("2017-03-31") << d("2017-02-01") << d("2017-02-28");
    QTest::newRow("month back from January")
        << 4 << d("2017-01-01") << d("2017-01-31") << d("2016-12-01") << d("2016-12-31");
    QTest::newRow("month forward from January, leap")
        << 5 << d("2016-01-01") << d("2016-01-31") << d("2016-02-01") << d("2016-02-29");
    QTest::newRow("month forward from December")
        << 5 << d("2017-12-01") << d("2017-12-31") << d("2018-01-01") << d("2018-01-31");
    // A month step ignores the days in the range and gives the whole next or previous month of the
    // start date. So 2017-01-15 to 2017-01-20 becomes all of February 2017.
    QTest::newRow("month forward from mid-month dates")
        << 5 << d("2017-01-15") << d("2017-01-20") << d("2017-02-01") << d("2017-02-28");
    // A year step keeps month and day. A 29 February that does not exist in the target year
    // becomes the 28th.
    QTest::newRow("year back keeps the days")
        << 6 << d("2017-03-05") << d("2017-04-10") << d("2016-03-05") << d("2016-04-10");
    QTest::newRow("year forward from a leap day")
        << 7 << d("2016-02-01") << d("2016-02-29") << d("2017-02-01") << d("2017-02-28");
    QTest::newRow("year back from a leap day")
        << 6 << d("2016-02-29") << d("2016-02-29") << d("2015-02-28") << d("2015-02-28");
    QTest::newRow("quarter forward") << 9 << d("2017-04-01") << d("2017-06-30") << d("2017-07-01") << d("2017-09-30");
    QTest::newRow("quarter back") << 8 << d("2017-04-01") << d("2017-06-30") << d("2017-01-01") << d("2017-03-31");
    QTest::newRow("quarter back over New Year")
        << 8 << d("2017-01-01") << d("2017-03-31") << d("2016-10-01") << d("2016-12-31");
    QTest::newRow("quarter forward over New Year")
        << 9 << d("2017-10-01") << d("2017-12-31") << d("2018-01-01") << d("2018-03-31");
    QTest::newRow("half-year back") << 10 << d("2017-07-01") << d("2017-12-31") << d("2017-01-01") << d("2017-06-30");
    QTest::newRow("half-year forward") << 11 << d("2017-07-01") << d("2017-12-31") << d("2018-01-01")
                                       << d("2018-06-30");
    // A step that would leave year 9999, or go back before year 100, is refused instead of
    // clamped.
    QTest::newRow("past the last box year") << 7 << d("9999-01-01") << d("9999-12-31") << QDate() << QDate();
    QTest::newRow("before the first box year") << 0 << d("0100-01-01") << d("0100-01-01") << QDate() << QDate();
}

void TestEasyDatePeriod::shift() {
    QFETCH(int, index);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QDate, movedFrom);
    QFETCH(QDate, movedTo);
    // An empty optional means the shift was refused. An invalid expected start marks the rows
    // where that is required.
    const std::optional<DateRange> moved = ShiftDateRange(index, {from, to});
    if (!movedFrom.isValid()) {
        QVERIFY(!moved);
        return;
    }
    QVERIFY(moved);
    QCOMPARE(*moved, (DateRange{movedFrom, movedTo}));
}

// Each row gives a box text, whether it parses, the text shown when the box is left, and the text
// after one step up, with today fixed at 2017-03-31.
void TestEasyDatePeriod::boxTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("entered");  // DateTextOrToday with today 2017-03-31
    QTest::addColumn<QString>("stepUp");   // StepDateText +1
    QTest::newRow("valid") << "2016-02-29" << true << "2016-02-29"
                           << "2016-03-01";
    // The empty mask, the bare separators of an empty box and half-typed text all count as no
    // date. Leaving such a box shows today, and stepping counts from today, giving 2017-04-01.
    QTest::newRow("empty mask") << "____-__-__" << false << "2017-03-31"
                                << "2017-04-01";
    QTest::newRow("mask text of an empty box") << "--" << false << "2017-03-31"
                                               << "2017-04-01";
    QTest::newRow("not existing") << "2017-02-29" << false << "2017-03-31"
                                  << "2017-04-01";
    QTest::newRow("month 13") << "2017-13-01" << false << "2017-03-31"
                              << "2017-04-01";
    QTest::newRow("partly typed") << "2017-0_-__" << false << "2017-03-31"
                                  << "2017-04-01";
    // Year 0000 is rejected. Year 0100 parses and keeps its four digits when written back.
    QTest::newRow("year 0000") << "0000-01-01" << false << "2017-03-31"
                               << "2017-04-01";
    QTest::newRow("four-digit year kept") << "0100-01-01" << true << "0100-01-01"
                                          << "0100-01-02";
    // Stepping up from the last day a box can hold leaves it unchanged instead of failing.
    QTest::newRow("last box day stays") << "9999-12-31" << true << "9999-12-31"
                                        << "9999-12-31";
}

void TestEasyDatePeriod::boxTexts() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, entered);
    QFETCH(QString, stepUp);
    const QDate today = d("2017-03-31");
    QCOMPARE(ParseDateText(text).isValid(), valid);
    // Valid text must survive a parse and format round trip unchanged, so DateText has to zero-pad
    // the year.
    if (valid) QCOMPARE(DateText(ParseDateText(text)), text);
    QCOMPARE(DateTextOrToday(text, today), entered);
    QCOMPARE(StepDateText(text, 1, today), stepUp);
}

QTEST_APPLESS_MAIN(TestEasyDatePeriod)
#include "test_easy_date_period.moc"
