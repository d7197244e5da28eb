/*
 * Reads the text column sizes of issues and diary once per connected host and database and keeps
 * them in a static cache. A change of server, or an empty cache, leads to a fresh read.
 */
#include "core/db/column_sizes.h"

#include "core/db/session.h"

namespace {

struct Cache {
    QString server;  // host and database the sizes were read from
    ColumnSizes sizes;
};

QString CurrentServer() {
    const cMySQL* db = gDB[gDBIndex].get();
    return db ? db->host() + QLatin1Char('/') + db->db() : QString();
}

}  // namespace

const ColumnSizes& SessionColumnSizes() {
    static Cache cache;
    const QString server = CurrentServer();
    if (cache.server == server && !cache.sizes.isEmpty()) return cache.sizes;
    cache = Cache{server, {}};
    std::unique_ptr<ClientRecordset> rs;
    if (SqlOpen(rs, ColumnSizesQuery({QStringLiteral("issues"), QStringLiteral("diary")})) > 0 && rs) {
        for (; !rs->Eof(); rs->MoveNext()) {
            if (const auto size = ColumnSizeFromSchema(rs->Value(2), rs->Value(3), rs->Value(4)))
                cache.sizes.insert(ColumnSizeKey(rs->Value(0), rs->Value(1)), *size);
        }
    }
    // The recordset is closed whether or not the query succeeded.
    CloseRecordset(rs);
    return cache.sizes;
}
