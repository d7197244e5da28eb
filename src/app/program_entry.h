#pragma once
#include <QString>

// The way into the program: single instance, server addresses, update step, login,
// database session and reference lists, then the main window. Any failure on this path
// ends the program through the prompt door.
class FrmMain;

// Runs the start-up; returns the shown main window, or null when the program ended.
FrmMain* Main();
