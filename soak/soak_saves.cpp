// Concurrent saves under the optimistic lock, and the same with connections killed under
// the clients. The parent makes the requests, starts the clients as processes, (kills
// their connections,) and then reads everything back through the program's own reads.
#include "core/db/session.h"
#include "core/diary/diary_entry.h"
#include "core/editor/editor_user.h"
#include "core/editor/issue_editor_record.h"
#include "core/editor/issue_save.h"
#include "core/platform/clock.h"
#include "core/platform/codepage.h"
#include "core/startup/db_account.h"
#include "soak/soak_parts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Number of requests made in the saves and failover runs; every client in those runs edits the
// same ones.
constexpr int kPoolSize = 5;
// The kill loop sleeps before each attempt, so the first kill comes no sooner than this after the
// clients start.
constexpr int kKillEveryMs = 300;

// One line of a client's report: kind, request or diary number, marker.
struct Outcome {
    // The first character of the line's first word; the parts check S, T, E, Q, D and M.
    QChar kind;
    qint32 number = 0;
    QString marker;
};
// Totals over all clients of one run; statements, reported and silent add up each client's "N"
// line.
struct ClientReports {
    QList<Outcome> outcomes;
    qint64 statements = 0, reported = 0, silent = 0;
    int brokenClients = 0;  // a client that could not start or open its session
};

// Goes to stderr, so the single line of figures on stdout stands alone.
void Detail(const char* part, const QString& text) { std::fprintf(stderr, "  %s: %s\n", part, qPrintable(text)); }

// A request to edit, filed through the program's own insert.
qint32 NewRequest(const QString& text) {
    // Filed as a new record by the soak editor user; callers take a returned 0 as a failed insert
    // and stop with exit code 2.
    IssueEditorState s;
    s.editMode = EditModeNew;
    s.requester = SoakEditorUser().name;
    s.productCode = 1;
    s.customer = QStringLiteral("소크 시험");
    s.requestText = text;
    s.reqType = 0;
    s.rgstStatus = 0;
    s.workyn = 0;
    s.workStatus = 0;
    s.bugType = 0;
    return SaveIssueRecord(s, SoakEditorUser());
}

QString Joined(const QList<qint32>& numbers) {
    QStringList texts;
    for (qint32 n : numbers) texts << QString::number(n);
    return texts.join(QLatin1Char(','));
}

// The clients of a cluster run go round its nodes.
QString ClientHost(const SoakOptions& o, int id) {
    // Client ids start at 1, so with hosts A,B,C client 1 goes to A, client 3 to C and client 4 to
    // A again.
    return o.hosts.isEmpty() ? o.host : o.hosts[(id - 1) % o.hosts.size()];
}

// " nodes=N" in a cluster run's line of figures.
QString Nodes(const SoakOptions& o) {
    return o.hosts.isEmpty() ? QString() : QStringLiteral(" nodes=%1").arg(o.hosts.size());
}

std::unique_ptr<QProcess> StartClient(const SoakOptions& o, int id, const QString& mode, const QList<qint32>& pool,
                                      const QString& outFile) {
    auto p = std::make_unique<QProcess>();
    // A client's stdout is discarded and its stderr passes through, so results come back only
    // through its out file.
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args = {QStringLiteral("client")};
    // The --host and --work here come after SoakOptionArgs' own --host, and the last value wins,
    // so each client connects to its ClientHost and writes under its own client-N folder.
    args << SoakOptionArgs(o) << QStringLiteral("--client") << QString::number(id) << QStringLiteral("--mode") << mode
         << QStringLiteral("--pool") << Joined(pool) << QStringLiteral("--out") << outFile << QStringLiteral("--work")
         << o.workFolder + QStringLiteral("/client-%1").arg(id) << QStringLiteral("--host") << ClientHost(o, id);
    p->start(QCoreApplication::applicationFilePath(), args);
    return p;
}

// waitForFinished(0) returns at once; a client counts as running while its state is not NotRunning
// and that call says it has not finished.
bool AnyRunning(std::vector<std::unique_ptr<QProcess>>& clients) {
    bool running = false;
    for (auto& p : clients)
        if (p->state() != QProcess::NotRunning && !p->waitForFinished(0)) running = true;
    return running;
}

