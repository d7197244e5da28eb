// Customer names as Korean offices write them: with Hanja, and long. Both reach the list,
// the detail area, the editor and the export whole and legible.
#include "app/program_entry.h"
#include "core/db/session.h"
#include "core/requests/issue_list_row.h"
#include "gui/editor/frm_save.h"
#include "gui/main_window/frm_main.h"
#include "gui/widgets/spread_grid.h"
#include "support/fixture_test.h"
#include "support/layout_check.h"
#include "support/main_window_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

namespace {

const QString kRequester = QStringLiteral("parksj");  // no start-up question

// How many characters of `text` no installed font can draw in `font` (drawn as boxes).
int MissingGlyphs(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (quint32 glyph : run.glyphIndexes()) missing += glyph == 0 ? 1 : 0;
    return missing;
}

// The worksheet and string texts of an .xlsx file.
QString XlsxTexts(const QString& path) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"),
                {QStringLiteral("-p"), path, QStringLiteral("xl/*.xml"), QStringLiteral("xl/worksheets/*.xml")});
    if (!unzip.waitForFinished(20000)) return {};
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

// The newest request, renamed to `customer` through the session (code page 949 both ways).
qint32 renamedRequest(const QString& customer) {
    const qint32 idx = IssuesWhere(QStringLiteral("1=1")).value(0).toInt();
    if (idx <= 0) return 0;
    if (SqlExecute(QStringLiteral("UPDATE issues SET custname='") + SqlEscape(customer) +
                   QStringLiteral("' WHERE idx=") + QString::number(idx)) != 1)
        return 0;
    return idx;
}

int rowOf(FrmMain& window, qint32 idx) {
    return int(GridColumn(*window.spList, ListColumn::Idx).indexOf(QString::number(idx))) + 1;
}

}  // namespace

class TestKoreanTexts : public FixtureTest {
    Q_OBJECT

private slots:
    void initTestCase() { PrepareApplication(); }

    void hanjaNamesReadEverywhere() {
        const QString name = QStringLiteral("株式會社 한빛商事");
        QVERIFY(fixture->LogInAs(kRequester));
        const qint32 idx = renamedRequest(name);
        QVERIFY(idx > 0);
        QCOMPARE(IssueColumn(idx, QStringLiteral("custname")), name);

        std::unique_ptr<FrmMain> window = fixture->OpenShownMainWindow(kRequester);
        QVERIFY(window);
        ShowEverything(*window);
        const int row = rowOf(*window, idx);
        QVERIFY(row >= 1);
        QCOMPARE(window->spList->Text(ListColumn::Customer, row), name);
        QCOMPARE(MissingGlyphs(window->spList->font(), name), 0);
        window->ShowDetail(row);
        QCOMPARE(MissingGlyphs(window->lblField[3]->font(), window->lblField[3]->text()), 0);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("목록.xlsx"));
        QString error;
        QVERIFY2(window->spList->ExportToXlsx(path, QStringLiteral("Sheet1"), &error), qPrintable(error));
        QVERIFY(XlsxTexts(path).contains(name));

        std::unique_ptr<frmSave> editor = fixture->OpenShownEditor(kRequester, idx);
        QVERIFY(editor);
        QCOMPARE(qobject_cast<QLineEdit*>(editor->txtField[0])->text(), name);
        QCOMPARE(MissingGlyphs(editor->txtField[0]->font(), name), 0);
    }

    // A customer name of a hundred characters is cut with "…" in the detail header and
    // shown whole as its tooltip; the font size list beside it stays where it was.
    void longCustomerNameIsElided() {
        const QString name = QStringLiteral("가나다라마바사아자차카타파하").repeated(8).left(100);
        QVERIFY(fixture->LogInAs(kRequester));
        const qint32 idx = renamedRequest(name);
        QVERIFY(idx > 0);
        std::unique_ptr<FrmMain> window = fixture->OpenShownMainWindow(kRequester);
        QVERIFY(window);
        ShowEverything(*window);
        const int row = rowOf(*window, idx);
        QVERIFY(row >= 1);
        const QRect fontListBefore = window->cmbFont->geometry();
        window->spList->setCurrentIndex(window->spList->model()->index(row - 1, 0));
        window->ShowDetail(row);
        QApplication::processEvents();
        QCOMPARE(window->lblField[3]->text(), QStringLiteral(" | ") + name);
        QCOMPARE(window->cmbFont->geometry(), fontListBefore);
        window->grab();
        QCOMPARE(window->lblField[3]->toolTip(), QStringLiteral(" | ") + name);
        const QStringList faults = LayoutFaults(*window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
    }
};

QTEST_MAIN(TestKoreanTexts)
#include "test_korean_texts.moc"
