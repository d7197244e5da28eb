/*
 * Starts external programs through QProcess, each with its input tied to the null device. A
 * program is either left running on its own or waited on, with its output passed through to this
 * process's.
 */
#include "core/platform/process_launch.h"

#include <QFile>
#include <QProcess>

namespace {
// A started program gets no input of ours: a checker waiting on standard input would hang.
void prepare(QProcess& process, const QString& program, const QStringList& arguments, const QString& workingFolder) {
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
}
}  // namespace

bool StartDetached(const QString& program, const QStringList& arguments, const QString& workingFolder, QString* error) {
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    if (process.startDetached()) return true;
    if (error) *error = process.errorString();
    return false;
}

std::optional<int> StartAndWait(const QString& program, const QStringList& arguments, const QString& workingFolder,
                                QString* error) {
    QProcess process;
    prepare(process, program, arguments, workingFolder);
    // ForwardedChannels sends the child's output and errors straight to this process's, so
    // QProcess buffers nothing while waiting.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    // -1 means no time limit, so both waits block until the program has started and then ended.
    if (!process.waitForStarted(-1)) {
        if (error) *error = process.errorString();
        return std::nullopt;
    }
    process.waitForFinished(-1);
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Adds execute permission for everyone to whatever the file already has. The result is false when
// the permissions cannot be set.
bool MakeExecutable(const QString& path) {
    const QFile::Permissions permissions = QFile::permissions(path);
    return QFile::setPermissions(path,
                                 permissions | QFile::ExeOwner | QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther);
}
