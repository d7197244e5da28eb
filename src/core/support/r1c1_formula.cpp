/*
 * Evaluates R1C1 formulas in one pass. Evaluator walks the text with a single position and
 * computes values while it parses, going expr, then term, then unary, then primary, and it pulls
 * cell values through the caller's lookup. A syntax problem sets failed_, and run then answers
 * #NAME? even if outer operators already combined a value. Arithmetic errors instead travel as
 * Error values through combine and SUM. The functions at the end turn a FormulaValue into the text
 * a grid shows.
 */
#include "core/support/r1c1_formula.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

// The trimmed text decides the kind, but Text keeps the original spacing: " 12 " becomes 12, while
// " ab" stays " ab".
FormulaValue FormulaValue::ofCellText(const QString& cellText) {
    const QString trimmed = cellText.trimmed();
    if (trimmed.isEmpty()) return {};
    bool ok = false;
    const double n = trimmed.toDouble(&ok);
    return ok ? ofNumber(n) : ofText(cellText);
}

namespace {

struct CellRef {
    int row = 0;
    int col = 0;
};

// Recursive descent that evaluates while it parses; the first error of an operand wins,
// a syntax error anywhere wins over everything.
class Evaluator {
public:
    Evaluator(const QString& text, int row, int col, const FormulaCellLookup& lookup)
        : text_(text), row_(row), col_(col), lookup_(lookup) {}

    // One leading '=' after blanks is skipped. Characters left after the expression, as in "1 2",
    // make the whole result a syntax error.
    FormulaValue run() {
        skipSpaces();
        if (at('=')) ++pos_;
        FormulaValue value = expr();
        skipSpaces();
        if (failed_ || pos_ != text_.size()) return FormulaValue::ofError(FormulaError::Syntax);
        return value;
    }

private:
    static constexpr int kMaxDepth = 200;

    // Once failed_ is set, run discards whatever value is returned, so callers return fail()
    // directly without unwinding further.
    FormulaValue fail() {
        failed_ = true;
        return FormulaValue::ofError(FormulaError::Syntax);
    }

    void skipSpaces() {
        while (pos_ < text_.size() && text_[pos_].isSpace()) ++pos_;
    }
    bool at(char ch) const { return pos_ < text_.size() && text_[pos_] == QLatin1Char(ch); }
    bool atLetter() const { return pos_ < text_.size() && text_[pos_].isLetter(); }
    bool atDigit() const { return pos_ < text_.size() && text_[pos_].isDigit(); }
    bool eat(char ch) {
        skipSpaces();
        if (!at(ch)) return false;
        ++pos_;
        return true;
    }

    // Empty counts as 0 and text becomes #VALUE!, while errors pass through unchanged for the
    // caller to report.
    static FormulaValue asNumber(const FormulaValue& v) {
        switch (v.kind) {
        case FormulaValue::Empty: return FormulaValue::ofNumber(0);
        case FormulaValue::Number: return v;
        case FormulaValue::Text: return FormulaValue::ofError(FormulaError::Value);
        case FormulaValue::Error: return v;
        }
        return v;
    }

    static FormulaValue combine(const FormulaValue& a, const FormulaValue& b, QChar op) {
        // The left operand's error is checked first, so text divided by 0 gives #VALUE!, not
        // #DIV/0!.
        const FormulaValue x = asNumber(a), y = asNumber(b);
        if (x.kind == FormulaValue::Error) return x;
        if (y.kind == FormulaValue::Error) return y;
        switch (op.toLatin1()) {
        case '+': return FormulaValue::ofNumber(x.number + y.number);
        case '-': return FormulaValue::ofNumber(x.number - y.number);
        case '*': return FormulaValue::ofNumber(x.number * y.number);
        // '/' is the only other operator that expr and term pass in.
        default:
            if (y.number == 0) return FormulaValue::ofError(FormulaError::DivByZero);
            return FormulaValue::ofNumber(x.number / y.number);
        }
    }

    FormulaValue expr() {
        // depth_ counts nested expr calls and signs, and each parenthesis adds one level. About
        // 200 nested levels therefore end as a syntax error before the call stack runs out.
        if (++depth_ > kMaxDepth) return fail();
        FormulaValue left = term();
        for (;;) {
            skipSpaces();
            if (!at('+') && !at('-')) break;
            const QChar op = text_[pos_++];
            // The loop makes the operators left-associative: 1-2-3 is (1-2)-3 = -4.
            left = combine(left, term(), op);
        }
        --depth_;
        return left;
    }

    FormulaValue term() {
        // term sits below expr, so * and / bind tighter: 1+2*3 gives 7.
        FormulaValue left = unary();
        for (;;) {
            skipSpaces();
            if (!at('*') && !at('/')) break;
            const QChar op = text_[pos_++];
            left = combine(left, unary(), op);
        }
        return left;
    }

    FormulaValue unary() {
        skipSpaces();
        if (at('-') || at('+')) {
            const bool negate = at('-');
            ++pos_;
            if (++depth_ > kMaxDepth) return fail();
            // A sign forces numeric meaning: a sign on a blank cell gives 0, a sign on text gives
            // #VALUE!, and an error passes through unnegated.
            FormulaValue v = asNumber(unary());
            --depth_;
            if (negate && v.kind == FormulaValue::Number) v.number = -v.number;
            return v;
        }
        return primary();
    }

    FormulaValue primary() {
        skipSpaces();
        if (eat('(')) {
            FormulaValue v = expr();
            if (!eat(')')) return fail();
            return v;
        }
        if (atDigit() || at('.')) return number();
        // After a letter comes either a SUM call or a cell reference; any other character is a
        // syntax error.
        if (!atLetter()) return fail();

        const qsizetype start = pos_;
        while (atLetter()) ++pos_;
        // The name is upper-cased, so "sum(" is accepted too, and every other name followed by '('
        // fails.
        const QString name = text_.mid(start, pos_ - start).toUpper();
        skipSpaces();
        if (at('(')) {
            ++pos_;
            if (name != QLatin1String("SUM")) return fail();
            return sum();
        }
        // Rewinds so that reference reads the R and C letters itself.
        pos_ = start;
        const std::optional<CellRef> ref = reference();
        if (!ref) return fail();
        skipSpaces();
        if (at(':')) {  // a range is only meaningful inside SUM
            ++pos_;
            if (!reference()) return fail();
            // A range outside SUM, such as R1C1:R2C1, parses but evaluates to #VALUE!.
            return FormulaValue::ofError(FormulaError::Value);
        }
        return cell(*ref);
    }

    FormulaValue number() {
        const qsizetype start = pos_;
        while (atDigit() || at('.')) ++pos_;
        bool ok = false;
        const double n = text_.mid(start, pos_ - start).toDouble(&ok);
        return ok ? FormulaValue::ofNumber(n) : fail();
    }

    // "R" part or "C" part: nothing (own row/column), a number, or "[offset]".
    std::optional<int> coordinate(int own) {
        if (at('[')) {
            ++pos_;
            const qsizetype start = pos_;
            if (at('-') || at('+')) ++pos_;
            while (atDigit()) ++pos_;
            bool ok = false;
            // A bracket holding no digits, as in "[]" or "[-]", fails toInt and so fails the
            // reference.
            const int offset = text_.mid(start, pos_ - start).toInt(&ok);
            if (!ok || !at(']')) return std::nullopt;
            ++pos_;
            // Past either end of the coordinates the reference names no cell (#REF!).
            return int(std::clamp<qint64>(qint64(own) + offset, 0, std::numeric_limits<int>::max()));
        }
        // A bare R or C names the formula's own row or column.
        if (!atDigit()) return own;
        const qsizetype start = pos_;
        while (atDigit()) ++pos_;
        bool ok = false;
        const int n = text_.mid(start, pos_ - start).toInt(&ok);
        if (!ok) return std::nullopt;
        return n;
    }

