// reqora_soak saves|kills|input|ftp|failover [--seconds N] [--clients N] [--db NAME] [--host H] [--work DIR]
//   [--stack DIR] [--megabytes N] (ftp)
//   [--hosts H1,H2,H3 (clients spread over cluster nodes)] [--checker URL (fail-over through it)]
// Prints one line of figures for the part and exits non-zero when a figure that must
// be 0 is not.
#include "soak/soak_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    SoakOptions options;
    options.workFolder = QDir::tempPath() + QStringLiteral("/reqora-soak");
    QString error;
    if (!ParseSoakOptions(args, &options, &error)) {
        std::fprintf(stderr, "reqora_soak: %s\n", qPrintable(error));
        return 2;
    }
    if (command == QStringLiteral("client")) return RunSoakClient(options);
    if (command == QStringLiteral("saves")) return RunSoakSaves(options);
    if (command == QStringLiteral("kills")) return RunSoakKills(options);
    if (command == QStringLiteral("input")) return RunSoakInput(options);
    if (command == QStringLiteral("ftp")) return RunSoakFtp(options);
    if (command == QStringLiteral("failover")) return RunSoakFailover(options);
    std::fprintf(stderr,
                 "usage: reqora_soak saves|kills|input|ftp|failover [--seconds N] [--clients N] [--db NAME]"
                 " [--work DIR] [--stack DIR] [--megabytes N] [--hosts H1,H2,H3] [--checker URL]\n");
    return 2;
}
