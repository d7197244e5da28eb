#pragma once
#include <QString>

// The program's title: window captions, empty message-box titles and the application
// key of the per-user settings store.
extern QString gAppTitle;
