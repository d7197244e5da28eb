#pragma once
#include <QList>
#include <QString>

// The network adapter's hardware address, as the allowed-PC table holds it: 12 upper-case
// hexadecimal digits without separators.
struct NetworkAdapter {
    QString name;
    QString hardwareAddress;  // as the system reports it, e.g. "02:fc:00:00:00:01"
    bool hasIpAddress = false;
    bool isLoopback = false;
};

// "02:fc:00:00:00:01" or "02-FC-00-00-00-01" -> "02FC00000001"; empty for anything that
// is not six bytes of hexadecimal digits.
QString NormaliseMacAddress(const QString& hardwareAddress);

// The first adapter, in the given order, that has an IP address, is not the loopback and
// has a real (non-zero) hardware address; empty text when there is none.
QString ChooseMacAddress(const QList<NetworkAdapter>& adapters);

// This computer's address; tests fix it with SetMacAddressOverride.
QString GetMyMacAddress();
void SetMacAddressOverride(const QString& mac);  // empty = ask the system again
