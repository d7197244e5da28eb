// The R1C1 evaluator on any formula, over a small sheet of numbers, texts and blanks
// whose cells beyond its edge are reference errors, as the grid's are: no crash, no
// undefined behaviour, no hang, and its display text is never empty for an error.
#include "core/support/r1c1_formula.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString formula = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto lookup = [](int row, int col) {
        if (row > 50 || col > 30) return FormulaValue::ofError(FormulaError::Reference);
        switch ((row * 7 + col) % 5) {
        case 0: return FormulaValue::ofCellText(QString());
        case 1: return FormulaValue::ofCellText(QStringLiteral("가나"));
        case 2: return FormulaValue::ofNumber(0);
        default: return FormulaValue::ofNumber(row * 1.5 - col);
        }
    };
    const FormulaValue v = EvaluateR1C1(formula, 10, 5, lookup);
    if (v.kind == FormulaValue::Error && FormulaDisplayText(v).isEmpty()) std::abort();
    return 0;
}
