#pragma once
#include <QList>
#include <QString>

// The editor's commands that read or write the database on their own, beside the save:
// the developer's schedule, the test build handed over and the head's memo. The two
// writes move last_edit_dttm like every change of a request, so no editor opened before
// them can save over the memo; the editor that wrote them carries its token forward.

// btnWorkSchedule: the planned work of a developer, counted per planned release date.
QString WorkScheduleQuery(const QString& developer);
struct ScheduleDay {
    QString plandate;
    QString count;
};
inline const QString kNoWorkScheduleMessage = QStringLiteral("작업일정이 한건도 없습니다.");
inline const QString kWorkScheduleTitle = QStringLiteral("작업일정");
QString WorkScheduleText(const QList<ScheduleDay>& days);

// btnTestVer: testType is the position of cmbTestType (0 "정기", 1 "직접전달").
QString TestVersionStatement(qint32 idx, int testType);
inline const QString kTestVersionDoneMessage = QStringLiteral("처리되었습니다.");

// btn_memo
inline const QString kLeaderMemoNewRequestMessage = QStringLiteral("신규등록자료인 경우 메인저장버튼을 클릭하세요.");
QString LeaderMemoStatement(qint32 idx, const QString& memo);
inline const QString kLeaderMemoSavedMessage = QStringLiteral("저장되었습니다.");
