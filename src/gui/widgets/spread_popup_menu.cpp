/*
 * Builds a grid's right-button menu and carries out the entry the user picks. SpreadPopupEntries
 * lists entries whose two-digit prefixes are the numbers RunSpreadPopupCommand switches on.
 * ShowSpreadPopupMenu hands them to prompts().popupMenu and passes the returned number to
 * RunSpreadPopupCommand, which calls one helper from the anonymous namespace. Most helpers repeat
 * their grid changes on options.companion through onGrids, and row height and font size are also
 * written to the window's layout file. The even-row colour commands only store the colour; open
 * grids are not repainted.
 */
#include "gui/widgets/spread_popup_menu.h"

#include "core/platform/app_title.h"
#include "core/platform/user_prompts.h"
#include "gui/dialogs/frm_spr_rpt_col.h"
#include "gui/widgets/even_row_color.h"
#include "gui/widgets/spread_grid.h"
#include "gui/widgets/spread_layout_ini.h"
#include "gui/widgets/spread_shortcuts.h"
#include "gui/widgets/spread_utils.h"

#include <QWidget>

#include <cmath>
#include <functional>
#include <optional>

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kSubtotalsHidden = QStringLiteral("subtot_hidden");
const QColor kSeparatorColor(0, 255, 0);

// Every change to the grid is repeated on its companion.
template <typename Fn>
void onGrids(SpreadGrid* grid, const SpreadPopupOptions& options, Fn fn) {
    fn(grid);
    if (options.companion) fn(options.companion);
}

// Only the main grid's entry is written, under `key`, with the options' ini suffix and
// control-index setting, even when a companion took the same change.
void storeGeneral(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options, const QString& key, int value) {
    SaveSpreadIni_Gn(*owner, *grid, key, QString::number(value), options.iniSuffix, options.useControlIndex);
}

// Asks until the answer is empty or cancelled (nullopt) or a number `acceptable` takes.
// The whole part of the answer counts.
std::optional<int> askWholeNumber(const QString& prompt, const QString& title, int preset,
                                  const std::function<bool(int)>& acceptable) {
    // A non-numeric, non-finite or unacceptable answer asks again with the same preset and no
    // warning. For example, "12.7" gives 12, and "-0.5" gives 0, which the height and size rules
    // accept as the default.
    for (;;) {
        const std::optional<QString> answer = prompts().input(prompt, title, QString::number(preset));
        if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
        bool ok = false;
        const double number = answer->trimmed().toDouble(&ok);
        // The 1e9 bound keeps the conversion to int in range before `acceptable` sees the value.
        if (ok && std::isfinite(number) && std::abs(number) < 1e9 && acceptable(int(number))) return int(number);
    }
}

void changeRowHeight(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options) {
    // The height of the ordinary rows (-1) is offered as the preset and used to detect an
    // unchanged answer.
    const int current = grid->RowHeight(-1);
    const std::optional<int> height = askWholeNumber(
        QStringLiteral("변경할 그리드의 줄높이를 입력하세요.(입력범위: 8~300, 0:기본값)"),
        QStringLiteral("그리드의 줄높이 변경"), current, [](int v) { return v == 0 || (v >= 8 && v <= 300); });
    // A cancelled, empty or unchanged answer changes nothing and stores nothing.
    if (!height || *height == current) return;
    onGrids(grid, options, [&](SpreadGrid* g) {
        if (*height == 0) {
            g->ApplyDesignDefaults();
        } else {
            g->SetRowHeight(-1, *height);
            // The header row is kept 2 higher than the cells, so an answer of 20 gives the header
            // 22.
            g->SetRowHeight(0, *height + 2);
        }
    });
    // 0 is stored as well, so the layout file records that the default is in use.
    storeGeneral(owner, grid, options, QStringLiteral("RowHeight"), *height);
}

void changeFontSize(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options) {
    // The current size is truncated to a whole number, both for the preset and for the unchanged
    // check.
    const int current = int(grid->FontSize());
    const std::optional<int> size = askWholeNumber(
        QStringLiteral("변경할 글자의 크기를 입력하세요.(입력범위: 8~60, 0:기본값)"),
        QStringLiteral("그리드내 글자크기 변경"), current, [](int v) { return v == 0 || (v >= 8 && v <= 60); });
    if (!size || *size == current) return;
    onGrids(grid, options, [&](SpreadGrid* g) {
        if (*size == 0) {
            g->ApplyDesignDefaults();
        } else {
            g->SetFontSize(*size);
            g->SetHeaderFontSize(*size);
        }
    });
    storeGeneral(owner, grid, options, QStringLiteral("FontSize"), *size);
}

