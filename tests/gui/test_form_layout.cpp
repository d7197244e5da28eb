/*
 * Tests the per-window layout file: SaveFormPosition, SaveSpreadColWidth and SaveSpreadIni_Gn
 * write it, LoadFormIni applies it to a freshly built TestForm, and DelFormIni removes it.
 * initTestCase points the program folder at a temporary directory, and init empties its FormIni
 * entry before each test. Most checks compare a loaded form with an untouched design TestForm, so
 * any entry the loader rejects must leave the design value in place. The column dialog
 * FrmSprRPTCol, the grid popup menu and failed writes or deletes are driven through
 * ScriptedPrompts, which answers each expected modal, message, question or popup in turn.
 */
#include "core/platform/profile_ini.h"
#include "core/platform/program_folder.h"
#include "gui/dialogs/frm_spr_rpt_col.h"
#include "gui/widgets/form_ini.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"
#include "gui/widgets/spread_popup_menu.h"
#include "support/scripted_prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A window as it comes from its design: a list grid and an indexed summary grid.
struct TestForm {
    // The object name "FrmTest" picks the layout file, and both grids are children of this widget.
    QWidget form;
    SpreadGrid* spList;
    SpreadGrid* spSum;

    TestForm() {
        form.setObjectName("FrmTest");
        auto* layout = new QVBoxLayout(&form);
        spList = new SpreadGrid(&form);
        spList->setObjectName("spList");
        spSum = new SpreadGrid(&form);
        spSum->setObjectName("spSum");
        // With control index 1, spSum's sections carry "_1", as in spSum_1_ColsWidth and
        // spSum_1_FILEDHIDE below.
        spSum->SetControlIndex(1);
        // Both grids get five columns named by these ids, with the uppercased id as header text in
        // row 0 and a design width of 10.
        const QStringList ids{"no", "title", "worker", "date", "idx"};
        for (SpreadGrid* grid : {spList, spSum}) {
            grid->SetMaxCols(int(ids.size()));
            grid->SetMaxRows(3);
            for (int col = 1; col <= ids.size(); ++col) {
                grid->SetColId(col, ids[col - 1]);
                grid->SetText(col, 0, ids[col - 1].toUpper());
                grid->SetColWidth(col, 10);
            }
            layout->addWidget(grid);
        }
        spList->SetColHidden(5, true);  // the window's own key column
        // The design placement 120,90 at 640x480 is what a reset or a rejected entry must bring
        // back.
        form.move(120, 90);
        form.resize(640, 480);
    }
    // Lists column ids left to right and marks hidden ones with "-"; the design spList gives "no
    // title worker date idx-".
    QStringList order(const SpreadGrid* grid) const {
        QStringList ids;
        for (int col = 1; col <= grid->MaxCols(); ++col) ids << grid->ColId(col) + (grid->ColHidden(col) ? "-" : "");
        return ids;
    }
    QList<double> widths(const SpreadGrid* grid) const {
        QList<double> result;
        for (int col = 1; col <= grid->MaxCols(); ++col) result << grid->ColWidth(col);
        return result;
    }
};

// The path depends on the program folder set in initTestCase, so it must not be computed before
// that.
QString iniPath() { return FormIniPath("FrmTest"); }

void writeIni(const QByteArray& text) {
    QDir().mkpath(QFileInfo(iniPath()).absolutePath());
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// "(none)" stands for a missing key, so a test can tell it apart from any stored value.
QString stored(const QString& section, const QString& key) {
    return GetPrivateProfileText(iniPath(), section, key, "(none)");
}

}  // namespace

