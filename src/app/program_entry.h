#pragma once
#include <QString>

// The way into the program: single instance, server addresses, update step, login,
// database session and reference lists, then the main window. Any failure on this path
// ends the program through the prompt door.
class FrmMain;

// Qt's own texts (the standard buttons of every box, the file and colour dialogs) in
// Korean, and the program's title for any window that has none of its own. Runs once the
// application object exists, before the first window.
void PrepareApplication();
// Runs the start-up; returns the shown main window, or null when the program ended.
FrmMain* Main();