// Every kKillEveryMs one client connection, picked at random from a server's list (a
// random node's in a cluster), is killed from an administrator connection of its own.
qint64 KillWhileRunning(const SoakOptions& o, std::vector<std::unique_ptr<QProcess>>& clients) {
    // One administrator connection per node, or only o.host outside a cluster; if any fails to
    // connect the function returns -1 without killing anything, and the caller still waits for the
    // clients.
    std::vector<std::unique_ptr<cMySQL>> admins;
    QStringList spares;
    for (const QString& host : o.hosts.isEmpty() ? QStringList{o.host} : o.hosts) {
        admins.push_back(std::make_unique<cMySQL>());
        if (!admins.back()->real_connect(host, kDBAccount, kDBPassword, o.db, 0, QString(), 0, true, kDBCharSet))
            return -1;
        // Ids never to be killed on a node: its administrator connection's own, and on o.host also
        // the parent's session gDB[0], e.g. "41,17".
        spares << QString::number(admins.back()->thread_id()) +
                      (host == o.host ? QLatin1Char(',') + QString::number(gDB[0]->thread_id()) : QString());
    }
    qint64 kills = 0;
    while (AnyRunning(clients)) {
        SleepMs(kKillEveryMs);
        // A node is drawn at random each round, so in a cluster the kills are spread over all
        // nodes.
        const int node = int(QRandomGenerator::global()->bounded(qsizetype(admins.size())));
        cMySQL& admin = *admins[size_t(node)];
        const QString& spare = spares[node];
        // Only connections of the program's account on the soak database other than the spares are
        // candidates; when there are none, this round kills nothing and the loop sleeps again.
        auto rs = admin.query(QStringLiteral("SELECT ID FROM information_schema.PROCESSLIST WHERE USER='") +
                                  kDBAccount + QStringLiteral("' AND DB='") + SqlEscape(o.db) +
                                  QStringLiteral("' AND ID NOT IN (") + spare + QStringLiteral(")"),
                              true);
        QStringList ids;
        for (; rs && !rs->Eof(); rs->MoveNext()) ids << rs->Value(0);
        if (ids.isEmpty()) continue;
        const QString victim = ids[int(QRandomGenerator::global()->bounded(qsizetype(ids.size())))];
        admin.query(QStringLiteral("KILL CONNECTION ") + victim, true);
        // Only a KILL the server accepted counts, so one aimed at a connection already gone adds
        // nothing.
        if (admin.err_no() == 0) ++kills;
    }
    return kills;
}

// Client i works on pools[i % pools.size()]: a single pool is shared by all, one pool per client
// gives each its own. With kills given, connections are killed until every client ends, then each
// report is read.
ClientReports RunClients(const SoakOptions& o, const QString& mode, const QList<QList<qint32>>& pools, qint64* kills) {
    std::vector<std::unique_ptr<QProcess>> clients;
    QStringList outFiles;
    for (int i = 0; i < o.clients; ++i) {
        outFiles << o.workFolder + QStringLiteral("/%1-client-%2.txt").arg(mode).arg(i + 1);
        // An earlier run's report is removed so a client that writes nothing cannot be credited
        // with stale lines.
        QFile::remove(outFiles.last());
        clients.push_back(StartClient(o, i + 1, mode, pools[i % pools.size()], outFiles.last()));
    }
    if (kills) *kills = KillWhileRunning(o, clients);
    // No timeout, so exit status and code are final before any report is read.
    for (auto& p : clients) p->waitForFinished(-1);

    ClientReports r;
    for (int i = 0; i < o.clients; ++i) {
        QFile f(outFiles[i]);
        bool finished = false;
        // A report is read only from a client that exited normally with code 0.
        if (clients[size_t(i)]->exitStatus() == QProcess::NormalExit && clients[size_t(i)]->exitCode() == 0 &&
            f.open(QIODevice::ReadOnly)) {
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QStringList parts = in.readLine().split(QLatin1Char(' '));
                // The closing "N statements reported silent" line alone marks a client finished; a
                // report without it counts as broken.
                if (parts.size() == 4 && parts[0] == QStringLiteral("N")) {
                    r.statements += parts[1].toLongLong();
                    r.reported += parts[2].toLongLong();
                    r.silent += parts[3].toLongLong();
                    finished = true;
                } else if (parts[0] == QStringLiteral("X")) {
                    Detail("soak",
                           QStringLiteral("a call failed without a message: ") + parts.mid(1).join(QLatin1Char(' ')));
                } else if (parts.size() >= 3 && parts[0] == QStringLiteral("M")) {  // a notice, spaces and all
                    r.outcomes << Outcome{u'M', parts[1].toInt(), parts.mid(2).join(QLatin1Char(' '))};
                } else if (parts.size() == 3) {
                    r.outcomes << Outcome{parts[0][0], parts[1].toInt(), parts[2]};
                } else if (parts.size() == 2) {
                    r.outcomes << Outcome{parts[0][0], 0, parts[1]};
                }
            }
        }
        if (!finished) ++r.brokenClients;
    }
    return r;
}

