/*
 * Answers with the running executable's folder, or with a non-empty folder set through
 * SetProgramFolder in its place, and gives the executable's own file name.
 */
#include "core/platform/program_folder.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { overrideFolder() = folder; }

QString ProgramFileName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }
