/*
 * These tests check the combo helpers against a QComboBox filled by fill(). They cover finding an
 * entry by its datum, reading the current datum, copying the list into another combo, and sizing
 * the drop-down from twips. The list holds datum 20 twice, so the search order shows. Each test
 * sets a current index first, so a change, or the lack of one, can be seen.
 */
#include "gui/widgets/combo_helpers.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QScreen>
#include <QTest>

namespace {
// "(전체)" 0, then products 10, 20, 30 and a second entry with datum 20.
void fill(QComboBox& combo) {
    combo.addItem(QStringLiteral("(전체)"), 0);
    combo.addItem(QStringLiteral("PDA"), 10);
    combo.addItem(QStringLiteral("POS"), 20);
    combo.addItem(QStringLiteral("ERP"), 30);
    combo.addItem(QStringLiteral("POS 2"), 20);
}
}  // namespace

class TestComboHelpers : public QObject {
    Q_OBJECT
private slots:
    void findItemData_data();
    void findItemData();
    void getItemData();
    void copyList_data();
    void copyList();
    void setSize();
};

void TestComboHelpers::findItemData_data() {
    QTest::addColumn<int>("itemData");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("found");
    QTest::addColumn<int>("current");  // current entry before: 3
    // Datum 20 sits at indexes 2 and 4, and the first match, 2, is returned.
    QTest::newRow("first of two matches, selected") << 20 << true << 2 << 2;
    QTest::newRow("found, not selected") << 10 << false << 1 << 3;
    // A missing datum returns -1 and the current index stays at 3.
    QTest::newRow("absent leaves the selection") << 99 << true << -1 << 3;
}

void TestComboHelpers::findItemData() {
    QFETCH(int, itemData);
    QFETCH(bool, select);
    QFETCH(int, found);
    QFETCH(int, current);
    QComboBox combo;
    fill(combo);
    combo.setCurrentIndex(3);
    QCOMPARE(CmbFindItemData(&combo, itemData, select), found);
    QCOMPARE(combo.currentIndex(), current);
}

void TestComboHelpers::getItemData() {
    QComboBox combo;
    fill(combo);
    combo.setCurrentIndex(3);
    // Entry 3 holds datum 30. With no current entry the given default, -5, comes back.
    QCOMPARE(CmbGetItemData(&combo, -5), 30);
    combo.setCurrentIndex(-1);
    QCOMPARE(CmbGetItemData(&combo, -5), -5);
}

void TestComboHelpers::copyList_data() {
    QTest::addColumn<bool>("keepSelection");
    QTest::addColumn<int>("selected");
    QTest::newRow("keeps the source's index") << true << 2;
    QTest::newRow("selects nothing") << false << -1;
}

void TestComboHelpers::copyList() {
    QFETCH(bool, keepSelection);
    QFETCH(int, selected);
    QComboBox source;
    fill(source);
    source.setCurrentIndex(2);
    QComboBox target;
    // The target's own entry must be replaced, not kept, so the counts have to match afterwards.
    target.addItem(QStringLiteral("old entry"), 77);
    CmbCopyList(&source, &target, keepSelection);
    QCOMPARE(target.count(), source.count());
    for (int i = 0; i < source.count(); ++i) {
        QCOMPARE(target.itemText(i), source.itemText(i));
        QCOMPARE(target.itemData(i).toInt(), source.itemData(i).toInt());
    }
    // With keepSelection the target takes the source's index 2; without it, nothing is selected.
    QCOMPARE(target.currentIndex(), selected);
}

void TestComboHelpers::setSize() {
    QComboBox combo;
    fill(combo);
    const QScreen* screen = combo.screen();
    // Three inches wide, one inch tall.
    CmbSetSize(&combo, 3 * 1440, 1440);
    QCOMPARE(combo.view()->minimumWidth(), qRound(3 * screen->logicalDotsPerInchX()));
    // The expected row count is the rows that fit in one inch: the logical DPI divided by the
    // height of row 0, and never less than 1.
    const int rows = qRound(screen->logicalDotsPerInchY()) / combo.view()->sizeHintForRow(0);
    QCOMPARE(combo.maxVisibleItems(), qMax(1, rows));
}

QTEST_MAIN(TestComboHelpers)
#include "test_combo_helpers.moc"
