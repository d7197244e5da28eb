#pragma once
#include <QString>
#include <functional>

// Cell formulas in R1C1 notation: references "R1C2" (absolute), "RC2" / "R[-1]C" (relative
// to the formula's own cell), ranges "R1C2:R9C2", numbers, + - * /, parentheses and SUM.
enum class FormulaError { None, Syntax, Reference, Value, DivByZero, Circular };

struct FormulaValue {
    enum Kind { Empty, Number, Text, Error };
    Kind kind = Empty;
    double number = 0;
    QString text;
    FormulaError error = FormulaError::None;

    static FormulaValue ofNumber(double n) { return {Number, n, {}, FormulaError::None}; }
    static FormulaValue ofText(const QString& t) { return {Text, 0, t, FormulaError::None}; }
    static FormulaValue ofError(FormulaError e) { return {Error, 0, {}, e}; }
    // What a cell holding this text contributes: blank -> Empty, a number -> Number, else Text.
    static FormulaValue ofCellText(const QString& cellText);
};

// Value of the cell at (row, col), both counting from 1.
using FormulaCellLookup = std::function<FormulaValue(int row, int col)>;

// Evaluates `formula` (without a leading "=", which is tolerated) for the cell at
// (row, col). Blank cells count 0 in arithmetic; text in arithmetic is a value error;
// SUM skips text and blanks; errors of referenced cells propagate.
FormulaValue EvaluateR1C1(const QString& formula, int row, int col, const FormulaCellLookup& lookup);

// The text a grid shows for a result: numbers without trailing zeros, errors as "#DIV/0!" etc.
QString FormulaDisplayText(const FormulaValue& value);
QString FormatFormulaNumber(double number);
