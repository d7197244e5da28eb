/*
 * The R1C1 evaluator is checked against a small fixed sheet served by lookup. Each row gives a
 * formula, the cell it sits in and the displayed result, either a number or an error text.
 * Relative references take that cell's row and column, so the same formula yields different
 * results at different positions. A separate case checks that very deep nesting ends in a syntax
 * error.
 */
#include "core/support/r1c1_formula.h"

#include <QHash>
#include <QTest>

// A 3 x 4 sheet:       C1    C2    C3    C4
//                 R1   "a"   "10"  ""    "x"
//                 R2   "b"   "4"   "2"   "0"
//                 R3   "c"   "6"   ""    (a cell whose own formula failed)
class TestR1C1Formula : public QObject {
    Q_OBJECT

    static FormulaValue lookup(int row, int col) {
        // Cells are keyed as row * 10 + col, so R2C3 is key 23.
        static const QHash<int, QString> cells = {
            {11, "a"}, {12, "10"}, {13, ""},  {14, "x"}, {21, "b"}, {22, "4"},
            {23, "2"}, {24, "0"},  {31, "c"}, {32, "6"}, {33, ""},
        };
        // R3C4 lies inside the sheet, so it must be caught before the bounds check and the table
        // read.
        if (row == 3 && col == 4) return FormulaValue::ofError(FormulaError::DivByZero);
        // Any cell past row 3 or column 4 is a reference error.
        if (row > 3 || col > 4) return FormulaValue::ofError(FormulaError::Reference);
        return FormulaValue::ofCellText(cells.value(row * 10 + col));
    }

private slots:
    void evaluates_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("shown");

        QTest::newRow("precedence") << "1+2*3" << 1 << 1 << "7";
        QTest::newRow("parentheses") << "(1+2)*3" << 1 << 1 << "9";
        QTest::newRow("unary minus") << "-2+5" << 1 << 1 << "3";
        QTest::newRow("leading equals") << "=1+1" << 1 << 1 << "2";
        QTest::newRow("fraction") << "2/3" << 1 << 1 << "0.666666666666667";
        // On row 2, RC2+RC3 reads 4 and 2, giving 6. Column 5, where the formula sits, is never
        // read.
        QTest::newRow("relative row refs") << "RC2+RC3" << 2 << 5 << "6";
        QTest::newRow("absolute ref") << "R1C2*2" << 3 << 5 << "20";
        // From R3C2, R[-1]C reads R2C2, which holds 4.
        QTest::newRow("offset ref") << "R[-1]C" << 3 << 2 << "4";
        QTest::newRow("offset col") << "RC[-1]" << 2 << 3 << "4";
        QTest::newRow("blank counts zero") << "R1C3+1" << 2 << 5 << "1";
        // On row 2 the range covers "b", 4 and 2. The label is skipped and the sum is 6.
        QTest::newRow("sum row skips label") << "SUM(RC1:RC3)" << 2 << 7 << "6";
        QTest::newRow("sum column") << "SUM(R1C2:R3C2)" << 3 << 5 << "20";
        QTest::newRow("sum reversed range") << "SUM(R3C2:R1C2)" << 3 << 5 << "20";
        QTest::newRow("sum around a row") << "SUM(R1C2:R1C2)+SUM(R3C2:R3C2)" << 2 << 2 << "16";
        // Row 2 gives 4 + 5, with the label "b" skipped, for 9.
        QTest::newRow("sum list") << "SUM(RC2, 5, RC1)" << 2 << 9 << "9";
        QTest::newRow("sum lower case") << "sum(rc2:rc3)" << 2 << 9 << "6";
        QTest::newRow("empty sum") << "SUM()" << 1 << 1 << "0";
        QTest::newRow("rate") << "RC3/RC2" << 2 << 6 << "0.5";
        QTest::newRow("bare text ref") << "RC1" << 1 << 6 << "a";
        QTest::newRow("divide by zero") << "RC2/RC4" << 2 << 6 << "#DIV/0!";
        // A blank divisor counts as zero: at row 1 this is 10 divided by an empty cell.
        QTest::newRow("divide by blank") << "RC2/RC3" << 1 << 6 << "#DIV/0!";
        QTest::newRow("text in arithmetic") << "RC1+1" << 1 << 6 << "#VALUE!";
        // A range is valid only as a SUM argument.
        QTest::newRow("range outside sum") << "RC1:RC2" << 1 << 6 << "#VALUE!";
        QTest::newRow("error propagates") << "RC4+1" << 3 << 6 << "#DIV/0!";
        QTest::newRow("error inside sum") << "SUM(R1C4:R3C4)" << 3 << 6 << "#DIV/0!";
        QTest::newRow("row zero") << "R0C1" << 2 << 2 << "#REF!";
        QTest::newRow("offset above the sheet") << "R[-5]C" << 2 << 2 << "#REF!";
        // R[-3] from row 2 is row -1, so the range reaches above the sheet.
        QTest::newRow("range above the sheet") << "SUM(R1C2:R[-3]C2)" << 2 << 2 << "#REF!";
        QTest::newRow("beyond the sheet") << "R9C1" << 1 << 1 << "#REF!";
        // Inputs the fuzzer found: an offset past the largest coordinate, and a range
        // running far past the sheet's edge, which stops at the edge.
        QTest::newRow("offset past the largest row") << "R[2147483647]C" << 10 << 5 << "#REF!";
        QTest::newRow("range to the largest row") << "SUM(R1C2:R[2147483647]C2)" << 10 << 5 << "#REF!";
        QTest::newRow("range far past the edge") << "SUM(R4C111111111:R3C2)" << 10 << 5 << "#REF!";
        // Unclosed calls, unknown functions, juxtaposed operands, trailing operators, malformed
        // references and an empty formula all show #NAME?.
        QTest::newRow("unclosed") << "SUM(RC1:RC2" << 1 << 1 << "#NAME?";
        QTest::newRow("unknown function") << "AVG(RC2)" << 1 << 1 << "#NAME?";
        QTest::newRow("two operands") << "RC2 RC3" << 1 << 1 << "#NAME?";
        QTest::newRow("dangling operator") << "RC2+" << 1 << 1 << "#NAME?";
        QTest::newRow("not a reference") << "RX1" << 1 << 1 << "#NAME?";
        QTest::newRow("empty") << "" << 1 << 1 << "#NAME?";
    }
    void evaluates() {
        QFETCH(QString, formula);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(QString, shown);
        QCOMPARE(FormulaDisplayText(EvaluateR1C1(formula, row, col, lookup)), shown);
    }

    // 5000 nested parentheses must end in a syntax error instead of crashing.
    void deepNestingIsRefusedNotCrashed() {
        const QString formula = QString(5000, QLatin1Char('(')) + "1" + QString(5000, QLatin1Char(')'));
        QCOMPARE(EvaluateR1C1(formula, 1, 1, lookup).error, FormulaError::Syntax);
    }
};

QTEST_APPLESS_MAIN(TestR1C1Formula)
#include "test_r1c1_formula.moc"
