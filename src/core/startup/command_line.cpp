/*
 * Answers --version and --help or -h with the text to print. The arguments are scanned in order,
 * the first recognised one decides, and unknown arguments are passed over.
 */
#include "core/startup/command_line.h"

namespace {
QString versionLine(const QString& version, bool fromPackage) {
    // With fromPackage, " (deb package)" follows the version; the line always ends in a newline.
    return QStringLiteral("reqora ") + version + (fromPackage ? QStringLiteral(" (deb package)") : QString()) +
           QLatin1Char('\n');
}

QString helpText(const QString& version, bool fromPackage) {
    return versionLine(version, fromPackage) + QLatin1Char('\n') +
           QStringLiteral(
               "사용법: reqora [--version | --help]\n"
               "개발요청 관리 프로그램입니다. 옵션 없이 실행하면 로그인 창을 엽니다.\n"
               "\n"
               "  --version  버전을 보여 주고 끝냅니다.\n"
               "  -h, --help 이 도움말을 보여 주고 끝냅니다.\n");
}
}  // namespace

std::optional<QString> CommandLineReply(const QStringList& arguments, const QString& version, bool fromPackage) {
    // For "--help --version" the help text is returned, because the earlier argument wins.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--version")) return versionLine(version, fromPackage);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return helpText(version, fromPackage);
    }
    return std::nullopt;
}
