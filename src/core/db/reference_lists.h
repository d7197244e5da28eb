#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// Products and code names, read once after login and used for every drop-down list and
// every code-to-name lookup of the run. Each table has three rows of equal length:
//   gPartList:   0 part.code, 1 part name, 2 person in charge (or "미정")
//   gIssueCodes: 0 div_cde, 1 cde, 2 cde_nm
using TextTable = std::array<QStringList, 3>;
extern TextTable gPartList;
extern TextTable gIssueCodes;

bool LoadPartList();
bool LoadIssueCodes();
QString GetPartField(const QString& code, int row);
QString GetIssueCodeField(const QString& div, const QString& cde, int row);

// The names in the reference tables as they stand when it is made, found by hashing: the
// answers of GetIssueCodeField(div, cde, 2) and GetPartField(code, 1) for readers that
// look up many, such as the list with five codes and a product on every row.
class ReferenceNames {
public:
    ReferenceNames();
    QString IssueCodeName(const QString& div, const QString& cde) const;
    QString PartName(const QString& code) const;

private:
    QHash<QString, QHash<QString, QString>> codeNames_;  // div_cde -> cde -> cde_nm
    QHash<QString, QString> partNames_;                  // code -> name
};

// One entry of a drop-down list: its text and its item datum.
struct ComboEntry {
    QString text;
    qint32 data = 0;
    bool operator==(const ComboEntry&) const = default;
};
inline const QString kAllEntry = QStringLiteral("(전체)");
inline const QString kUserSeparator = QStringLiteral("--------");

QList<ComboEntry> PartComboEntries(bool withAll);
QList<ComboEntry> IssueCodeComboEntries(const QString& div, bool withAll);
QString UserComboQuery(qint16 dept, bool includeHidden);
// Reads the users fresh; a separator entry stands between departments.
QList<ComboEntry> UserComboEntries(qint16 dept, bool withAll, bool includeHidden);
