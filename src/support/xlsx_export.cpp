/*
 * Writes a table to a one-sheet .xlsx with libxlsxwriter in constant-memory mode, taking cells row
 * by row from the table's cell callback. Texts that print back unchanged as numbers are written as
 * numbers, other non-empty texts as strings, and empty styled cells as blanks. Formats come from a
 * cache keyed on colours, bold and number format, so equal styles share one workbook format.
 */
#include "support/xlsx_export.h"

#include "support/r1c1_formula.h"

#include <QFile>
#include <QHash>

#include <xlsxwriter.h>

namespace {

// Packs a colour into 0xRRGGBB: red 255, green 128 and blue 0 give 0xFF8000.
uint32_t rgbOf(const QColor& c) { return (uint32_t(c.red()) << 16) | (uint32_t(c.green()) << 8) | uint32_t(c.blue()); }

// Only a text that a number prints back to exactly ("12", "-3.5", not "007" or "1e3")
// becomes a number, so codes with leading zeros stay as typed.
bool asNumber(const QString& text, double* number) {
    const FormulaValue v = FormulaValue::ofCellText(text);
    if (v.kind != FormulaValue::Number || FormatFormulaNumber(v.number) != text) return false;
    *number = v.number;
    return true;
}

class FormatCache {
public:
    explicit FormatCache(lxw_workbook* book) : book_(book) {}
    lxw_format* get(const XlsxCell& cell) {
        // An invalid colour keys as -1, so the default colour never shares a key with black, which
        // keys as 0.
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(cell.fore.isValid() ? qint64(rgbOf(cell.fore)) : -1)
                                .arg(cell.back.isValid() ? qint64(rgbOf(cell.back)) : -1)
                                .arg(cell.bold)
                                .arg(cell.numberFormat);
        if (lxw_format* found = formats_.value(key)) return found;
        lxw_format* format = workbook_add_format(book_);
        if (cell.fore.isValid()) format_set_font_color(format, rgbOf(cell.fore));
        if (cell.back.isValid()) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, rgbOf(cell.back));
        }
        if (cell.bold) format_set_bold(format);
        if (!cell.numberFormat.isEmpty()) format_set_num_format(format, cell.numberFormat.toUtf8().constData());
        formats_.insert(key, format);
        return format;
    }

private:
    lxw_workbook* book_;
    QHash<QString, lxw_format*> formats_;
};

}  // namespace

bool WriteXlsx(const QString& path, const QString& sheetName, const XlsxTable& table, QString* error) {
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    lxw_workbook_options options{};
    // Constant-memory mode needs rows written in ascending order, which the row-then-column loop
    // below keeps.
    options.constant_memory = LXW_TRUE;   // rows are written in order and need not stay in memory
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) return fail(QStringLiteral("cannot create %1").arg(path));

    // Sheet names are limited to 31 characters, so longer names are cut; an empty name becomes
    // Sheet1.
    const QByteArray name = (sheetName.isEmpty() ? QStringLiteral("Sheet1") : sheetName.left(31)).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    if (!sheet) {
        // The workbook is closed before failing so that its resources are freed.
        workbook_close(book);
        return fail(QStringLiteral("invalid sheet name %1").arg(sheetName));
    }
    if (table.widthChars)
        for (int c = 0; c < table.cols; ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), table.widthChars(c), nullptr);

    FormatCache formats(book);
    // Rows run from 0 to rows inclusive because row 0 is the header and rows 1..rows are the data.
    for (int r = 0; r <= table.rows; ++r) {
        for (int c = 0; c < table.cols; ++c) {
            const XlsxCell cell = table.cell(r, c);
            const bool styled = cell.fore.isValid() || cell.back.isValid() || cell.bold || !cell.numberFormat.isEmpty();
            lxw_format* format = styled ? formats.get(cell) : nullptr;
            double number = 0;
            if (asNumber(cell.text, &number)) {
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), number, format);
            } else if (!cell.text.isEmpty()) {
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.text.toUtf8().constData(), format);
            } else if (format) {
                worksheet_write_blank(sheet, lxw_row_t(r), lxw_col_t(c), format);
            }
        }
    }
    // The file is only complete once the workbook is closed, so the close result is the result of
    // the whole write.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) return fail(QString::fromUtf8(lxw_strerror(closed)));
    return true;
}
