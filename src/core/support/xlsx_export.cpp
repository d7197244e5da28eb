/*
 * Writes a table to an .xlsx file with libxlsxwriter. The workbook is built under a temporary name
 * in the target folder, cells are written row by row with formats shared through a cache, and only
 * a workbook that was fully written and closed is renamed onto the target path. Any failure
 * removes the temporary file and reports a reason through error, and the count of cut cells is
 * passed out only on success.
 */
#include "core/support/xlsx_export.h"

#include "core/support/r1c1_formula.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryFile>

#include <cstdio>

#include <xlsxwriter.h>

namespace {

// Packs the colour as 0xRRGGBB, the form libxlsxwriter takes, dropping alpha.
uint32_t rgbOf(const QColor& c) { return (uint32_t(c.red()) << 16) | (uint32_t(c.green()) << 8) | uint32_t(c.blue()); }

// Only a text that a number prints back to exactly ("12", "-3.5", not "007" or "1e3")
// becomes a number, so codes with leading zeros stay as typed.
bool asNumber(const QString& text, double* number) {
    const FormulaValue v = FormulaValue::ofCellText(text);
    // The text must print back unchanged: "1.50" parses as 1.5, prints "1.5" and so stays text.
    if (v.kind != FormulaValue::Number || FormatFormulaNumber(v.number) != text) return false;
    *number = v.number;
    return true;
}

class FormatCache {
public:
    explicit FormatCache(lxw_workbook* book) : book_(book) {}
    lxw_format* get(const XlsxCell& cell) {
        // Cells alike in colours (-1 for none), bold and number format share one format. For
        // example, bold pure red on no fill has the key "16711680/-1/1/".
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(cell.fore.isValid() ? qint64(rgbOf(cell.fore)) : -1)
                                .arg(cell.back.isValid() ? qint64(rgbOf(cell.back)) : -1)
                                .arg(cell.bold)
                                .arg(cell.numberFormat);
        if (lxw_format* found = formats_.value(key)) return found;
        // Formats belong to the workbook; the cache holds only pointers, so it is used only while
        // book is open.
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

// A text cut to what a cell holds, never between the two halves of a surrogate pair.
QString cellText(const QString& text, bool* cut) {
    *cut = text.size() > kXlsxMaxCellText;
    if (!*cut) return text;
    // When the last unit kept would be a high surrogate, one unit less is kept so that the pair
    // goes out whole.
    const int keep = text.at(kXlsxMaxCellText - 1).isHighSurrogate() ? kXlsxMaxCellText - 1 : kXlsxMaxCellText;
    return text.left(keep);
}

// A free name in the folder of `path` for the workbook while it is written.
QString temporaryNameBeside(const QString& path) {
    const QFileInfo target(path);
    // The hidden name lies in the target's own folder, which lets the later rename stay within one
    // file system; QTemporaryFile fills in the XXXXXX.
    QTemporaryFile reserve(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                           QStringLiteral(".XXXXXX"));
    // The reserved file stays after reserve goes out of scope, so its name stays taken until the
    // workbook is written over it.
    reserve.setAutoRemove(false);
    if (!reserve.open()) return QString();
    return reserve.fileName();
}

// Puts the whole workbook in place of an older file of the name in one step.
bool replaceWith(const QString& written, const QString& path) {
    // If the direct rename fails, the old file is removed first and the rename retried, which
    // leaves a moment without any file at path.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0) return true;
    return (!QFile::exists(path) || QFile::remove(path)) && QFile::rename(written, path);
}

bool writeCells(lxw_workbook* book, lxw_worksheet* sheet, const XlsxTable& table, int* cutCells, QString* why) {
    FormatCache formats(book);
    // Rows 0 through table.rows are written, so table.rows + 1 rows in all.
    for (int r = 0; r <= table.rows; ++r) {
        for (int c = 0; c < table.cols; ++c) {
            const XlsxCell cell = table.cell(r, c);
            const bool styled = cell.fore.isValid() || cell.back.isValid() || cell.bold || !cell.numberFormat.isEmpty();
            // An unstyled cell gets a null format, which means the default style.
            lxw_format* format = styled ? formats.get(cell) : nullptr;
            double number = 0;
            lxw_error written = LXW_NO_ERROR;
            if (asNumber(cell.text, &number)) {
                written = worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), number, format);
            } else if (!cell.text.isEmpty()) {
                bool cut = false;
                const QByteArray text = cellText(cell.text, &cut).toUtf8();
                if (cut) ++*cutCells;
                written = worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), text.constData(), format);
            } else if (format) {
                written = worksheet_write_blank(sheet, lxw_row_t(r), lxw_col_t(c), format);
            }
            // The first failing cell stops the export, and it is named in the message counting
            // from 1.
            if (written != LXW_NO_ERROR) {
                *why = QStringLiteral("row %1, column %2: %3")
                           .arg(r + 1)
                           .arg(c + 1)
                           .arg(QString::fromUtf8(lxw_strerror(written)));
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool WriteXlsx(const QString& path, const QString& sheetName, const XlsxTable& table, QString* error, int* cutCells) {
    int cut = 0;
    if (cutCells) *cutCells = 0;
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return false;
    };
    const QString temporary = temporaryNameBeside(path);
    if (temporary.isEmpty()) return fail(QStringLiteral("cannot create %1").arg(path));
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;  // rows are written in order and need not stay in memory
    const QByteArray file = QFile::encodeName(temporary);
    lxw_workbook* book = workbook_new_opt(file.constData(), &options);
    if (!book) {
        QFile::remove(temporary);
        return fail(QStringLiteral("cannot create %1").arg(path));
    }

    // Sheet names are limited to 31 UTF-16 units, and an empty name becomes "Sheet1".
    const QByteArray name = (sheetName.isEmpty() ? QStringLiteral("Sheet1") : sheetName.left(31)).toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.constData());
    QString why;
    // A null sheet skips the cell writing, but the workbook is still closed below.
    if (!sheet) why = QStringLiteral("invalid sheet name %1").arg(sheetName);
    if (sheet && table.widthChars)
        for (int c = 0; c < table.cols; ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), table.widthChars(c), nullptr);
    const bool cellsWritten = sheet && writeCells(book, sheet, table, &cut, &why);
    const lxw_error closed = workbook_close(book);  // also frees the workbook after a failure
    // A close error replaces the reason only when the cells were written, so an earlier cell error
    // is kept.
    if (cellsWritten && closed != LXW_NO_ERROR) why = QString::fromUtf8(lxw_strerror(closed));
    if (!cellsWritten || closed != LXW_NO_ERROR) {
        QFile::remove(temporary);
        return fail(why);
    }
    // The reserved name was private to this user; the export is an ordinary file.
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    if (!replaceWith(temporary, path)) {
        QFile::remove(temporary);
        return fail(QStringLiteral("cannot replace %1").arg(path));
    }
    // On failure cutCells keeps the 0 set at the start.
    if (cutCells) *cutCells = cut;
    return true;
}
