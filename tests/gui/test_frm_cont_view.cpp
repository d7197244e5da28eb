// The request viewer, finding a request by number from the main window, and the work
// diary opened from the editor.
#include "core/db/session.h"
#include "core/platform/app_title.h"
#include "core/platform/clock.h"
#include "core/platform/settings_store.h"
#include "gui/diary/frm_biz_save.h"
#include "gui/editor/frm_cont_view.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "support/fixture_test.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

// Counts only visible FrmContView top-level windows, so a viewer that has been closed but not yet
// deleted is left out.
int openViewers() {
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmContView*>(w) && w->isVisible()) ++count;
    return count;
}

// Closes every FrmContView window, visible or not, then runs pending events so the closes are done
// before anything counts viewers again.
void closeViewers() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<FrmContView*>(w)) w->close();
    QApplication::processEvents();
}

}  // namespace

// Each slot runs against the fixture chosen in the constructor.
class TestFrmContView : public FixtureTest {
    Q_OBJECT

public:
    TestFrmContView() : FixtureTest(QStringLiteral("kimcs")) {}

private:
    // Viewers opened through the main window are separate top-level widgets. Closing them here
    // keeps openViewers() counts from carrying into the next slot.
    void tearDown() override { closeViewers(); }

private slots:
    void showsARequestWithItsColoursAndFiles() {
        // Takes the lowest-numbered request registered one day before the database's current date.
        // Its sixth field label is then expected to carry the colour checked below.
        const qint32 yesterday = QueryColumn(
                                     "SELECT idx FROM issues WHERE DATE(rgst_dttm) = CURDATE() - INTERVAL 1 DAY "
                                     "ORDER BY idx LIMIT 1")
                                     .value(0)
                                     .toInt();
        FrmContView viewer;
        // ShowRec returns true for a request it finds; both the window title and the sequence
        // label then show its number.
        QVERIFY(viewer.ShowRec(yesterday));
        QCOMPARE(viewer.windowTitle(), QString::number(yesterday));
        QCOMPARE(viewer.lblSEQ->text(), QString::number(yesterday));
        QVERIFY(viewer.lblField[5]->styleSheet().contains("#1e90ff"));

        // Picks a request whose only attachment is in the second slot, so each file button's state
        // can be checked on its own.
        const qint32 middleOnly = QueryColumn(
                                      "SELECT idx FROM issues WHERE filename1='' AND filename2<>'' AND filename3='' "
                                      "LIMIT 1")
                                      .value(0)
                                      .toInt();
        QVERIFY(viewer.ShowRec(middleOnly));
        // An empty slot keeps its default label and is disabled, while the filled slot shows the
        // stored file name.
        QCOMPARE(viewer.btnFileDownload[0]->text(), QString("첨부파일1"));
        QVERIFY(!viewer.btnFileDownload[0]->isEnabled());
        QVERIFY(viewer.btnFileDownload[1]->isEnabled());
        QCOMPARE(viewer.btnFileDownload[1]->text(),
                 QueryColumn(QString("SELECT filename2 FROM issues WHERE idx=%1").arg(middleOnly)).value(0));
        QVERIFY(!viewer.btnFileDownload[2]->isEnabled());
        // Download-all is enabled even though only one of the three slots holds a file.
        QVERIFY(viewer.btnFileDownloadAll->isEnabled());
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        // Saves a screenshot to the temp directory for looking at by eye; nothing compares it.
        viewer.grab().save(QDir::tempPath() + "/frm_cont_view.png");
    }

    void missingAndDeletedRequests() {
        // Each expect call queues a prompt the code must raise; allConsumed confirms that all of
        // them were used.
        ScriptedPrompts door;
        door.expectMessage("개발요청번호: 999999\r\n\r\n존재하지 않는 개발요청 번호입니다.");
        FrmContView missing;
        // An unknown number shows the not-found message, prefixed with that number, and ShowRec
        // returns false.
        QVERIFY(!missing.ShowRec(999999));

        FrmContView viewer;
        QVERIFY(viewer.ShowRec(296));
        // Deleting the row after it was shown sends the refresh down the not-found path. This time
        // the message carries no number prefix.
        SqlExecute("DELETE FROM issues WHERE idx=296");
        door.expectMessage("존재하지 않는 개발요청 번호입니다.");
        QTest::mouseClick(viewer.btnRefresh, Qt::LeftButton);
        QVERIFY(door.allConsumed());
    }

    void fontSizeCarriesToTheNextViewer() {
        {
            // The inner scope destroys the first viewer before the second is built, so the size
            // has to come from the stored setting.
            FrmContView first;
            first.cmbFontSize->setCurrentIndex(first.cmbFontSize->findText("24"));
            QCOMPARE(first.txtDetail[1]->font().pointSize(), 24);
        }
        FrmContView second;
        QCOMPARE(second.cmbFontSize->currentText(), QString("24"));
        QCOMPARE(second.txtDetail[0]->font().pointSize(), 24);
        // The chosen size is read back straight from the settings store.
        QCOMPARE(GetSetting(gAppTitle, "Config", "TextZoom_FontSize"), QString("24"));
    }

