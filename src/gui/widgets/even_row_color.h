#pragma once
#include <QColor>

// The users' choice of background for even grid rows, shared by every window. Stored as
// a decimal colour number (red + green * 256 + blue * 65536); missing, empty or 0 means
// the default.
QColor DefaultEvenRowColor();
QColor EvenRowColor();
void SaveEvenRowColor(const QColor& color);
void ResetEvenRowColor();

int ColorToNumber(const QColor& color);
QColor NumberToColor(int number);
