#pragma once
#include <QString>
#include <QTemporaryDir>

// What a main-window test stands on: a temporary program folder and settings store, the
// seeded database opened as the session with its reference lists, and a logged-in user.
class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();
    bool ready() const { return ready_; }

    // Logs in as a seeded account: sets the identity globals from its user row.
    bool LogInAs(const QString& id);

private:
    QTemporaryDir programDir_;
    QTemporaryDir settingsDir_;
    bool ready_ = false;
};
