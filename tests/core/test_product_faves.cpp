/*
 * Product favourites are stored per button number in the settings store under the application's
 * title, and a typed answer counts as a change only when it is a new word. init gives each test a
 * fresh temporary settings root. cleanup clears that root before the directory is deleted, so no
 * test sees another's saved values.
 */
#include "core/platform/app_title.h"
#include "core/platform/settings_store.h"
#include "core/support/product_faves.h"

#include <QTemporaryDir>
#include <QTest>

class TestProductFaves : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void storedPerButton();
    void changed_data();
    void changed();

private:
    std::unique_ptr<QTemporaryDir> root_;
};

void TestProductFaves::init() {
    root_ = std::make_unique<QTemporaryDir>();
    SetSettingsRoot(root_->path());
}

void TestProductFaves::cleanup() {
    SetSettingsRoot(QString());
    root_.reset();
}

void TestProductFaves::storedPerButton() {
    // Before any save, buttons 1 and 0 have built-in words and button 9 has none.
    QCOMPARE(LoadProductFave(1), QStringLiteral("우클릭"));
    QCOMPARE(LoadProductFave(9), QString());
    SaveProductFave(1, QStringLiteral("PDA"));
    SaveProductFave(9, QStringLiteral("세무"));
    QCOMPARE(LoadProductFave(1), QStringLiteral("PDA"));
    QCOMPARE(LoadProductFave(9), QStringLiteral("세무"));
    QCOMPARE(LoadProductFave(0), QStringLiteral("마우스"));
    // The value is stored in the Config section under the key prefix followed by the button
    // number.
    QCOMPARE(GetSetting(gAppTitle, QStringLiteral("Config"), QStringLiteral("제품명FAVE_9")), QStringLiteral("세무"));
}

void TestProductFaves::changed_data() {
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::addColumn<std::optional<QString>>("changed");
    const QString current = QStringLiteral("마우스");
    // Cancel, empty text and the current word all mean no change, and only a different word is
    // returned.
    QTest::newRow("cancelled") << std::optional<QString>() << std::optional<QString>();
    QTest::newRow("empty") << std::optional<QString>(QString()) << std::optional<QString>();
    QTest::newRow("same word") << std::optional<QString>(current) << std::optional<QString>();
    QTest::newRow("new word") << std::optional<QString>(QStringLiteral("PDA"))
                              << std::optional<QString>(QStringLiteral("PDA"));
}

void TestProductFaves::changed() {
    QFETCH(std::optional<QString>, answer);
    QFETCH(std::optional<QString>, changed);
    QCOMPARE(ChangedFave(answer, QStringLiteral("마우스")), changed);
}

QTEST_APPLESS_MAIN(TestProductFaves)
#include "test_product_faves.moc"
