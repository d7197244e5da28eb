/*
 * Keeps the even-row background in the shared settings store as one decimal number and converts
 * between that number and a QColor.
 */
#include "gui/widgets/even_row_color.h"

#include "core/platform/settings_store.h"

namespace {
const QString kApp = QStringLiteral("노르바공통");
const QString kSection = QStringLiteral("Config");
const QString kKey = QStringLiteral("그리드짝수줄배경색");
}  // namespace

QColor DefaultEvenRowColor() { return QColor(243, 249, 251); }

// Red sits in the low byte, green next and blue above: rgb(1, 2, 3) gives 1 + 512 + 196608 =
// 197121.
int ColorToNumber(const QColor& color) { return color.red() + color.green() * 256 + color.blue() * 65536; }

QColor NumberToColor(int number) { return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF); }

QColor EvenRowColor() {
    bool ok = false;
    const int number = GetSetting(kApp, kSection, kKey).trimmed().toInt(&ok);
    // Text that does not parse, or a number of 0 or below, falls back to the default, so a stored
    // black reads back as the default.
    return ok && number > 0 ? NumberToColor(number) : DefaultEvenRowColor();
}

void SaveEvenRowColor(const QColor& color) { SaveSetting(kApp, kSection, kKey, QString::number(ColorToNumber(color))); }

// Empty text fails to parse, so EvenRowColor then returns the default.
void ResetEvenRowColor() { SaveSetting(kApp, kSection, kKey, QString()); }
