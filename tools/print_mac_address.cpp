// Prints this computer's MAC address as the login's allowed-PC check reads it, so that
// the demo can register the computer for a demo account.
#include "core/platform/mac_address.h"

#include <cstdio>

int main() {
    const QString mac = GetMyMacAddress();
    if (mac.isEmpty()) return 1;
    std::printf("%s\n", qPrintable(mac));
    return 0;
}