// HEX brings the stored bytes back as plain hex digits untouched by any text conversion, and
// fromHex restores them: bytes 41 42 read as "4142" and decode to "AB". The first arg fills %1 to
// %3 and the second fills %4.
QByteArray RawColumn(const QString& table, const QString& column, const QString& key, qint32 value) {
    return QByteArray::fromHex(
        SqlGetValue(QStringLiteral("SELECT HEX(%1) FROM %2 WHERE %3=%4").arg(column, table, key).arg(value))
            .toLatin1());
}

}  // namespace

int RunSoakSaves(const SoakOptions& o) {
    // Exit code 2 marks a run that could not be set up, apart from 1 for figures that fail.
    if (!OpenSoakSession(o)) return 2;
    QList<qint32> pool;
    for (int i = 0; i < kPoolSize; ++i) pool << NewRequest(QStringLiteral("동시 저장 시험 %1").arg(i + 1));
    if (pool.contains(0)) return 2;

    // All clients get the same pool, so saves to one request race under the optimistic lock.
    const ClientReports r = RunClients(o, QStringLiteral("saves"), {pool}, nullptr);
    QHash<qint32, QString> finalText;
    for (qint32 idx : pool) {
        const auto record = LoadIssueEditorRecord(idx);
        // A request that no longer loads gives empty text, so every save reported on it counts as
        // lost.
        finalText[idx] = record ? record->workConts : QString();
    }
    qint64 saved = 0, told = 0, quiet = 0, lost = 0, otherwise = 0;
    for (const Outcome& out : r.outcomes) {
        if (out.kind == u'S') {
            ++saved;
            // A save the client took as done whose marker is absent from its request's final text
            // was overwritten; operator[] gives empty text for a number outside the pool, so that
            // counts as lost too.
            if (!finalText[out.number].contains(out.marker)) ++lost;
        } else if (out.kind == u'T') {
            ++told;
        } else if (out.kind == u'E') {
            ++told;
            ++otherwise;
        } else if (out.kind == u'Q') {
            ++quiet;
            ++lost;  // refused without a word: the typing is gone and nobody said so
            Detail("soak_saves", QStringLiteral("a save failed without a message: ") + out.marker);
        }
    }
    if (r.brokenClients) Detail("soak_saves", QStringLiteral("%1 clients did not finish").arg(r.brokenClients));
    if (otherwise) Detail("soak_saves", QStringLiteral("%1 refused saves were not told as a lost race").arg(otherwise));
    std::printf("soak_saves clients=%d%s attempts=%lld saved=%lld told=%lld lost=%lld\n", o.clients,
                qPrintable(Nodes(o)), saved + told + quiet, saved, told, lost);
    std::fflush(stdout);
    return lost == 0 && otherwise == 0 && r.brokenClients == 0 ? 0 : 1;
}

