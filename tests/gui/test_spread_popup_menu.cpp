/*
 * Drives the grid's context menu through ShowSpreadPopupMenu, with ScriptedPrompts answering each
 * menu choice, input box, question, message and colour picker in order. It then checks the grid,
 * an optional companion grid, the form's INI file and the shared settings. Each test starts from a
 * fresh owner widget named FrmTest that holds a 3-column, 5-row grid named spList, and the INI
 * file is removed first, so nothing one test stores reaches the next. SpreadPopupEntries is
 * checked on its own, as a sequence of two-character codes that depends on the row-header flag and
 * on the report, shortcut and subtotal options.
 */
#include "core/platform/profile_ini.h"
#include "core/platform/program_folder.h"
#include "core/platform/settings_store.h"
#include "gui/widgets/even_row_color.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"
#include "gui/widgets/spread_popup_menu.h"
#include "gui/widgets/spread_utils.h"
#include "support/scripted_prompts.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSpreadPopupMenu : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Owns grid_ as its Qt child, so the delete in cleanup frees both.
    QWidget* owner_ = nullptr;
    SpreadGrid* grid_ = nullptr;

    // Reads key from the section named after the grid object plus "_General" in the INI of the
    // form named FrmTest. "(none)" comes back only when the key is absent, so tests can tell
    // "never stored" apart from a stored 0.
    QString stored(const QString& key) const {
        return GetPrivateProfileText(FormIniPath("FrmTest"), "spList_General", key, "(none)");
    }
    // Reduces each menu entry to its first two characters, so the comparison ignores captions; a
    // separator "-" stays as it is.
    QStringList codes(const QStringList& entries) const {
        QStringList result;
        for (const QString& e : entries) result << e.left(2);
        return result;
    }
    // Reports the data rows whose column 2 has pure green background, which is how the
    // separator-line choice marks every n-th row.
    QList<int> greenRows() const {
        QList<int> rows;
        for (int row = 1; row <= grid_->MaxRows(); ++row)
            if (grid_->BackColor(2, row) == QColor(0, 255, 0)) rows << row;
        return rows;
    }

