#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The local HTTP server's address checker as a test drives it: what it answers (body and
// status) and which request lines it saw. Puts the stack's own answer back at the end.
class AddressChecker {
public:
    AddressChecker();
    ~AddressChecker();
    bool answer(const QByteArray& body, int status = 200) const;
    QStringList requestLines() const;
};