    void findByNumberOpensOneViewerPerRequest() {
        FrmMain window;
        window.show();
        ScriptedPrompts door;
        // Answering false to the question shown at startup lets the slot go on.
        door.expectQuestion("배포예정일이 지난 건이", false);
        QTRY_VERIFY(door.allConsumed());  // asked once the window is up
        // "12a" is refused with a format message and the prompt comes back. " #12 " is accepted,
        // so spaces and a leading # do not stop the number.
        door.expectInput("글번호를 입력하세요.", QString("12a"))
            .expectMessage("글번호 형식이 잘못되었습니다.")
            .expectInput("글번호를 입력하세요.", QString(" #12 "));
        QTest::mouseClick(window.btnFindNum, Qt::LeftButton);
        QCOMPARE(openViewers(), 1);
        window.OpenViewer(12);  // the open one is brought forward, not a second
        QCOMPARE(openViewers(), 1);

        door.expectInput("글번호를 입력하세요.", QString("13"));
        QTest::mouseClick(window.btnFindNum, Qt::LeftButton);
        // A different number opens a second viewer alongside the first.
        QCOMPARE(openViewers(), 2);
        door.expectPopup(2);  // recent numbers, most recent first: 13, 12
        // A right press shows the recent-number popup instead of the input prompt; the popup opens
        // no further viewer.
        QTest::mouseClick(window.btnFindNum, Qt::RightButton);
        QVERIFY(door.allConsumed());
        QCOMPARE(openViewers(), 2);
    }

    // Ctrl held on the press marks the opening for the editor, the right press's recent
    // numbers included.
    void ctrlRightPressOpensTheRecentNumberInTheEditor() {
        auto window = fixture->OpenShownMainWindow("tlm");
        QVERIFY(window);
        ScriptedPrompts door;
        door.expectInput("글번호를 입력하세요.", QString("12"));
        QTest::mouseClick(window->btnFindNum, Qt::LeftButton);
        QCOMPARE(openViewers(), 1);
        // Closing the viewer leaves 12 as the only recent number, so the popup lists one entry.
        closeViewers();
        qint32 edited = 0;
        // The handler records the editor's current index when the modal is a frmSave, then returns
        // 0 to end it.
        door.expectPopup(1).expectModal([&](QDialog& dialog) {
            if (auto* editor = qobject_cast<frmSave*>(&dialog)) edited = editor->CurIdx;
            return 0;
        });
        QTest::mouseClick(window->btnFindNum, Qt::RightButton, Qt::ControlModifier);
        QVERIFY(door.allConsumed());
        // The editor opened on 12 and no viewer appeared, so Ctrl sent the recent number to the
        // editor.
        QCOMPARE(edited, 12);
        QCOMPARE(openViewers(), 0);
    }

    void viewButtonMovesBetweenTheEdgesOfItsBox() {
        auto window = fixture->OpenShownMainWindow("tlm");
        QVERIFY(window);
        // The button's top in window coordinates before the press.
        const int top = window->btnView[1]->mapTo(window.get(), QPoint()).y();
        QTest::mouseClick(window->btnView[1], Qt::RightButton);
        // The move is not immediate, so the position is polled until it changes.
        QTRY_VERIFY(window->btnView[1]->mapTo(window.get(), QPoint()).y() != top);
        const int bottom = window->btnView[1]->mapTo(window.get(), QPoint()).y();
        // After the first press the button sits below the bottom edge of the second detail box.
        QVERIFY(bottom > window->txtDetail[1]->mapTo(window.get(), QPoint()).y() + window->txtDetail[1]->height() - 1);
        QVERIFY(bottom > top);
        QTest::mouseClick(window->btnView[1], Qt::RightButton);
        // A second press brings it back to the starting height.
        QTRY_COMPARE(window->btnView[1]->mapTo(window.get(), QPoint()).y(), top);
        QCOMPARE(openViewers(), 0);  // a right press opens nothing
    }

    void recentNumbersStartEmpty() {
        FrmMain window;
        ScriptedPrompts door;
        door.expectMessage("최근 검색한 글번호가 없습니다.");
        // Called directly on a fresh window: with nothing searched yet, the empty-history message
        // is shown.
        window.btnFindNum_RightClick();
        QVERIFY(door.allConsumed());
    }

    void diaryFromTheEditorLinksItsNumber() {
        // Takes the newest request of that worker whose bizseq is 0, so the link checked at the
        // end is a new one.
        const qint32 idx =
            QueryColumn("SELECT idx FROM issues WHERE worker='김철수' AND bizseq=0 ORDER BY idx DESC LIMIT 1")
                .value(0)
                .toInt();
        frmSave editor;
        QVERIFY(editor.OpenRec(idx));
        ScriptedPrompts door;
        // The diary is filled and saved inside the modal, which returns 1; the save then shows a
        // floating confirmation.
        door.expectModal([](QDialog& dialog) {
                auto& diary = static_cast<frmBizSave&>(dialog);
                diary.txtMemo->setPlainText("견적 검토 및 통화");
                diary.btnSave_Click();
                return 1;
            })
            .expectFloat("자료가 저장되었습니다.");
        editor.btnBizLogTo_Click();
        QVERIFY(door.allConsumed());
        // BizLogSeq gives the diary row the editor now links, and that row's note must be the memo
        // typed in the dialog.
        const qint32 seq = editor.BizLogSeq();
        QVERIFY(seq > 0);
        QCOMPARE(QueryColumn(QString("SELECT note FROM diary WHERE seq=%1").arg(seq)),
                 QStringList{"견적 검토 및 통화"});
        // Once a diary is linked, the button's stylesheet turns yellow.
        QVERIFY(editor.btnBizLogTo->styleSheet().contains("255, 255, 0"));
    }
};

QTEST_MAIN(TestFrmContView)
#include "test_frm_cont_view.moc"
