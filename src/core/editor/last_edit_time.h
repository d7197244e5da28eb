#pragma once
#include <QString>

// last_edit_dttm is the optimistic lock's token: a save is guarded by the value its
// editor read. Every statement that changes a request moves it strictly forward, also
// when two saves fall within one second (the column holds whole seconds), so a holder
// of any earlier value can never match again. A row that was never stamped holds the
// zero date, which the expression replaces by now() (the zero date plus an interval
// would be NULL).

// ",last_edit_dttm=<the next value>", to append to an UPDATE's assignments.
QString MoveLastEditTime();
// The statement restricted to the rows whose token is still `token`.
QString GuardedByLastEdit(const QString& statement, const QString& token);
// The stored token of one request.
QString LastEditTokenQuery(qint32 idx);

// How a stored date-time is shown: the zero date of a time never set shows as blank.
QString ShownDateTime(const QString& stored);
