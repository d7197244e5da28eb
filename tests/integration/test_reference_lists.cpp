// Reference lists read from the seeded database, and the drop-down lists filled from them.
#include "core/db/reference_lists.h"
#include "core/db/session.h"
#include "core/platform/program_folder.h"
#include "gui/widgets/combo_fill.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

using namespace TestDatabase;

class TestReferenceLists : public QObject {
    Q_OBJECT
    QTemporaryDir programDir;

private slots:
    // Reload restores the seeded data, and the code and part globals are loaded once here for all
    // tests.
    void initTestCase() {
        SetProgramFolder(programDir.path());
        QVERIFY(Reload());
        QVERIFY(OpenSession());
        QVERIFY(LoadIssueCodes());
        QVERIFY(LoadPartList());
    }
    void cleanupTestCase() { DBClose(); }

    void partList() {
        // gPartList is kept as parallel columns, so columns 0 and 2 have equal length.
        QCOMPARE(gPartList[0].size(), gPartList[2].size());
        QCOMPARE(GetPartField("31", 2), QString("미정"));  // no person in charge
        QVERIFY(!GetPartField("25", 1).isEmpty());
        // Hidden parts and parts closed for requests are left out of gPartList, so looking them up
        // gives an empty string, the same as an unknown code.
        QCOMPARE(GetPartField("75", 1), QString());  // hidden
        QCOMPARE(GetPartField("72", 1), QString());  // closed for requests
        QCOMPARE(GetPartField("25", 3), QString());  // no such row
        // The list holds exactly the part rows with hidden=0 and issue_open=1.
        QCOMPARE(SqlCount("part", "hidden=0 and issue_open=1"), qint32(gPartList[0].size()));
    }

    void issueCodes_data() {
        QTest::addColumn<QString>("div");
        QTest::addColumn<QString>("cde");
        QTest::addColumn<QString>("name");
        QTest::newRow("workyn 4") << "01"
                                  << "4"
                                  << "견적";
        QTest::newRow("work_status 4") << "05"
                                       << "4"
                                       << "작업완료";
        QTest::newRow("rgst_status 3") << "06"
                                       << "3"
                                       << "검수완료";
        QTest::newRow("bug 0") << "07"
                               << "0"
                               << "해당없음";
        QTest::newRow("req_type 1") << "09"
                                    << "1"
                                    << "A/S";
        QTest::newRow("agree 2") << "10"
                                 << "2"
                                 << "반려";
        QTest::newRow("value without a row is empty") << "05"
                                                      << "9"
                                                      << "";
        // Codes are matched as strings, so "5" does not find the rows stored under "05".
        QTest::newRow("comparison is exact") << "5"
                                             << "4"
                                             << "";
    }
    void issueCodes() {
        QFETCH(QString, div);
        QFETCH(QString, cde);
        QFETCH(QString, name);
        QCOMPARE(GetIssueCodeField(div, cde, 2), name);
    }

    void codeComboInCodeOrder() {
        // With true, an "all" entry with data 0 comes first, followed by the codes in code order,
        // each carrying its code as data. Six entries therefore mean five codes, with code 0 first
        // and code 4 last.
        const QList<ComboEntry> entries = IssueCodeComboEntries("06", true);
        QCOMPARE(entries.size(), 6);
        QCOMPARE(entries[0], (ComboEntry{"(전체)", 0}));
        QCOMPARE(entries[1], (ComboEntry{"요청", 0}));
        QCOMPARE(entries[5], (ComboEntry{"재요청", 4}));
    }

    void userListSeparatesDepartments() {
        // A separator line goes between departments, so there is one fewer than the number of
        // distinct departments, and none before the first user.
        const QList<ComboEntry> entries = UserComboEntries(-1, true, false);
        QStringList texts;
        for (const ComboEntry& e : entries) texts << e.text;
        QCOMPARE(texts.first(), QString("(전체)"));
        QCOMPARE(texts.count("--------"), SqlGetValue("SELECT COUNT(DISTINCT deptcode) FROM user WHERE level<>99 "
                                                      "AND id<>'norva' AND hidden=0")
                                                  .toInt() -
                                              1);
        QVERIFY(!texts.contains("시스템관리자"));  // the administrator
        QVERIFY(!texts.contains("자동접수"));      // level 99
        QVERIFY(!texts.contains("서민준"));        // hidden
        QVERIFY(texts[1] != "--------");
        QCOMPARE(texts.size() - 1 - texts.count("--------"),
                 SqlCount("user", "level<>99 and id<>'norva' and hidden=0"));

        // In this call the hidden user is listed and no separator lines are added.
        const QList<ComboEntry> developers = UserComboEntries(2, false, true);
        QStringList names;
        for (const ComboEntry& e : developers) names << e.text;
        QVERIFY(!names.contains("--------"));
        QVERIFY(names.contains("서민준"));
        QVERIFY(names.contains("김철수") && names.contains("이영희") && names.contains("홍길동"));
    }

    void combosAreFilledAndPositioned() {
        QComboBox parts, users, copy;
        // With true an "all" item is put first, so the count is one more than the list and item 1
        // holds the first part code.
        FillPartCombo(&parts, true, 0);
        QCOMPARE(parts.count(), int(gPartList[0].size()) + 1);
        QCOMPARE(parts.currentText(), QString("(전체)"));
        QCOMPARE(parts.itemData(1).toString(), gPartList[0][0]);
        FillUserCombo(&users, 2, false, false);
        QCOMPARE(users.currentIndex(), 0);
        // CopyComboItems copies every item with its data and selects the given index, here 2.
        CopyComboItems(&copy, &parts, 2);
        QCOMPARE(copy.count(), parts.count());
        QCOMPARE(copy.currentText(), parts.itemText(2));
        QCOMPARE(copy.itemData(2), parts.itemData(2));
    }

    // An empty part table makes LoadPartList fail and leaves gPartList as it was. Reload then puts
    // the seeded rows back.
    void emptyTablesFailToLoadAndKeepTheOldList() {
        const TextTable before = gPartList;
        QVERIFY(RootExec("DELETE FROM part;"));
        QVERIFY(!LoadPartList());
        QCOMPARE(gPartList, before);
        QVERIFY(Reload());
    }
};

QTEST_MAIN(TestReferenceLists)
#include "test_reference_lists.moc"