void resetLayout(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options) {
    // Lines are joined with CR-LF pairs, giving a blank line between the parts.
    const QString question = QStringLiteral("해당폼의 폼의 위치 및 크기, 그리드의 각 칸의 넓이") + kCrLf + kCrLf +
                             QStringLiteral(", 줄높이, 글자크기등이 모두 초기화 됩니다.") + kCrLf + kCrLf +
                             QStringLiteral("초기화 하시겠습니까?");
    if (MsgQuestion(question, QString(), true) != MsgYes) return;
    // If the layout entry for this window (object name plus ini suffix) cannot be deleted, the
    // grids are left as they are.
    if (!DelFormIni(owner->objectName() + options.iniSuffix)) return;
    // The design defaults are applied at once, but the window's own position and size come back
    // only when it is reopened, which the message says.
    onGrids(grid, options, [](SpreadGrid* g) { g->ApplyDesignDefaults(); });
    MsgInfo(QStringLiteral("초기화를 완료하였습니다.") + kCrLf + kCrLf +
            QStringLiteral("현재창을 닫고 다시 열어 주셔야 초기화된 형태가 제대로 보여집니다."));
}

void toggleSubtotals(SpreadGrid* grid, const SpreadPopupOptions& options) {
    // Without rememberSubtotalState every call hides the subtotal rows. With it, the grid tag
    // records the state, so alternate calls hide and show them.
    bool hide = true;
    if (options.rememberSubtotalState) {
        hide = grid->GridTag() != kSubtotalsHidden;
        grid->SetGridTag(hide ? kSubtotalsHidden : QString());
    }
    // Redraw is off while rows are hidden one by one and is turned back on after the active cell
    // returns to (1, 1).
    grid->SetRedraw(false);
    for (int row = 1; row <= grid->MaxRows(); ++row)
        if (grid->RowTag(row) == kSubtotalTag) grid->SetRowHidden(row, hide);
    grid->SetActiveCell(1, 1);
    grid->SetRedraw(true);
    // The companion takes the grid's tag, but each of its subtotal rows flips its own hidden state
    // rather than following `hide`.
    if (SpreadGrid* other = options.companion) {
        other->SetGridTag(grid->GridTag());
        other->SetRedraw(false);
        for (int row = 1; row <= other->MaxRows(); ++row)
            if (other->RowTag(row) == kSubtotalTag) other->SetRowHidden(row, !other->RowHidden(row));
        other->SetRedraw(true);
    }
}

// Subtotal and grand-total rows are forced visible while every other row flips, so calling twice
// on a fully shown grid hides the detail rows and then shows them again.
void subtotalsOnly(SpreadGrid* grid, const SpreadPopupOptions& options) {
    onGrids(grid, options, [](SpreadGrid* g) {
        g->SetRedraw(false);
        for (int row = 1; row <= g->MaxRows(); ++row) {
            const QString tag = g->RowTag(row);
            const bool total = tag == kSubtotalTag || tag == kGrandTotalTag;
            g->SetRowHidden(row, total ? false : !g->RowHidden(row));
        }
        g->SetActiveCell(1, 1);
        g->SetRedraw(true);
    });
}

// The answer is read in its own loop, unlike askWholeNumber, so a non-number and an out-of-range
// value each get a warning before asking again.
void separatorLines(SpreadGrid* grid, const SpreadPopupOptions& options) {
    const QString prompt =
        QStringLiteral("몇줄마다 구분선을 표시하시겠습니까?") + kCrLf + kCrLf + QStringLiteral("가능범위: 2 ~ 10000");
    int every = 0;
    for (;;) {
        const std::optional<QString> answer = prompts().input(prompt, gAppTitle, QStringLiteral("5"));
        if (!answer || answer->trimmed().isEmpty()) return;
        bool ok = false;
        const double number = answer->trimmed().toDouble(&ok);
        if (!ok) {
            MsgWarn(QStringLiteral("입력값이 숫자가 아닙니다. 다시 입력해 주십시요."));
        } else if (number < 2 || number > 10000) {
            MsgWarn(QStringLiteral("입력값이 범위를 벗어났습니다. 다시 입력해 주십시요."));
        } else {
            // The fraction is dropped, so 5.9 gives every 5th row.
            every = int(number);
            break;
        }
    }
    onGrids(grid, options, [every](SpreadGrid* g) {
        g->SetRedraw(false);
        // Old separators are removed first: a row whose column-1 background is the separator
        // colour turns white across all columns. Without this, changing from 5 to 3 would keep
        // rows 5 and 10 marked.
        for (int row = 1; row <= g->MaxRows(); ++row)
            if (g->BackColor(1, row) == kSeparatorColor) g->SetBackColor(-1, row, Qt::white);
        // With every = 5 and 20 rows, rows 5, 10, 15 and 20 are painted across all columns.
        for (int row = every; row <= g->MaxRows(); row += every) g->SetBackColor(-1, row, kSeparatorColor);
        g->SetRedraw(true);
    });
}