class TestFormLayout : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase() { SetProgramFolder(dir_.path()); }
    void init() {
        // Both a folder and a plain file named FormIni are removed, because
        // unwritableLayoutIsReportedNotClaimed leaves a file there.
        QDir(dir_.path() + "/FormIni").removeRecursively();
        QFile::remove(dir_.path() + "/FormIni");
    }

    void savedLayoutComesBackAndResetRemovesIt() {
        ScriptedPrompts script;
        // design is never loaded; its values are the reference that a reset must restore.
        const TestForm design;
        {
            // used is destroyed at the end of the block, so only the file carries its layout into
            // reopened.
            TestForm used;
            used.form.show();
            used.form.move(200, 150);
            used.form.resize(700, 520);
            // The form was shown first: a window that was never shown stores nothing (see
            // hiddenOrMinimisedWindowStoresNothing).
            QVERIFY(SaveFormPosition(used.form));
            used.spList->SetColWidth(2, 25.5);
            QVERIFY(SaveSpreadColWidth(used.form, *used.spList, 2));
            used.spSum->SetColWidth(3, 4);
            // With the extra true argument the width goes to the section that carries spSum's
            // control index, checked just below.
            QVERIFY(SaveSpreadColWidth(used.form, *used.spSum, 3, QString(), true));
            QVERIFY(SaveSpreadIni_Gn(used.form, *used.spList, "FontSize", "14"));
            QVERIFY(SaveSpreadIni_Gn(used.form, *used.spList, "RowHeight", "30"));
        }
        QCOMPARE(stored("spSum_1_ColsWidth", "3"), QStringLiteral("4"));

        TestForm reopened;
        LoadFormIni(&reopened.form);
        QCOMPARE(reopened.form.pos(), QPoint(200, 150));
        QCOMPARE(reopened.form.size(), QSize(700, 520));
        QCOMPARE(reopened.widths(reopened.spList), QList<double>({10, 25.5, 10, 10, 10}));
        QCOMPARE(reopened.widths(reopened.spSum), QList<double>({10, 10, 4, 10, 10}));
        QCOMPARE(reopened.spList->FontSize(), 14.0);
        // The stored RowHeight of 30 applies to data rows, while header row 0 reads 32.
        QCOMPARE(reopened.spList->RowHeight(2), 30);
        QCOMPARE(reopened.spList->RowHeight(0), 32);
        // No general entries were saved for spSum, so its font size stays at the design value.
        QCOMPARE(reopened.spSum->FontSize(), design.spSum->FontSize());

        // After the file is deleted, a new load gives back the design placement, widths and row
        // heights.
        QVERIFY(DelFormIni("FrmTest"));
        QVERIFY(!QFile::exists(iniPath()));
        TestForm afterReset;
        LoadFormIni(&afterReset.form);
        QCOMPARE(CurrentFormPlacement(afterReset.form), CurrentFormPlacement(design.form));
        QCOMPARE(afterReset.widths(afterReset.spList), design.widths(design.spList));
        QCOMPARE(afterReset.spList->RowHeight(1), design.spList->RowHeight(1));
    }

    void keepSizeAndNegativeLeft() {
        writeIni("[FormPosition]\r\nLeft=-300\r\nTop=40\r\nWidth=900\r\nHeight=700\r\n");
        TestForm plain;
        LoadFormIni(&plain.form);
        // Without the keep-size flag, Left=-300 is rejected and the design left of 120 stays,
        // while Top, Width and Height are taken from the file.
        QCOMPARE(QRect(plain.form.pos(), plain.form.size()), QRect(120, 40, 900, 700));
        TestForm kept;
        // With the fourth argument true, the design size 640x480 is kept and the file's left of
        // -300 is applied.
        LoadFormIni(&kept.form, true, QString(), true);
        QCOMPARE(QRect(kept.form.pos(), kept.form.size()), QRect(-300, 40, 640, 480));
    }

    void closedMaximisedReopensMaximisedWithItsNormalSize() {
        {
            TestForm used;
            used.form.show();
            used.form.move(210, 160);
            used.form.resize(720, 530);
            QVERIFY(SaveFormPosition(used.form));
            used.form.showMaximized();
            // Saving while maximised records WindowState 2 but keeps the normal width of 720 saved
            // just before.
            QVERIFY(SaveFormPosition(used.form));
        }
        QCOMPARE(stored("FormPosition", "WindowState"), QStringLiteral("2"));
        QCOMPARE(stored("FormPosition", "Width"), QStringLiteral("720"));
        TestForm reopened;
        LoadFormIni(&reopened.form);
        QVERIFY(reopened.form.isMaximized());
        // The form reopens maximised, and its normal geometry is the one saved before maximising.
        QCOMPARE(QRect(reopened.form.pos(), reopened.form.size()), QRect(210, 160, 720, 530));
    }

    void hiddenOrMinimisedWindowStoresNothing() {
        TestForm form;
        QVERIFY(!SaveFormPosition(form.form));
        QVERIFY(!SaveSpreadColWidth(form.form, *form.spList, 1));  // a width set while building
        form.form.showMinimized();
        // A minimised window is refused as well, so no file is ever created.
        QVERIFY(!SaveFormPosition(form.form));
        QVERIFY(!QFile::exists(iniPath()));
    }

    void companionGridGetsTheSameWidth() {
        TestForm form;
        form.form.show();
        form.spList->SetColWidth(4, 18);
        // The last argument names a companion grid that gets the same width; with the index flag
        // false its section is spSum_ColsWidth, without the control index.
        QVERIFY(SaveSpreadColWidth(form.form, *form.spList, 4, QString(), false, form.spSum));
        QCOMPARE(stored("spList_ColsWidth", "4"), QStringLiteral("18"));
        QCOMPARE(stored("spSum_ColsWidth", "4"), QStringLiteral("18"));
    }

    // Whatever a hand-edited file holds, the window opens, on a screen, with the design
    // value for every entry it cannot use.
    void unusableValuesKeepTheDesign_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("text for numbers") << QByteArray(
            "[FormPosition]\nLeft=abc\nTop=\nWidth=wide\nHeight=1e400\nWindowState=x\n"
            "[spList_ColsWidth]\n1=narrow\n2=\n[spList_General]\nFontSize=big\nRowHeight=tall\n");
        QTest::newRow("out of range") << QByteArray(
            "[FormPosition]\nLeft=0\nTop=-20\nWidth=-5\nHeight=0\n"
            "[spList_ColsWidth]\n1=-4\n2=0\n3=99999\n4=1e308\n"
            "[spList_General]\nFontSize=0\nRowHeight=7\n");
        // Coordinates beyond every screen must be dropped so that the window opens where it can be
        // seen.
        QTest::newRow("off every screen") << QByteArray("[FormPosition]\nLeft=30000\nTop=30000\n");
        QTest::newRow("huge numbers") << QByteArray(
            "[FormPosition]\nLeft=1e300\nTop=99999999999\nWidth=4e9\n"
            "[spList_General]\nFontSize=1e300\nRowHeight=-1e300\n");
        // The bytes include a NUL, so the length comes from sizeof minus the terminator rather
        // than from a C-string length.
        static const char binary[] = "\x00\xff\xfe garbage ]]][[\n=\n==1\n[\n";
        QTest::newRow("not an ini file") << QByteArray(binary, sizeof binary - 1);
        QTest::newRow("empty file") << QByteArray();
    }
    void unusableValuesKeepTheDesign() {
        QFETCH(QByteArray, file);
        writeIni(file);
        const TestForm design;
        TestForm loaded;
        LoadFormIni(&loaded.form);
        // Placement is compared through CurrentFormPlacement rather than raw pos and size.
        QCOMPARE(CurrentFormPlacement(loaded.form), CurrentFormPlacement(design.form));
        QCOMPARE(loaded.widths(loaded.spList), design.widths(design.spList));
        QCOMPARE(loaded.spList->FontSize(), design.spList->FontSize());
        QCOMPARE(loaded.spList->RowHeight(1), design.spList->RowHeight(1));
        QCOMPARE(loaded.spList->RowHeight(0), design.spList->RowHeight(0));
    }

    void fullLayoutByColumnId() {
        // Column layout is keyed by column id, so "nosuch" has no column to act on and is ignored.
        writeIni(
            "[spList_ColsWidth]\ntitle=30\nnosuch=50\n"
            "[spList_FILEDHIDE]\nworker=1\nno=0\n"
            "[spList_FILEDHIDE_INIT]\nno=1\n"
            "[spList_ColsLocation]\ndate=1\ntitle=4\nnosuch=2\nworker=99\n"
            "[spSum_1_FILEDHIDE]\ndate=1\n");
        TestForm widthsOnly;
        LoadFormIni(&widthsOnly.form);
        // A default load applies widths only: order and hidden state stay as designed.
        QCOMPARE(widthsOnly.order(widthsOnly.spList).join(' '), QStringLiteral("no title worker date idx-"));

        TestForm full;
        // The fifth argument true also applies hidden state and column locations.
        LoadFormIni(&full.form, false, QString(), false, true);
        // "no" stays hidden although its own choice says shown; "idx" keeps its design state.
        QCOMPARE(full.order(full.spList).join(' '), QStringLiteral("date no- worker- title idx-"));
        // The stored width of 30 follows title to column 4.
        QCOMPARE(full.widths(full.spList), QList<double>({10, 10, 10, 30, 10}));
        // The header text moves with its column.
        QCOMPARE(full.spList->Text(4, 0), QStringLiteral("TITLE"));
        // The indexed grid reads its own spSum_1_FILEDHIDE section, which hides date.
        QCOMPARE(full.order(full.spSum).join(' '), QStringLiteral("no title worker date- idx"));
    }

    void reportColumnDialog() {
        // worker's value " 1" has a leading space and must still read as ticked.
        writeIni("[spList_RPTCOL]\ntitle=0\nworker= 1\n");
        TestForm form;
        form.spList->SetColHidden(3, true);
        ScriptedPrompts script;
        QStringList listed;
        script.expectModal([&](QDialog& dialog) {
            auto& d = static_cast<FrmSprRPTCol&>(dialog);
            for (int i = 0; i < d.List1->count(); ++i)
                listed << d.List1->item(i)->text() + (d.List1->item(i)->checkState() == Qt::Checked ? "+" : "");
            // Unticking NO and saving stores no=0 and date=1, and keeps worker's stored choice
            // although worker was not listed.
            d.List1->item(0)->setCheckState(Qt::Unchecked);
            d.cmdSave->click();
            return d.result();
        });
        script.expectMessage("저장을 완료하였습니다.");
        ShowSprRPTCol(&form.form, form.spList, SprRptColMode::ReportColumns);
        // Hidden columns are not offered; a column without a stored choice is included.
        QCOMPARE(listed.join(' '), QStringLiteral("NO+ TITLE DATE+"));
        QCOMPARE(stored("spList_RPTCOL", "no"), QStringLiteral("0"));
        QCOMPARE(stored("spList_RPTCOL", "title"), QStringLiteral("0"));
        QCOMPARE(stored("spList_RPTCOL", "date"), QStringLiteral("1"));
        QCOMPARE(stored("spList_RPTCOL", "worker"), QStringLiteral("1"));
        QVERIFY(script.allConsumed());
    }

    void showHideDialogChoiceAppliesAtNextLoad() {
        // In ShowHide mode a tick means hidden: date is ticked from FILEDHIDE, and idx, hidden by
        // design, is not offered.
        writeIni("[spList_FILEDHIDE_INIT]\nidx=1\n[spList_FILEDHIDE]\ndate=1\n");
        TestForm form;
        ScriptedPrompts script;
        QStringList listed;
        QString note;
        script.expectModal([&](QDialog& dialog) {
            auto& d = static_cast<FrmSprRPTCol&>(dialog);
            note = d.windowTitle() + " / " + d.lblNote->text();
            for (int i = 0; i < d.List1->count(); ++i)
                listed << d.List1->item(i)->text() + (d.List1->item(i)->checkState() == Qt::Checked ? "+" : "");
            // Item 1 is TITLE, which is ticked so that it will be hidden.
            d.List1->item(1)->setCheckState(Qt::Checked);
            d.cmdSave->click();
            return d.result();
        });
        script.expectMessage("저장을 완료하였습니다.");
        ShowSprRPTCol(&form.form, form.spList, SprRptColMode::ShowHide);
        QCOMPARE(note, QStringLiteral("컬럼 [보기/숨김] 설정 / - 체크된 컬럼은 그리드에서 숨겨집니다."));
        QCOMPARE(listed.join(' '), QStringLiteral("NO TITLE WORKER DATE+"));
        QCOMPARE(form.order(form.spList).join(' '), QStringLiteral("no title worker date idx-"));  // untouched

        TestForm reopened;
        LoadFormIni(&reopened.form, false, QString(), false, true);
        // On the next full load title and date are hidden.
        QCOMPARE(reopened.order(reopened.spList).join(' '), QStringLiteral("no title- worker date- idx-"));
    }

    void closingWithUnsavedTicksAsks() {
        TestForm form;
        FrmSprRPTCol dialog(&form.form, form.spList, SprRptColMode::ReportColumns);
        dialog.show();
        ScriptedPrompts script;
        dialog.cmdClose->click();  // nothing changed: closes without a question
        QVERIFY(!dialog.isVisible());

        dialog.show();
        // chkAll toggles: with every item ticked at the start, one click clears them all.
        dialog.chkAll->click();  // all ticked at start: clears them all
        QCOMPARE(dialog.List1->item(0)->checkState(), Qt::Unchecked);
        const QString question = "수정된 내용이 저장되지 않았습니다. 그래도, 닫으시겠습니까?";
        // Answering no keeps the dialog open; Escape asks again, and yes closes it with nothing
        // written.
        script.expectQuestion(question, false);
        dialog.cmdClose->click();
        QVERIFY(dialog.isVisible());
        script.expectQuestion(question, true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!QFile::exists(iniPath()));
        QVERIFY(script.allConsumed());
    }

    void unwritableLayoutIsReportedNotClaimed() {
        // A file where the FormIni folder should be: nothing can be written there.
        QFile blocker(dir_.path() + "/FormIni");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TestForm form;
        form.form.show();
        ScriptedPrompts script;
        script.expectMessage("Error 75 (Path/File access error) in procedure SaveSpreadIni_Gn of Module modFormIni");
        // SaveSpreadIni_Gn reports the write error in the scripted message and returns false.
        QVERIFY(!SaveSpreadIni_Gn(form.form, *form.spList, "FontSize", "12"));
        // SaveFormPosition also returns false; no second message is scripted for it.
        QVERIFY(!SaveFormPosition(form.form));

        FrmSprRPTCol dialog(&form.form, form.spList, SprRptColMode::ReportColumns);
        script.expectMessage("Error 75 (Path/File access error) in procedure cmdSave_Click of Form FrmSprRPTCol");
        // The save handler is called directly; after the failure the dialog's result is Rejected.
        dialog.cmdSave_Click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(script.allConsumed());
    }

    void resetThatCannotDeleteSaysSo() {
        // A folder in place of the file makes deletion fail.
        QVERIFY(QDir().mkpath(iniPath() + "/locked"));  // the file's name taken by a folder
        TestForm form;
        ScriptedPrompts script;
        // The popup is answered with 3, which leads to the reset question; after yes, the delete
        // error is reported instead of success.
        script.expectPopup(3)
            .expectQuestion("초기화 하시겠습니까?", true)
            .expectMessage("Error 75 (Path/File access error) in procedure DelFormIni of Module modFormIni");
        ShowSpreadPopupMenu(&form.form, form.spList);
        QVERIFY(script.allConsumed());  // and no "초기화를 완료하였습니다."
    }
};

QTEST_MAIN(TestFormLayout)
#include "test_form_layout.moc"
