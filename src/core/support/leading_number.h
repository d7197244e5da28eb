#pragma once
#include <QString>

// The numeric value of a typed text as the statements write it: the leading integer after
// blanks ("10점" -> 10, "-1" -> -1); empty or non-numeric text gives 0.
qint64 LeadingNumber(const QString& text);