int RunSoakKills(const SoakOptions& o) {
    if (!OpenSoakSession(o)) return 2;
    // One request per client, so that a marker can go missing only through a killed
    // connection, never through the lock's one-second resolution.
    QList<QList<qint32>> pools;
    for (int i = 0; i < o.clients; ++i) {
        const qint32 idx = NewRequest(QStringLiteral("연결 끊김 시험 %1").arg(i + 1));
        // One failed insert stops the run with 2 before any client starts.
        if (idx == 0) return 2;
        pools << QList<qint32>{idx};
    }
    qint64 kills = 0;
    const ClientReports r = RunClients(o, QStringLiteral("kills"), pools, &kills);

    // Starts from the clients' own silent count; answers and diary entries found missing below are
    // added to it.
    qint64 silent = r.silent, charset = 0, duplicates = 0;
    QHash<qint32, QByteArray> answers;
    // Raw CP949 bytes of each client's request, compared as bytes with ToCp949 of the expected
    // text, so a wrong character set shows as a mismatch.
    for (const auto& p : pools)
        answers[p[0]] = RawColumn(QStringLiteral("issues"), QStringLiteral("work_conts"), QStringLiteral("idx"), p[0]);
    // Every diary entry of the run, by its marker.
    struct Row {
        qint32 seq;
        QByteArray note;
        int parts;
    };
    QHash<QString, QList<Row>> diary;
    std::unique_ptr<ClientRecordset> rs;
    // One row per diary entry whose note holds a marker, with its count of diary_part rows; the
    // LEFT JOIN keeps entries that have none, with count 0.
    SqlOpen(rs,
            QStringLiteral("SELECT d.seq, HEX(d.note), COUNT(p.diaryseq) FROM diary d"
                           " LEFT JOIN diary_part p ON p.diaryseq = d.seq WHERE d.note LIKE '%<c%' GROUP BY d.seq"));
    static const QRegularExpression markerPattern(QStringLiteral("<c\\d+\\.\\d+>"));
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const QByteArray note = QByteArray::fromHex(rs->Value(1).toLatin1());
        // The marker, e.g. "<c3.17>", is read from the note decoded as CP949, and entries are
        // grouped by it so a marker stored twice shows as two rows.
        const auto match = markerPattern.match(FromCp949(note));
        diary[match.captured(0)] << Row{rs->Value(0).toInt(), note, rs->Value(2).toInt()};
    }
    CloseRecordset(rs);

    for (const Outcome& out : r.outcomes) {
        if (out.kind == u'S') {
            const QByteArray& text = answers[out.number];
            // A missing marker means the save was lost; a marker that is present but not right
            // after the Korean text means the text changed, counted as a charset error instead.
            if (!text.contains(ToCp949(out.marker))) {
                ++silent;
                Detail("soak_kills", QStringLiteral("a saved answer is missing: ") + out.marker);
            } else if (!text.contains(ToCp949(SoakKoreanText() + out.marker))) {
                ++charset;
                Detail("soak_kills", QStringLiteral("Korean text changed before ") + out.marker);
            }
        } else if (out.kind == u'Q') {
            Detail("soak_kills", QStringLiteral("a save failed without a message: ") + out.marker);
        } else if (out.kind == u'D') {
            // The exact bytes the entry should hold: the Korean text, " 일지" and the marker, passed
            // through DiaryNoteText and then CP949.
            const QByteArray expected = ToCp949(DiaryNoteText(SoakKoreanText() + QStringLiteral(" 일지") + out.marker));
            const QList<Row> rows = diary.value(out.marker);
            const auto it =
                std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.seq == out.number; });
            // The entry with the client's reported number is looked up among those with its
            // marker; absent, or present with no product row, counts as a silent loss.
            if (it == rows.end() || it->parts < 1) {
                ++silent;
                Detail("soak_kills", QStringLiteral("a saved diary entry is missing: ") + out.marker);
            } else if (it->note != expected) {
                ++charset;
                Detail("soak_kills", QStringLiteral("diary text changed: ") + out.marker);
            }
        }
    }
    for (auto it = diary.cbegin(); it != diary.cend(); ++it) {
        // Each marker should be stored once and each entry have one product row: a marker stored 3
        // times adds 2, and an entry with 2 product rows adds 1.
        if (it->size() > 1) {
            duplicates += it->size() - 1;
            Detail("soak_kills", QStringLiteral("diary entry %1 stored %2 times").arg(it.key()).arg(it->size()));
        }
        for (const Row& row : *it)
            if (row.parts > 1) {
                duplicates += row.parts - 1;
                Detail("soak_kills", QStringLiteral("diary entry %1 has %2 product rows").arg(row.seq).arg(row.parts));
            }
    }
    if (r.brokenClients) Detail("soak_kills", QStringLiteral("%1 clients did not finish").arg(r.brokenClients));
    if (kills < 0) Detail("soak_kills", QStringLiteral("the administrator connection could not be opened"));
    std::printf(
        "soak_kills%s kills=%lld statements=%lld reported=%lld silent_failures=%lld charset_errors=%lld duplicates=%lld\n",
        qPrintable(Nodes(o)), kills, r.statements, r.reported, silent, charset, duplicates);
    std::fflush(stdout);
    // The run also fails when no kill succeeded, including the -1 for an administrator connection
    // that could not open.
    return silent == 0 && charset == 0 && r.brokenClients == 0 && kills > 0 ? 0 : 1;
}

