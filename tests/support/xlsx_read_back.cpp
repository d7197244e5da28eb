/*
 * Reads an .xlsx file back into cells so tests can assert on it. Each archive member is extracted
 * by a separate unzip -p process. The shared-strings list and the cellXfs styles are parsed first,
 * then the first sheet name is taken from workbook.xml. sheet1.xml is then walked cell by cell. A
 * cell's s attribute indexes the style list, and for type s its value indexes the strings list;
 * out-of-range indexes fall back to default-constructed entries.
 */
#include "support/xlsx_read_back.h"

#include <QList>
#include <QProcess>
#include <QXmlStreamReader>

namespace {

// One member of the archive; empty when it is not there.
QByteArray member(const QString& path, const QString& name, QString* error) {
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
    if (!unzip.waitForFinished(30000)) {
        *error = QStringLiteral("unzip did not run: ") + unzip.errorString();
        return {};
    }
    // A missing member makes unzip exit non-zero, which gives an empty array without an error
    // message, so an absent sharedStrings.xml or styles.xml just yields empty lists.
    return unzip.exitCode() == 0 ? unzip.readAllStandardOutput() : QByteArray();
}

// Everything inside <t> elements up to the end of the element the reader stands on.
QString texts(QXmlStreamReader& xml) {
    QString text;
    // The starting element's name is remembered so that nested elements of other names do not end
    // the scan. For example, <si><r><t>a</t></r><t>b</t></si> gives "ab".
    const QString end = xml.name().toString();
    while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == end))
        if (xml.isStartElement() && xml.name() == QLatin1String("t")) text += xml.readElementText();
    return text;
}

QStringList sharedStrings(const QByteArray& data) {
    QStringList strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si"))
            strings << texts(xml);
    return strings;
}

struct Style {
    QString numberFormat;
    QColor fill;
    bool bold = false;
};

// "FFE0F0E0" (alpha first) -> #E0F0E0
QColor argb(QStringView rgb) {
    // Only an eight-digit ARGB value is read and its first two digits (alpha) are dropped; any
    // other length gives an invalid colour.
    return rgb.size() == 8 ? QColor(QStringLiteral("#") + rgb.mid(2).toString()) : QColor();
}

QList<Style> styles(const QByteArray& data) {
    // Format ids that are neither listed here nor defined by a numFmt element map to an empty
    // code, which reads as General.
    QHash<int, QString> formats{{0, QString()},
                                {1, QStringLiteral("0")},
                                {2, QStringLiteral("0.00")},
                                {9, QStringLiteral("0%")},
                                {10, QStringLiteral("0.00%")}};
    QList<bool> fontsBold;
    QList<QColor> fills;
    QList<Style> xfs;
    QXmlStreamReader xml(data);
    // Holds the name of the last fonts, fills, cellXfs or cellStyleXfs element entered, so xf
    // entries under cellStyleXfs are skipped.
    QString section;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        const auto is = [&name](const char* element) { return name == QLatin1String(element); };
        const QXmlStreamAttributes a = xml.attributes();
        // Font, fill and xf entries are appended in document order, so their positions match the
        // fontId, fillId and cellXfs indexes used in the file. A b or fgColor element marks the
        // most recently added font or fill. Out-of-range ids give an invalid colour or false
        // boldness through QList::value.
        if (is("numFmt"))
            formats.insert(a.value("numFmtId").toInt(), a.value("formatCode").toString());
        else if (is("fonts") || is("fills") || is("cellXfs") || is("cellStyleXfs"))
            section = name.toString();
        else if (is("font") && section == QLatin1String("fonts"))
            fontsBold << false;
        else if (is("b") && section == QLatin1String("fonts"))
            fontsBold.last() = true;
        else if (is("fill"))
            fills << QColor();
        else if (is("fgColor") && section == QLatin1String("fills"))
            fills.last() = argb(a.value("rgb"));
        else if (is("xf") && section == QLatin1String("cellXfs"))
            xfs << Style{formats.value(a.value("numFmtId").toInt()), fills.value(a.value("fillId").toInt()),
                         fontsBold.value(a.value("fontId").toInt())};
    }
    return xfs;
}

// "AB12" -> (27, 11)
QPoint cellPosition(QStringView ref) {
    int col = 0, i = 0;
    // Letters are read in bijective base 26: "AB" is 1*26+2 = 28, which becomes column 27 after
    // subtracting one. The digits "12" become row 11 the same way.
    for (; i < ref.size() && ref[i].isLetter(); ++i) col = col * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    return QPoint(col - 1, ref.mid(i).toInt() - 1);
}

}  // namespace

XlsxReadBack ReadXlsxBack(const QString& path) {
    XlsxReadBack book;
    const QByteArray sheet = member(path, QStringLiteral("xl/worksheets/sheet1.xml"), &book.error);
    // A missing first sheet is the only case that returns early; the other members, if missing,
    // only leave strings, styles or the sheet name empty.
    if (sheet.isEmpty()) {
        // Keeps unzip's own message when unzip did not run, and names the path otherwise.
        if (book.error.isEmpty()) book.error = QStringLiteral("no first worksheet in ") + path;
        return book;
    }
    const QStringList strings = sharedStrings(member(path, QStringLiteral("xl/sharedStrings.xml"), &book.error));
    const QList<Style> xfs = styles(member(path, QStringLiteral("xl/styles.xml"), &book.error));

    QXmlStreamReader workbook(member(path, QStringLiteral("xl/workbook.xml"), &book.error));
    // The first sheet element in workbook.xml supplies the name.
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == QLatin1String("sheet")) {
            book.sheetName = workbook.attributes().value("name").toString();
            break;
        }

    QXmlStreamReader xml(sheet);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("c")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        const QPoint at = cellPosition(a.value("r"));
        const QString type = a.value("t").toString();
        // A cell without an s attribute gets index 0, which is the first cellXfs entry.
        const Style style = xfs.value(a.value("s").toInt());
        XlsxReadCell cell{QString(), false, 0, style.numberFormat, style.fill, style.bold};
        QString v;
        QString inlineText;
        // Reads child elements until this cell's end tag, keeping the last v value and the text of
        // an inline is element.
        while (!xml.atEnd() && !(xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("c"))) {
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("v"))
                v = xml.readElementText();
            else if (xml.name() == QLatin1String("is"))
                inlineText = texts(xml);
        }
        // Types s, inlineStr and str give text. Any other type with a non-empty v, including the
        // default numeric one, becomes a number that is kept both as a double and as written.
        if (type == QLatin1String("s"))
            cell.text = strings.value(v.toInt());
        else if (type == QLatin1String("inlineStr"))
            cell.text = inlineText;
        else if (type == QLatin1String("str"))
            cell.text = v;
        else if (!v.isEmpty()) {
            cell.number = true;
            cell.value = v.toDouble();
            cell.text = v;
        }
        // Cells without a value are still inserted, so styled empty cells count toward rows and
        // cols.
        book.cells.insert(at, cell);
        // The extents follow the highest cell seen: a lone cell at "C5" gives 5 rows and 3
        // columns.
        book.rows = std::max(book.rows, at.y() + 1);
        book.cols = std::max(book.cols, at.x() + 1);
    }
    // A parse error in the sheet replaces any earlier message, and the cells read before the error
    // are kept.
    if (xml.hasError()) book.error = xml.errorString();
    return book;
}
