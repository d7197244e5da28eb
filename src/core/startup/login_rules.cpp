#include "core/startup/login_rules.h"

#include "core/db/session.h"

QString LoginQuery(const QString& id, const QString& password) {
    return QStringLiteral("SELECT *, now() as svrtime FROM user") + QStringLiteral(" where id='") + SqlEscape(id) +
           QStringLiteral("' AND password2 = SHA1('") + SqlEscape(password) + QStringLiteral("')") +
           QStringLiteral(" and hidden=0");
}

QString AllowedPcQuery(const QString& mac) {
    // The address comes from the network adapter, not from the user; escaped all the same.
    return QStringLiteral("SELECT user_id FROM user_mac") + QStringLiteral(" WHERE mac_addr = '") + SqlEscape(mac) +
           QStringLiteral("'") + QStringLiteral(" AND block = 0");
}
