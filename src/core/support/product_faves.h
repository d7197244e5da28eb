#pragma once
#include <QString>
#include <optional>

// The product finder's ten favourite search words, stored per user in section "Config".
inline constexpr int kProductFaveCount = 10;

QString ProductFaveKey(int index);
// The stored word, or the word the button carries when nothing is stored.
QString LoadProductFave(int index);
void SaveProductFave(int index, const QString& word);

// What the favourite input box's answer makes of a button's word: the new word, or nullopt
// when the box was cancelled, left empty or answered with the same word.
std::optional<QString> ChangedFave(const std::optional<QString>& answer, const QString& current);
