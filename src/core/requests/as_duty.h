#pragma once
#include <QDate>
#include <QString>

// The developer on A/S duty, whom the editor proposes for new A/S requests: of the two
// developers who share the duty, the one who took fewer A/S requests in the three whole
// weeks (Sunday to Saturday) before the current one.
inline const QString kASDutyFirst = QStringLiteral("김철수");
inline const QString kASDutySecond = QStringLiteral("이영희");

QString ASDutyQuery(const QDate& today);
// topWorker: the first column of the query's first row (empty when none).
QString ASDutyWorkerFrom(const QString& topWorker);

// Condition of the first-activation question: the user's planned requests whose planned
// release date has passed.
QString OverdueCondition(const QString& userName, const QDate& today);
