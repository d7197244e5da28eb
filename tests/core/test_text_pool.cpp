/*
 * These tests check TextPool, which hands out uint32_t handles for added texts and returns 0 for a
 * null text. Handles are released and re-added over many rounds. Compaction is given the handle
 * vectors by pointer, and texts are then read back through text() and equals() from those vectors.
 * A second test compares a Latin-1 text and a wider text, and also covers the null handle.
 */
#include "core/support/text_pool.h"

#include <QTest>

class TestTextPool : public QObject {
    Q_OBJECT

private slots:
    void keepsTextsThroughReplacementAndCompaction() {
        TextPool pool;
        // The cells are released and replaced every round, while the tags are added only once and
        // must survive all forty rounds and every compaction.
        std::vector<uint32_t> cells(2000, 0u), tags(2000, 0u);
        auto expected = [](int i, int round) {
            // Every third row is a null text. In round 0 every cell still holds 0, so release(0)
            // must be harmless.
            return i % 3 == 0 ? QString()
                              : (i % 2 ? QStringLiteral("요청 %1-%2") : QStringLiteral("row %1/%2")).arg(i).arg(round);
        };
        for (int round = 0; round < 40; ++round) {
            for (int i = 0; i < 2000; ++i) {
                pool.release(cells[size_t(i)]);
                cells[size_t(i)] = pool.add(expected(i, round));
                if (round == 0) tags[size_t(i)] = pool.add(QStringLiteral("tag%1").arg(i));
            }
            // Both vectors are passed so compaction can update the handles they hold. The handles
            // read back afterwards come from these vectors.
            if (pool.wantsCompaction()) pool.compact({&cells, &tags});
        }
        QVERIFY(pool.bytes() < 200 * 1024);  // released entries were given back
        for (int i = 0; i < 2000; ++i) {
            QCOMPARE(pool.text(cells[size_t(i)]), expected(i, 39));
            QVERIFY(pool.equals(cells[size_t(i)], expected(i, 39)));
            QCOMPARE(pool.text(tags[size_t(i)]), QStringLiteral("tag%1").arg(i));
        }
    }

    void comparesAcrossEncodings() {
        TextPool pool;
        // One text fits Latin-1 and the other does not. equals must match each stored form and
        // must reject a one-character difference.
        const uint32_t latin = pool.add(QStringLiteral("café 12"));
        const uint32_t wide = pool.add(QStringLiteral("제품 12"));
        QVERIFY(pool.equals(latin, QStringLiteral("café 12")));
        QVERIFY(!pool.equals(latin, QStringLiteral("cafe 12")));
        QVERIFY(pool.equals(wide, QStringLiteral("제품 12")));
        QVERIFY(!pool.equals(wide, QStringLiteral("제품 13")));
        // Handle 0 equals a null QString, and adding a null QString returns 0.
        QVERIFY(pool.equals(0, QString()));
        QCOMPARE(pool.add(QString()), 0u);
    }
};

QTEST_APPLESS_MAIN(TestTextPool)
#include "test_text_pool.moc"
