#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Quick searches ("간편검색"): ready-made filter settings. Presets 0..7 belong to the
// buttons btnEasySearch(0..7), presets 10..13 to the entries 1..4 of cmbEasySearch.
QStringList EasySearchButtonCaptions();
QStringList EasySearchListEntries();
// The preset run by cmbEasySearch's entry; -1 for the blank entry 0.
int EasySearchPresetForListEntry(int entry);

// One code list setting: cmbCode(list) takes the entry whose item datum is `value`
// (ByCode) or the entry at position `value` (ByEntry); notEqual ticks chkNotCond(list).
struct EasyCodeChoice {
    enum class By { Code, Entry };
    int list = 0;
    By by = By::Code;
    int value = 0;
    bool notEqual = false;
    bool operator==(const EasyCodeChoice&) const = default;
};

// What a preset changes after the filters were reset; anything not named stays as reset
// (dates and the sort order stay as they were).
struct EasySearchSettings {
    std::optional<int> dateMode;
    std::optional<QDate> dateFrom, dateTo;
    QList<EasyCodeChoice> codes;  // applied in this order
    std::optional<int> textTarget;
    QString text;
    int myNameUserBox = -1;        // cmbUsers index that gets the user's own name, -1 none
    bool sortByDeveloper = false;  // sort the listed rows by developer afterwards
};

// userGroup: gUserGroup; userId: gUserId. Presets 8 and 9 have no settings of their own.
EasySearchSettings EasySearchSettingsFor(int preset, const QDate& today, int userGroup, const QString& userId);
