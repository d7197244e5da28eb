#pragma once
#include <QString>

// A failure inside the connection class: the client library's number and text and the
// operation that raised it ("cMysql::query"). Caught at the boundary of each operation.
struct DbError {
    int number = 0;
    QString source;
    QString description;
};
