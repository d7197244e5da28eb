/*
 * Tests the product search dialog against a product list set in gPartList and a settings folder
 * created fresh for each test. Enter in the search box filters the list, ignoring case. A choice
 * by button, Enter or double click sets SelectedCode and accepts the dialog. Each favourite button
 * searches its stored word, and a right click replaces that word through a scripted prompt.
 * ShowProductFind places the dialog under an anchor and moves a combo to the chosen code. init
 * builds and activates a new dialog before each test, and cleanup tears it down in reverse order.
 */
#include "core/db/reference_lists.h"
#include "core/platform/app_title.h"
#include "core/platform/settings_store.h"
#include "gui/dialogs/frm_product_find.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The texts of lstProducts in row order, so whole result lists can be compared at once.
QStringList listed(const FrmProductFind& finder) {
    QStringList texts;
    for (int i = 0; i < finder.lstProducts->count(); ++i) texts << finder.lstProducts->item(i)->text();
    return texts;
}

// QTest clicks the widget's centre when no position is given.
void rightClick(QWidget* widget) { QTest::mouseClick(widget, Qt::RightButton); }
}  // namespace

class TestFrmProductFind : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controls();
    void search_data();
    void search();
    void choose_data();
    void choose();
    void selectWithoutMatchDoesNothing();
    void clearListsEverything();
    void searchBoxSelectsAllOnFocus();
    void favouriteClick();
    void favouriteRightClick_data();
    void favouriteRightClick();
    void showProductFind_data();
    void showProductFind();

private:
    // Owns the temporary folder used as the settings root. It is deleted only after the root has
    // been cleared in cleanup.
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<FrmProductFind> finder_;
};

// Three parallel lists share one index: codes, product names, and a third column. Index 2 pairs
// code 7 with "pda mobile", which choose() expects as SelectedCode. The codes are deliberately
// unsorted, and none of them is a "(전체)" entry.
void TestFrmProductFind::initTestCase() {
    gPartList = {QStringList{QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("5")},
                 QStringList{QStringLiteral("PDA"), QStringLiteral("세무회계"), QStringLiteral("pda mobile"),
                             QStringLiteral("POS 단말")},
                 QStringList{QStringLiteral("김하나"), QStringLiteral("미정"), QStringLiteral("박두리"),
                             QStringLiteral("미정")}};
}

// The settings root is set and favourite 4 stored before the dialog is built, since controls()
// expects the constructed button to show the stored word. The window is made active and txtFind
// focused so the key and focus checks start from a known state.
void TestFrmProductFind::init() {
    settings_ = std::make_unique<QTemporaryDir>();
    SetSettingsRoot(settings_->path());
    SaveSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("제품명FAVE_4"), QStringLiteral("pda"));
    finder_ = std::make_unique<FrmProductFind>();
    finder_->show();
    finder_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(finder_.get()));
    finder_->txtFind->setFocus();
}

// The order matters: the dialog goes first, then the settings root is cleared, and only then is
// its folder deleted.
void TestFrmProductFind::cleanup() {
    finder_.reset();
    SetSettingsRoot(QString());
    settings_.reset();
}

// Before any choice SelectedCode is -1. Favourite 0 keeps its built-in caption, while favourite 4
// shows the word stored in init. The last lines save a picture of the searched dialog to the temp
// folder without asserting anything.
void TestFrmProductFind::controls() {
    QCOMPARE(finder_->windowTitle(), QStringLiteral("제품 검색"));
    QCOMPARE(finder_->Label2->text(), QStringLiteral("제품명(&P):"));
    QCOMPARE(finder_->btnSelect->text(), QStringLiteral("선택(&S)"));
    QCOMPARE(finder_->btnClose->text(), QStringLiteral("닫기(&C)"));
    QCOMPARE(finder_->SelectedCode, -1);
    QCOMPARE(finder_->btnFaveTxt[0]->text(), QStringLiteral("마우스"));
    QCOMPARE(finder_->btnFaveTxt[4]->text(), QStringLiteral("pda"));  // stored word wins
    finder_->txtFind->setText(QStringLiteral("pda"));
    QTest::keyClick(finder_->txtFind, Qt::Key_Return);
    finder_->grab().save(QDir::temp().filePath(QStringLiteral("frm_product_find.png")));
}

