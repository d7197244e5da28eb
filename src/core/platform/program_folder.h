#pragma once
#include <QString>

// The folder the program runs from: config.ini, the log folder, FormIni, downloads and
// the server-address cache live there. Tests point it at a temporary folder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);  // empty = the executable's folder again

// The file name of the running executable, as it lies in the program folder.
QString ProgramFileName();
