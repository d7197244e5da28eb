/*
 * Fetches the server address list from the address checker, caches it as JSON in the program
 * folder, and looks up hosts in the cached list. FetchServerAddresses sends the version of the
 * current cache and the user name, then rewrites the cache with the answer's "data" member on
 * success. LoadServerSettings fills gServerSettings from the cache and must run before
 * GetServerHost, which returns empty text otherwise. The file helpers read and write UTF-8, strip
 * or add a byte-order mark, and report file errors through MsgError.
 */
#include "core/startup/server_address_util.h"

#include "core/platform/http_client.h"
#include "core/platform/program_folder.h"
#include "core/platform/user_prompts.h"
#include "core/startup/json.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<JsonValue> gServerSettings;

namespace {

QString& checkerBase() {
    // Constructed on first use; an empty value selects the built-in checker address.
    static QString base;
    return base;
}

QString cachePath() { return ProgramFolder() + QLatin1Char('/') + kServerAddressCacheFile; }

// A document counts only when it read cleanly: a cut-short answer still yields the
// members read before the cut, and those must not replace a good cache.
std::optional<JsonValue> parseWhole(const QString& text) {
    auto value = JsonParse(text);
    // Success is judged by gJsonError, which JsonParse is expected to leave empty after a clean
    // parse.
    if (!gJsonError.isEmpty()) return std::nullopt;
    return value;
}

}  // namespace

QString ServerAddressCheckerUrl(const QString& knownVersion, const QString& user) {
    QString url = checkerBase().isEmpty() ? QStringLiteral(REQORA_ADDRESS_CHECKER_URL) : checkerBase();
    if (!knownVersion.isEmpty()) url += QStringLiteral("?ver=") + knownVersion;
    // With version "12" and user "u1" the query is "?ver=12&user=u1"; with no version it starts
    // "?user=u1".
    if (!user.isEmpty()) url += (knownVersion.isEmpty() ? QStringLiteral("?user=") : QStringLiteral("&user=")) + user;
    return url;
}

void SetServerAddressCheckerBase(const QString& url) { checkerBase() = url; }

bool FetchServerAddresses(const QString& user) {
    QString version;
    if (FileExists(cachePath())) {
        // With no cache, or one that does not parse whole, the version stays empty and no "ver" is
        // sent.
        if (const auto cached = parseWhole(ReadUtf8File(cachePath())))
            version = cached->item(QStringLiteral("ver")).toText();
    }
    const HttpResponse answer = HttpGet(ServerAddressCheckerUrl(version, user));
    // Only a missing or unparsable answer returns false; a parsed answer whose "success" is false
    // returns true and leaves the cache as it was.
    if (answer.status != 200) return false;
    const auto document = parseWhole(QString::fromUtf8(answer.body));
    if (!document) return false;
    if (document->item(QStringLiteral("success")).toBool())
        WriteUtf8File(cachePath(), JsonStringify(document->item(QStringLiteral("data"))));
    return true;
}

void LoadServerSettings() {
    if (!FileExists(cachePath())) return;
    // Parsed with JsonParse alone, so a cache that reads only in part keeps the members read
    // before the cut.
    gServerSettings = JsonParse(ReadUtf8File(cachePath()));
}

QString GetServerHost(const QString& name) {
    if (!gServerSettings) return QString();
    for (const JsonValue& server : gServerSettings->item(QStringLiteral("servers")).items())
        if (server.item(QStringLiteral("name")).toText() == name) return server.item(QStringLiteral("host")).toText();
    return QString();
}

bool FileExists(const QString& path) { return QFileInfo(path).isFile(); }

QString ReadUtf8File(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        MsgError(QStringLiteral("파일 읽기 중 오류 발생: ") + file.errorString());
        return QString();
    }
    QString text = QString::fromUtf8(file.readAll());
    // The byte-order mark WriteUtf8File adds is dropped, so parsers see the document from its
    // first character.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

void WriteUtf8File(const QString& path, const QString& text) {
    QSaveFile file(path);
    // QSaveFile writes to a temporary file that commit puts in place, so a failed write leaves the
    // old file whole.
    if (!file.open(QIODevice::WriteOnly) || file.write("\xEF\xBB\xBF" + text.toUtf8()) < 0 || !file.commit())
        MsgError(QStringLiteral("파일 저장 중 오류 발생: ") + file.errorString());
}