// Saves over the cluster's nodes while the node the address checker named is stopped (by
// ./dev, which first points the checker at another node): the clients on it must go over
// to the node named now, say so, and lose nothing; Korean text written after the move
// must read back as typed.
int RunSoakFailover(const SoakOptions& o) {
    if (!OpenSoakSession(o)) return 2;
    QList<qint32> pool;
    for (int i = 0; i < kPoolSize; ++i) pool << NewRequest(QStringLiteral("장애 조치 시험 %1").arg(i + 1));
    if (pool.contains(0)) return 2;

    // As in the saves run, all clients share one pool, here spread over the nodes by ClientHost.
    const ClientReports r = RunClients(o, QStringLiteral("failover"), {pool}, nullptr);
    // Read back through the session, which itself goes over to a live node when its own is gone.
    QHash<qint32, QByteArray> answers;
    for (qint32 idx : pool)
        answers[idx] = RawColumn(QStringLiteral("issues"), QStringLiteral("work_conts"), QStringLiteral("idx"), idx);
    qint64 saved = 0, told = 0, lost = 0, charset = 0, moved = 0;
    for (const Outcome& out : r.outcomes) {
        if (out.kind == u'S') {
            ++saved;
            const QByteArray& text = answers[out.number];
            if (!text.contains(ToCp949(out.marker))) {
                ++lost;
                Detail("soak_failover", QStringLiteral("a saved answer is missing: ") + out.marker);
            } else if (!text.contains(ToCp949(SoakKoreanText() + out.marker))) {
                ++charset;
                Detail("soak_failover", QStringLiteral("Korean text changed before ") + out.marker);
            }
        } else if (out.kind == u'T' || out.kind == u'E') {
            ++told;
        } else if (out.kind == u'Q') {
            ++lost;
            Detail("soak_failover", QStringLiteral("a save failed without a message: ") + out.marker);
        } else if (out.kind == u'M') {
            ++moved;
            Detail("soak_failover", QStringLiteral("notice: ") + out.marker);
        }
    }
    const qint64 silent = r.silent;
    if (r.brokenClients) Detail("soak_failover", QStringLiteral("%1 clients did not finish").arg(r.brokenClients));
    if (moved == 0) Detail("soak_failover", QStringLiteral("no client went over to another node"));
    std::printf(
        "soak_failover clients=%d%s moved=%lld statements=%lld saved=%lld told=%lld silent_failures=%lld "
        "charset_errors=%lld lost=%lld\n",
        o.clients, qPrintable(Nodes(o)), moved, r.statements, saved, told, silent, charset, lost);
    std::fflush(stdout);
    // moved > 0 is required, so a run in which no client went over fails even with nothing lost.
    return lost == 0 && silent == 0 && charset == 0 && moved > 0 && r.brokenClients == 0 ? 0 : 1;
}
