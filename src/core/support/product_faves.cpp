/*
 * Reads and writes the finder's favourite words through the settings store, under gAppTitle and
 * section "Config", with one key per index. A key with nothing stored falls back to a built-in
 * word for indexes 0..2 and to an empty text beyond them.
 */
#include "core/support/product_faves.h"

#include "core/platform/app_title.h"
#include "core/platform/settings_store.h"

namespace {
// Read together, the first three tell a new user how to set a favourite.
QString defaultFave(int index) {
    switch (index) {
    case 0: return QStringLiteral("마우스");
    case 1: return QStringLiteral("우클릭");
    case 2: return QStringLiteral("해보세요");
    default: return QString();
    }
}
}  // namespace

// The key is the fixed prefix followed by the decimal index, so index 3 ends in "3".
QString ProductFaveKey(int index) { return QStringLiteral("제품명FAVE_") + QString::number(index); }

QString LoadProductFave(int index) {
    return GetSetting(gAppTitle, QStringLiteral("Config"), ProductFaveKey(index), defaultFave(index));
}

void SaveProductFave(int index, const QString& word) {
    SaveSetting(gAppTitle, QStringLiteral("Config"), ProductFaveKey(index), word);
}

std::optional<QString> ChangedFave(const std::optional<QString>& answer, const QString& current) {
    if (!answer || answer->isEmpty() || *answer == current) return std::nullopt;
    return answer;
}
