/*
 * init makes, checks and, given a login id, logs in a fresh fixture before setUp. cleanup runs
 * tearDown first, then drops it.
 */
#include "support/fixture_test.h"

#include <QTest>

void FixtureTest::init() {
    fixture = std::make_unique<MainWindowFixture>();
    QVERIFY(fixture->ready());
    if (!loginId_.isEmpty()) QVERIFY(fixture->LogInAs(loginId_));
    setUp();
}

void FixtureTest::cleanup() {
    tearDown();
    fixture.reset();
}