private slots:
    // Points the program folder and the settings root at the temporary directory, so FormIniPath
    // and GetSetting read and write only there.
    void initTestCase() {
        SetProgramFolder(dir_.path());
        SetSettingsRoot(dir_.path());
    }
    void init() {
        // Removes the INI left by an earlier test, so the "(none)" checks start from nothing.
        QFile::remove(FormIniPath("FrmTest"));
        owner_ = new QWidget;
        owner_->setObjectName("FrmTest");
        grid_ = new SpreadGrid(owner_);
        grid_->setObjectName("spList");
        grid_->SetMaxCols(3);
        grid_->SetMaxRows(5);
    }
    void cleanup() { delete owner_; }

    void entries_data() {
        QTest::addColumn<bool>("rowHeaders");
        QTest::addColumn<bool>("report");
        QTest::addColumn<bool>("shortcuts");
        QTest::addColumn<bool>("subtotals");
        QTest::addColumn<QString>("codes");
        // With every flag off except row headers, the codes show the base menu; the other rows add
        // or drop codes against it.
        QTest::newRow("plain") << true << false << false << false << "08 09 - 01 02 - 03 - 10 11 - 00";
        // Hiding row headers drops only 09.
        QTest::newRow("no row headers") << false << false << false << false << "08 - 01 02 - 03 - 10 11 - 00";
        // Shortcuts alone add nothing; the codes match "plain".
        QTest::newRow("shortcuts need the report entry")
            << true << false << true << false << "08 09 - 01 02 - 03 - 10 11 - 00";
        // Report columns with shortcuts add 04 and 05, each followed by its own separator.
        QTest::newRow("report and shortcuts")
            << true << true << true << false << "08 09 - 01 02 - 03 - 04 - 05 - 10 11 - 00";
        // Subtotals add the pair 06 07 as one group.
        QTest::newRow("subtotals") << true << false << false << true << "08 09 - 01 02 - 03 - 06 07 - 10 11 - 00";
    }
    void entries() {
        QFETCH(bool, rowHeaders);
        QFETCH(bool, report);
        QFETCH(bool, shortcuts);
        QFETCH(bool, subtotals);
        QFETCH(QString, codes);
        grid_->SetRowHeadersShown(rowHeaders);
        SpreadPopupOptions options;
        options.shortcuts = shortcuts;
        options.subtotals = subtotals;
        options.reportColumns = report;
        QCOMPARE(this->codes(SpreadPopupEntries(*grid_, options)).join(' '), codes);
    }

    void reportColumnsCommandOpensTheReportColumnDialog() {
        ScriptedPrompts script;
        SpreadPopupOptions options;
        options.reportColumns = true;
        QString opened;
        // Picks menu choice 4 and records the name and title of the first modal dialog, which is
        // closed with result 0.
        script.expectPopup(4).expectModal([&](QDialog& dialog) {
            opened = dialog.objectName() + ": " + dialog.windowTitle();
            return 0;
        });
        ShowSpreadPopupMenu(owner_, grid_, options);
        QCOMPARE(opened, QStringLiteral("FrmSprRPTCol: 보고서용 컬럼설정"));
    }

    void rowHeight() {
        ScriptedPrompts script;
        SpreadGrid companion;
        SpreadPopupOptions options;
        options.companion = &companion;
        // The height of row -1 is the grid's default row height, used here as the design value to
        // compare and restore against.
        const int design = grid_->RowHeight(-1);
        const QString prompt = "변경할 그리드의 줄높이를 입력하세요.(입력범위: 8~300, 0:기본값)";

        // Entering the value already shown counts as no change, so nothing is written to the INI.
        script.expectPopup(1).expectInput(prompt + QStringLiteral(" [%1]").arg(design), QString::number(design));
        ShowSpreadPopupMenu(owner_, grid_, options);
        QCOMPARE(stored("RowHeight"), QStringLiteral("(none)"));  // unchanged: nothing stored

        // "abc" is not a number and 7 is below the 8–300 range, so both are asked again. "30.7" is
        // accepted as 30, as the checks below show.
        script.expectPopup(1).expectInput(prompt, "abc").expectInput(prompt, "7").expectInput(prompt, "30.7");
        ShowSpreadPopupMenu(owner_, grid_, options);
        QCOMPARE(grid_->RowHeight(-1), 30);
        QCOMPARE(grid_->RowHeight(3), 30);
        // Row 0 reads 32 after the change, while the default and data rows read 30.
        QCOMPARE(grid_->RowHeight(0), 32);
        // The new height also goes to the companion grid.
        QCOMPARE(companion.RowHeight(-1), 30);
        QCOMPARE(stored("RowHeight"), QStringLiteral("30"));

        // 0 restores the design height and is itself stored as "0", not removed.
        script.expectPopup(1).expectInput(prompt + " [30]", "0");
        ShowSpreadPopupMenu(owner_, grid_, options);
        QCOMPARE(grid_->RowHeight(-1), design);
        QCOMPARE(stored("RowHeight"), QStringLiteral("0"));

        // Cancelling the input box ends the choice without any further prompt.
        script.expectPopup(1).expectInput(prompt, std::nullopt);
        ShowSpreadPopupMenu(owner_, grid_, options);
        QVERIFY(script.allConsumed());
    }

    void fontSize() {
        ScriptedPrompts script;
        const QString prompt = "변경할 글자의 크기를 입력하세요.(입력범위: 8~60, 0:기본값)";
        const int design = int(grid_->FontSize());

        script.expectPopup(2).expectInput(prompt + QStringLiteral(" [%1]").arg(design), QString::number(design));
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(stored("FontSize"), QStringLiteral("(none)"));

        // 61 is above the 8–60 range, so the prompt repeats and 14 is taken.
        script.expectPopup(2).expectInput(prompt, "61").expectInput(prompt, "14");
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(grid_->FontSize(), 14.0);
        QCOMPARE(stored("FontSize"), QStringLiteral("14"));

        script.expectPopup(2).expectInput(prompt + " [14]", "0");
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(int(grid_->FontSize()), design);
        QCOMPARE(stored("FontSize"), QStringLiteral("0"));
    }

    void separatorLines() {
        ScriptedPrompts script;
        const QString prompt = "몇줄마다 구분선을 표시하시겠습니까?";
        // The first prompt shows the range and 5 as its default. With 2 over 5 rows, rows 2 and 4
        // turn green.
        script.expectPopup(8).expectInput(prompt + "\r\n\r\n가능범위: 2 ~ 10000 [5]", "2");
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(greenRows(), QList<int>({2, 4}));

        // A non-number and an out-of-range 1 each get their own message before the prompt repeats.
        script.expectPopup(8)
            .expectInput(prompt, "x")
            .expectMessage("입력값이 숫자가 아닙니다. 다시 입력해 주십시요.")
            .expectInput(prompt, "1")
            .expectMessage("입력값이 범위를 벗어났습니다. 다시 입력해 주십시요.")
            .expectInput(prompt, "3");
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(greenRows(), QList<int>({3}));
        // Changing the interval to 3 clears the old bands: row 2 goes back to white and only row 3
        // stays green.
        QCOMPARE(grid_->BackColor(2, 2), QColor(Qt::white));
    }

    void subtotalRows() {
        ScriptedPrompts script;
        SpreadGrid companion;
        companion.SetMaxRows(5);
        // Both grids get the same tags, row 2 a subtotal and row 5 the grand total, so hiding can
        // be checked on each.
        for (SpreadGrid* g : {grid_, &companion}) {
            g->SetRowTag(2, kSubtotalTag);
            g->SetRowTag(5, kGrandTotalTag);
        }
        SpreadPopupOptions options;
        options.subtotals = true;
        options.rememberSubtotalState = true;
        options.companion = &companion;

        // Choice 6 toggles the subtotal rows on both grids. Because rememberSubtotalState is set,
        // each grid's tag records "subtot_hidden" while they are hidden and is cleared when they
        // show again.
        script.expectPopup(6);
        ShowSpreadPopupMenu(owner_, grid_, options);
        QVERIFY(grid_->RowHidden(2) && !grid_->RowHidden(1));
        QVERIFY(companion.RowHidden(2));
        QCOMPARE(grid_->GridTag(), QStringLiteral("subtot_hidden"));
        QCOMPARE(companion.GridTag(), QStringLiteral("subtot_hidden"));

        script.expectPopup(6);
        ShowSpreadPopupMenu(owner_, grid_, options);
        QVERIFY(!grid_->RowHidden(2) && !companion.RowHidden(2));
        QCOMPARE(grid_->GridTag(), QString());

        // Choice 7 leaves only the subtotal row 2 and the grand total row 5 visible, and the
        // active row ends up as 1.
        script.expectPopup(7);
        ShowSpreadPopupMenu(owner_, grid_, options);
        QList<int> shown;
        for (int row = 1; row <= 5; ++row)
            if (!grid_->RowHidden(row)) shown << row;
        QCOMPARE(shown, QList<int>({2, 5}));
        QCOMPARE(grid_->ActiveRow(), 1);
    }

    void resetLayoutDeletesTheFile() {
        ScriptedPrompts script;
        // Writes a font size into the INI so the file exists before the reset choice.
        SaveSpreadIni_Gn(*owner_, *grid_, "FontSize", "20");
        grid_->SetFontSize(20);
        script.expectPopup(3).expectQuestion("초기화 하시겠습니까?", false);
        ShowSpreadPopupMenu(owner_, grid_);
        QVERIFY(QFile::exists(FormIniPath("FrmTest")));

        // Only a yes answer deletes the INI file and brings the font size back below 20.
        script.expectPopup(3).expectQuestion("초기화 하시겠습니까?", true).expectMessage("초기화를 완료하였습니다.");
        ShowSpreadPopupMenu(owner_, grid_);
        QVERIFY(!QFile::exists(FormIniPath("FrmTest")));
        QVERIFY(grid_->FontSize() < 20);
    }

    void evenRowColour() {
        ScriptedPrompts script;
        ResetEvenRowColor();
        script.expectPopup(10).expectColor(DefaultEvenRowColor());
        // Picking the colour already in use stores nothing and shows no message.
        ShowSpreadPopupMenu(owner_, grid_);  // same colour: nothing stored, nothing said
        QCOMPARE(GetSetting("노르바공통", "Config", "그리드짝수줄배경색"), QString());

        script.expectPopup(10).expectColor(QColor(1, 2, 3)).expectMessage("짝수줄 배경색이 변경되었습니다.");
        ShowSpreadPopupMenu(owner_, grid_);
        // The shared setting holds the colour as one integer: 1 + 2×256 + 3×65536 = 197121, with
        // red in the lowest byte.
        QCOMPARE(GetSetting("노르바공통", "Config", "그리드짝수줄배경색"), QStringLiteral("197121"));
        QCOMPARE(EvenRowColor(), QColor(1, 2, 3));

        // Choice 11 asks first, and on yes brings back DefaultEvenRowColor.
        script.expectPopup(11)
            .expectQuestion("짝수줄 배경색을 기본색상으로 변경하시겠습니까?", true)
            .expectMessage("짝수줄 배경색이 기본색상으로 변경되었습니다.");
        ShowSpreadPopupMenu(owner_, grid_);
        QCOMPARE(EvenRowColor(), DefaultEvenRowColor());
    }
};

QTEST_MAIN(TestSpreadPopupMenu)
#include "test_spread_popup_menu.moc"