// An empty search lists all four products in gPartList order. "pDa" matches "PDA" and "pda mobile"
// but not "POS 단말".
void TestFrmProductFind::search_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("empty lists every product, not (전체)")
        << QString()
        << QStringList{QStringLiteral("PDA"), QStringLiteral("세무회계"), QStringLiteral("pda mobile"),
                       QStringLiteral("POS 단말")};
    QTest::newRow("ignores case") << QStringLiteral("pDa")
                                  << QStringList{QStringLiteral("PDA"), QStringLiteral("pda mobile")};
    QTest::newRow("nothing matches") << QStringLiteral("없는") << QStringList{};
}

// Enter in the search box lists the matches and moves to the first; with none the focus stays.
void TestFrmProductFind::search() {
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    finder_->txtFind->setText(typed);  // keyClicks types only ASCII
    QTest::keyClick(finder_->txtFind, Qt::Key_Return);
    QCOMPARE(listed(*finder_), found);
    QVERIFY(finder_->isVisible());  // Enter searched; it did not close the window
    // With no match the focus stays in the search box. Otherwise the first row becomes current and
    // the list takes the focus.
    if (found.isEmpty()) {
        QCOMPARE(QApplication::focusWidget(), finder_->txtFind);
    } else {
        QCOMPARE(finder_->lstProducts->currentRow(), 0);
        QCOMPARE(QApplication::focusWidget(), finder_->lstProducts);
    }
}

void TestFrmProductFind::choose_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("select button") << QStringLiteral("button");
    QTest::newRow("Enter in the list") << QStringLiteral("enter");
    QTest::newRow("double click") << QStringLiteral("double");
}

// Searching "PDA" lists "PDA" then "pda mobile", and Down moves from row 0 to row 1. Each of the
// three ways must then give code 7 and an accepted dialog.
void TestFrmProductFind::choose() {
    QFETCH(QString, how);
    finder_->txtFind->setText(QStringLiteral("PDA"));
    QTest::keyClick(finder_->txtFind, Qt::Key_Return);
    QTest::keyClick(finder_->lstProducts, Qt::Key_Down);
    QCOMPARE(finder_->lstProducts->currentItem()->text(), QStringLiteral("pda mobile"));
    if (how == QLatin1String("button")) {
        QTest::mouseClick(finder_->btnSelect, Qt::LeftButton);
    } else if (how == QLatin1String("enter")) {
        QTest::keyClick(finder_->lstProducts, Qt::Key_Return);
    } else {
        QWidget* rows = finder_->lstProducts->viewport();
        const QPoint at = finder_->lstProducts->visualItemRect(finder_->lstProducts->currentItem()).center();
        QTest::mouseClick(rows, Qt::LeftButton, {}, at);  // a view takes a double click only on the row it pressed
        QTest::mouseDClick(rows, Qt::LeftButton, {}, at);
    }
    QCOMPARE(finder_->SelectedCode, 7);
    QCOMPARE(finder_->result(), int(QDialog::Accepted));
}

// With an empty list, Select neither closes the dialog nor sets a code. Close hides the dialog and
// also leaves -1.
void TestFrmProductFind::selectWithoutMatchDoesNothing() {
    finder_->txtFind->setText(QStringLiteral("없는"));
    QTest::keyClick(finder_->txtFind, Qt::Key_Return);
    QTest::mouseClick(finder_->btnSelect, Qt::LeftButton);
    QVERIFY(finder_->isVisible());
    QCOMPARE(finder_->SelectedCode, -1);
    QTest::mouseClick(finder_->btnClose, Qt::LeftButton);
    QVERIFY(!finder_->isVisible());
    QCOMPARE(finder_->SelectedCode, -1);
}

// "세무" matches one product. Clear empties the box and lists all four products again.
void TestFrmProductFind::clearListsEverything() {
    finder_->txtFind->setText(QStringLiteral("세무"));
    QTest::keyClick(finder_->txtFind, Qt::Key_Return);
    QCOMPARE(listed(*finder_).size(), 1);
    QTest::mouseClick(finder_->btnClear, Qt::LeftButton);
    QCOMPARE(finder_->txtFind->text(), QString());
    QCOMPARE(listed(*finder_).size(), 4);
}

