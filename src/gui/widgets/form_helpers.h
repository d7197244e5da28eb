#pragma once
#include <initializer_list>

class QWidget;

// Keyboard helpers shared by the windows.

// Enter and Down move the focus to the next control, Up to the previous one; other keys do
// nothing. Takes a Qt key code; true when the key moved the focus (the caller eats the key).
bool KeyAsTab(int key);

// Selects the whole text of the focused control of the active window (text boxes call it
// when they receive the focus).
void SelectActiveText();

// Tab visits the controls in this order (the window's reading order); controls not named keep
// their places after the last one they followed.
void ChainTabOrder(std::initializer_list<QWidget*> controls);