    std::optional<CellRef> reference() {
        skipSpaces();
        if (!at('R') && !at('r')) return std::nullopt;
        ++pos_;
        const std::optional<int> r = coordinate(row_);
        if (!r || !(at('C') || at('c'))) return std::nullopt;
        ++pos_;
        const std::optional<int> c = coordinate(col_);
        // A letter or digit right after the reference, as in R1C1X, rejects the whole reference.
        if (!c || atLetter() || atDigit()) return std::nullopt;
        return CellRef{*r, *c};
    }

    FormulaValue cell(CellRef ref) const {
        // Row or column 0, written as R0C1 or reached by a negative offset, gives #REF!.
        if (ref.row < 1 || ref.col < 1) return FormulaValue::ofError(FormulaError::Reference);
        return lookup_(ref.row, ref.col);
    }

    // Adds one SUM argument; text and blanks are passed over, an error ends the sum.
    static bool addTo(double& total, const FormulaValue& v, FormulaValue& error) {
        if (v.kind == FormulaValue::Error) {
            error = v;
            return false;
        }
        if (v.kind == FormulaValue::Number) total += v.number;
        return true;
    }

    FormulaValue sum() {
        double total = 0;
        FormulaValue error;
        bool ok = true;
        skipSpaces();
        // SUM() with no arguments is 0.
        if (eat(')')) return FormulaValue::ofNumber(0);
        do {
            // Each argument is tried first as a reference that may open a range. Otherwise the
            // position rewinds and a full expression is read, so R1C1*2 works as an argument.
            const qsizetype start = pos_;
            const std::optional<CellRef> from = reference();
            skipSpaces();
            if (from && at(':')) {
                ++pos_;
                const std::optional<CellRef> to = reference();
                if (!to) return fail();
                // After the first error ok stays false. Later arguments are still parsed, so
                // syntax is checked, but they are not added, and the first error is returned.
                if (ok) ok = sumRange(*from, *to, total, error);
            } else {
                pos_ = start;
                const FormulaValue v = expr();
                if (ok) ok = addTo(total, v, error);
            }
        } while (eat(','));
        if (!eat(')')) return fail();
        return ok ? FormulaValue::ofNumber(total) : error;
    }

    bool sumRange(CellRef a, CellRef b, double& total, FormulaValue& error) const {
        // Corners may come in any order: R5C1:R2C1 sums rows 2 to 5.
        const int r1 = std::min(a.row, b.row), r2 = std::max(a.row, b.row);
        const int c1 = std::min(a.col, b.col), c2 = std::max(a.col, b.col);
        if (r1 < 1 || c1 < 1) {
            error = FormulaValue::ofError(FormulaError::Reference);
            return false;
        }
        // 64-bit counters: a range may end at the largest coordinate.
        for (qint64 c = c1; c <= c2; ++c)
            for (qint64 r = r1; r <= r2; ++r)
                if (!addTo(total, lookup_(int(r), int(c)), error)) return false;
        return true;
    }

    const QString& text_;
    const int row_;
    const int col_;
    const FormulaCellLookup& lookup_;
    qsizetype pos_ = 0;
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace

FormulaValue EvaluateR1C1(const QString& formula, int row, int col, const FormulaCellLookup& lookup) {
    return Evaluator(formula, row, col, lookup).run();
}

QString FormatFormulaNumber(double number) {
    if (number == 0) return QStringLiteral("0");  // never "-0"
    // Fifteen significant digits hide binary noise: 0.1+0.2 prints as 0.3.
    return QString::number(number, 'g', 15);
}

QString FormulaDisplayText(const FormulaValue& value) {
    switch (value.kind) {
    case FormulaValue::Empty: return QString();
    case FormulaValue::Number: return FormatFormulaNumber(value.number);
    case FormulaValue::Text: return value.text;
    case FormulaValue::Error: break;
    }
    switch (value.error) {
    case FormulaError::Syntax: return QStringLiteral("#NAME?");
    case FormulaError::Reference: return QStringLiteral("#REF!");
    case FormulaError::Value: return QStringLiteral("#VALUE!");
    case FormulaError::DivByZero: return QStringLiteral("#DIV/0!");
    case FormulaError::Circular: return QStringLiteral("#CIRC!");
    case FormulaError::None: break;
    }
    // An Error value whose error is None prints as empty text.
    return QString();
}