// With focus elsewhere first, clicking into the box must select all its text. processEvents runs
// the pending events before the selection is read.
void TestFrmProductFind::searchBoxSelectsAllOnFocus() {
    finder_->txtFind->setText(QStringLiteral("POS"));
    finder_->btnClear->setFocus();
    QTest::mouseClick(finder_->txtFind, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(finder_->txtFind->selectedText(), QStringLiteral("POS"));
}

// Favourite 4 holds "pda" from init, so a click searches it. A second click with the same word
// must not reset the current row.
void TestFrmProductFind::favouriteClick() {
    QTest::mouseClick(finder_->btnFaveTxt[4], Qt::LeftButton);
    QCOMPARE(finder_->txtFind->text(), QStringLiteral("pda"));
    QCOMPARE(listed(*finder_), (QStringList{QStringLiteral("PDA"), QStringLiteral("pda mobile")}));
    // Already the search: the list is left as the user moved it.
    finder_->lstProducts->setCurrentRow(1);
    QTest::mouseClick(finder_->btnFaveTxt[4], Qt::LeftButton);
    QCOMPARE(finder_->lstProducts->currentRow(), 1);
}

// An empty optional answers the prompt with cancel, while an empty string answers with nothing
// typed. Both keep the default caption and store nothing.
void TestFrmProductFind::favouriteRightClick_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("searched");
    QTest::newRow("new word is kept and searched")
        << std::optional<QString>(QStringLiteral("POS")) << QStringLiteral("POS") << QStringLiteral("POS");
    QTest::newRow("cancel changes nothing") << std::optional<QString>() << QStringLiteral("우클릭") << QString();
    QTest::newRow("empty answer changes nothing")
        << std::optional<QString>(QString()) << QStringLiteral("우클릭") << QString();
}

void TestFrmProductFind::favouriteRightClick() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(QString, caption);
    QFETCH(QString, searched);
    ScriptedPrompts script;
    script.expectInput(QStringLiteral("즐겨찾기 검색어를 입력하세요."), answer);
    rightClick(finder_->btnFaveTxt[1]);
    QVERIFY(script.allConsumed());
    QVERIFY(script.transcript().constLast().contains(QStringLiteral("즐겨찾기")));
    QCOMPARE(finder_->btnFaveTxt[1]->text(), caption);
    QCOMPARE(finder_->txtFind->text(), searched);
    // The "(none)" fallback tells a missing key apart from any stored word.
    const QString stored =
        GetSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("제품명FAVE_1"), QStringLiteral("(none)"));
    QCOMPARE(stored, searched.isEmpty() ? QStringLiteral("(none)") : caption);
    if (!searched.isEmpty()) {
        QCOMPARE(listed(*finder_), QStringList{QStringLiteral("POS 단말")});
        // A new window reads the stored word.
        FrmProductFind reopened;
        QCOMPARE(reopened.btnFaveTxt[1]->text(), caption);
    }
}

// "POS" matches only code 5, which is combo index 4 after "(전체)", 3, 7 and 99. "세무" chooses code
// 1, which the combo lacks, so the combo stays on index 0.
void TestFrmProductFind::showProductFind_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("choose");
    QTest::addColumn<int>("comboIndex");  // the combo starts on "(전체)"
    QTest::newRow("chosen product is selected") << QStringLiteral("POS") << true << 4;
    QTest::newRow("closed without a choice") << QStringLiteral("POS") << false << 0;
    QTest::newRow("code missing from the combo") << QStringLiteral("세무") << true << 0;
}

void TestFrmProductFind::showProductFind() {
    QFETCH(QString, search);
    QFETCH(bool, choose);
    QFETCH(int, comboIndex);
    // The shared dialog is dropped so the only finder is the one ShowProductFind opens.
    finder_.reset();
    QWidget owner;
    auto* combo = new QComboBox(&owner);
    auto* anchor = new QPushButton(&owner);
    anchor->move(40, 30);
    combo->addItem(QStringLiteral("(전체)"), 0);
    for (int code : {3, 7, 99, 5}) combo->addItem(QString::number(code), code);  // no product 1
    combo->setCurrentIndex(0);
    owner.show();

    ScriptedPrompts script;
    QPoint placed;
    // The callback drives the modal dialog. It records where the dialog was placed, searches, then
    // selects or closes, and returns the dialog's result as the modal result.
    script.expectModal([&](QDialog& window) -> int {
        auto& finder = static_cast<FrmProductFind&>(window);
        placed = finder.pos();
        finder.txtFind->setText(search);
        finder.FindProducts(search);
        choose ? finder.btnSelect_Click() : finder.btnClose_Click();
        return finder.result();
    });
    ShowProductFind(&owner, combo, anchor);
    QVERIFY(script.allConsumed());
    // The dialog must open at the anchor's bottom-left corner, in global coordinates.
    QCOMPARE(placed, anchor->mapToGlobal(QPoint(0, anchor->height())));
    QCOMPARE(combo->currentIndex(), comboIndex);
}

QTEST_MAIN(TestFrmProductFind)
#include "test_frm_product_find.moc"
