#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The program takes no options but these two, which answer on the console and end the
// program before any window (or display) is needed. `arguments` without the program name.
// The reply to print, or none when the program should start as usual.
std::optional<QString> CommandLineReply(const QStringList& arguments, const QString& version, bool fromPackage);
