/*
 * Product matching keeps the list's order, and an empty search returns every entry. A match is a
 * case-insensitive part of the name, Hangul included.
 */
#include "core/support/product_search.h"

#include <QTest>

class TestProductSearch : public QObject {
    Q_OBJECT
private slots:
    void match_data();
    void match();
};

void TestProductSearch::match_data() {
    QTest::addColumn<QString>("search");
    QTest::addColumn<QList<qint32>>("codes");
    QTest::newRow("empty lists all in order") << QString() << QList<qint32>{3, 1, 7, 5};
    QTest::newRow("lower case finds upper") << QStringLiteral("pda") << QList<qint32>{3, 7};
    QTest::newRow("upper case finds lower") << QStringLiteral("MOBILE") << QList<qint32>{7};
    QTest::newRow("Hangul part of a name") << QStringLiteral("회계") << QList<qint32>{1};
    QTest::newRow("nothing matches") << QStringLiteral("없는제품") << QList<qint32>{};
    // The blank is not trimmed, so only names containing a space match: codes 7 and 5.
    QTest::newRow("a blank is searched, not trimmed") << QStringLiteral(" ") << QList<qint32>{7, 5};
}

void TestProductSearch::match() {
    QFETCH(QString, search);
    QFETCH(QList<qint32>, codes);
    const QList<ComboEntry> products = {{QStringLiteral("PDA"), 3},
                                        {QStringLiteral("세무회계"), 1},
                                        {QStringLiteral("pda mobile"), 7},
                                        {QStringLiteral("POS 단말"), 5}};
    QList<qint32> found;
    for (const ComboEntry& e : MatchProducts(products, search)) found << e.data;
    QCOMPARE(found, codes);
}

QTEST_APPLESS_MAIN(TestProductSearch)
#include "test_product_search.moc"
