#pragma once
#include "support/main_window_fixture.h"

#include <QObject>
#include <QString>
#include <memory>
#include <utility>

// The base of a window test class: every test function stands on a fresh
// MainWindowFixture, made and checked in init() (and logged in when the class names a
// user) and dropped in cleanup(). A class adds its own steps in setUp() and tearDown().
class FixtureTest : public QObject {
    Q_OBJECT

protected:
    explicit FixtureTest(QString loginId = QString()) : loginId_(std::move(loginId)) {}

    // After the fixture is ready (and logged in); a failed check here fails the test.
    virtual void setUp() {}
    // Before the fixture goes: the class's own windows, files and overrides.
    virtual void tearDown() {}

    std::unique_ptr<MainWindowFixture> fixture;

private slots:
    void init();
    void cleanup();

private:
    QString loginId_;
};