void changeRowNumberWidth(SpreadGrid* grid, const SpreadPopupOptions& options) {
    // Column 0 is the row-number column, so its width is the one offered and changed.
    const int current = int(grid->ColWidth(0));
    const std::optional<int> width =
        askWholeNumber(QStringLiteral("변경할 그리드의 줄번호 넓이를 입력하세요.(입력범위: 1~9)"),
                       QStringLiteral("그리드 줄번호 넓이 변경"), current, [](int v) { return v >= 1 && v <= 9; });
    if (!width || *width == current) return;
    onGrids(grid, options, [&](SpreadGrid* g) { g->SetColWidth(0, *width); });
}

void changeEvenRowColor() {
    const QColor current = EvenRowColor();
    const std::optional<QColor> chosen = prompts().color(QStringLiteral("짝수줄 배경색 선택"), current);
    // A cancelled dialog, an invalid colour or the same RGB leaves the stored colour alone.
    if (!chosen || !chosen->isValid() || chosen->rgb() == current.rgb()) return;
    SaveEvenRowColor(*chosen);
    MsgInfo(QStringLiteral("짝수줄 배경색이 변경되었습니다.") + kCrLf + kCrLf +
            QStringLiteral("현재 열려진 창을 닫고 다시 열어야 적용된 색상을 확인하실 수 있습니다."));
}

void defaultEvenRowColor() {
    if (MsgQuestion(QStringLiteral("짝수줄 배경색을 기본색상으로 변경하시겠습니까?"),
                    QStringLiteral("짝수줄 기본 색상"), false) != MsgYes)
        return;
    ResetEvenRowColor();
    MsgInfo(QStringLiteral("짝수줄 배경색이 기본색상으로 변경되었습니다.") + kCrLf + kCrLf +
            QStringLiteral("현재 열려진 창을 닫고 다시 열어야 적용된 색상을 확인하실 수 있습니다."));
}

}  // namespace

QStringList SpreadPopupEntries(const SpreadGrid& grid, const SpreadPopupOptions& options) {
    const QString separator = QStringLiteral("-");
    // The first two characters of each entry are its command number; "-" entries are separators.
    QStringList entries{QStringLiteral("08구분선 표시")};
    // The row-number width entry is offered only when row headers are shown.
    if (grid.RowHeadersShown()) entries << QStringLiteral("09그리드 줄번호 넓이 변경");
    entries << separator << QStringLiteral("01그리드 【줄높이】변경") << QStringLiteral("02【글자크기】       변경")
            << separator << QStringLiteral("03폼 및 그리드 설정【초기화】");
    if (options.reportColumns) {
        entries << separator << QStringLiteral("04【보고서】용 칼럼 설정");
        // The shortcut list is offered only together with the report-column entry.
        if (options.shortcuts) entries << separator << QStringLiteral("05시트내 【단축키】 목록");
    }
    if (options.subtotals)
        entries << separator << QStringLiteral("06【소계】숨김/보기") << QStringLiteral("07【소계만】보기/해제");
    entries << separator << QStringLiteral("10짝수줄 배경색 설정") << QStringLiteral("11짝수줄 기본 배경색");
    entries << separator << QStringLiteral("00메    뉴      닫    기");
    return entries;
}

void ShowSpreadPopupMenu(QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options) {
    const int command = prompts().popupMenu(owner, SpreadPopupEntries(*grid, options));
    RunSpreadPopupCommand(command, owner, grid, options);
}

void RunSpreadPopupCommand(int command, QWidget* owner, SpreadGrid* grid, const SpreadPopupOptions& options) {
    switch (command) {
    case 1: changeRowHeight(owner, grid, options); break;
    case 2: changeFontSize(owner, grid, options); break;
    case 3: resetLayout(owner, grid, options); break;
    // Report columns are checked again because RunSpreadPopupCommand can be called with any
    // number, not only one from the shown menu.
    case 4:
        if (options.reportColumns)
            ShowSprRPTCol(owner, grid, SprRptColMode::ReportColumns, options.iniSuffix, options.useControlIndex);
        break;
    case 5: ShowSpreadShortcuts(grid); break;
    case 6: toggleSubtotals(grid, options); break;
    case 7: subtotalsOnly(grid, options); break;
    case 8: separatorLines(grid, options); break;
    case 9: changeRowNumberWidth(grid, options); break;
    case 10: changeEvenRowColor(); break;
    case 11: defaultEvenRowColor(); break;
    default: break;  // 0: menu closed
    }
}
