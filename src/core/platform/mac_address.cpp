/*
 * Finds this computer's hardware address. systemAdapters groups the getifaddrs entries by
 * interface index and reads each adapter's sysfs address once. ChooseMacAddress then takes the
 * first usable adapter in that order, after NormaliseMacAddress strips the separators and
 * upper-cases the digits. A non-empty override set through SetMacAddressOverride replaces the
 * system lookup entirely.
 */
#include "core/platform/mac_address.h"

#include <QFile>
#include <QMap>

#include <ifaddrs.h>
#include <net/if.h>

namespace {
QString& overrideMac() {
    static QString mac;
    return mac;
}

QString readHardwareAddress(const QString& interfaceName) {
    QFile file(QStringLiteral("/sys/class/net/%1/address").arg(interfaceName));
    // A missing sysfs file gives empty text, which NormaliseMacAddress later rejects.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).trimmed();
}

// Adapters in interface-index order, the order the system enumerates them in.
QList<NetworkAdapter> systemAdapters() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return {};
    QMap<unsigned, NetworkAdapter> byIndex;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_name) continue;
        // An address label ("eth0:1") belongs to its adapter.
        const QString name = QString::fromLocal8Bit(entry->ifa_name).section(QLatin1Char(':'), 0, 0);
        // getifaddrs yields one entry per address, so one adapter appears several times. The index
        // key merges these entries, and QMap's sorted keys give index order.
        NetworkAdapter& adapter = byIndex[if_nametoindex(name.toLocal8Bit().constData())];
        if (adapter.name.isEmpty()) {
            adapter.name = name;
            adapter.hardwareAddress = readHardwareAddress(name);
        }
        if (entry->ifa_flags & IFF_LOOPBACK) adapter.isLoopback = true;
        if (entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6))
            adapter.hasIpAddress = true;
    }
    freeifaddrs(list);
    return byIndex.values();
}
}  // namespace

QString NormaliseMacAddress(const QString& hardwareAddress) {
    QString digits;
    for (const QChar ch : hardwareAddress) {
        if (ch == QLatin1Char(':') || ch == QLatin1Char('-')) continue;
        const char16_t u = ch.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex) return {};
        digits += ch.toUpper();
    }
    // Only twelve digits pass: "02:fc:00:00:00:01" gives 02FC00000001, while an eight-byte
    // address, or one with a non-hex letter, gives empty text.
    return digits.size() == 12 ? digits : QString();
}

QString ChooseMacAddress(const QList<NetworkAdapter>& adapters) {
    for (const NetworkAdapter& adapter : adapters) {
        if (!adapter.hasIpAddress || adapter.isLoopback) continue;
        const QString mac = NormaliseMacAddress(adapter.hardwareAddress);
        // An all-zero address counts as none, and the search goes on to the next adapter.
        if (!mac.isEmpty() && mac != QLatin1String("000000000000")) return mac;
    }
    return {};
}

QString GetMyMacAddress() {
    if (!overrideMac().isEmpty()) return overrideMac();
    return ChooseMacAddress(systemAdapters());
}

void SetMacAddressOverride(const QString& mac) { overrideMac() = mac; }
