#pragma once
#include <QString>
#include <QStringList>

// What one part of the soak run is given on its command line.
struct SoakOptions {
    QString host = QStringLiteral("127.0.0.1");
    QString db = QStringLiteral("nv_inhouse_soak");
    int seconds = 60;
    int clients = 8;
    QString workFolder;   // config.ini, statement logs and the clients' reports
    QString stackFolder;  // the local servers' folder (the FTP server's files and rules)
    int megabytes = 5;    // size of each file the FTP part moves
    QStringList hosts;    // cluster nodes the clients are spread over (empty: host alone)
    QString checker;      // address checker that names the database server after a fail-over
    // A client's own part
    int clientId = 0;
    QString mode;        // "saves" or "kills"
    QList<qint32> pool;  // the requests it edits
    QString outFile;
};

// "--name value" pairs after the command; false with a message on anything unknown.
bool ParseSoakOptions(const QStringList& args, SoakOptions* options, QString* error);
QStringList SoakOptionArgs(const SoakOptions& options);

// Opens the session on the soak database with the program's own account.
bool OpenSoakSession(const SoakOptions& options);
