/*
 * Maps a Windows platform, build, minor version, product type and suite mask onto the numeric
 * system code. Any other platform gets -1.
 */
#include "core/platform/os_type_code.h"

int OsTypeCode(const OsVersionInfo& os) {
    using Platform = OsVersionInfo::Platform;
    switch (os.platform) {
    case Platform::Win32s: return 1;
    case Platform::Windows9x:
        if (os.build >= 3000) return 30;
        if (os.build >= 1998) return 20;
        if (os.build < 1111) return 10;
        return 15;
    case Platform::WindowsNT:
        // From build 6000 the minor version decides. For example, minor 1 gives 90 on a
        // workstation and 105 on a server, and an unknown minor gives 999.
        if (os.build >= 6000) {
            switch (os.minor) {
            case 0: return os.workstation ? 80 : 100;
            case 1: return os.workstation ? 90 : 105;
            case 2: return 110;
            default: return 999;
            }
        }
        if (os.build >= 3500) return 70;
        if (os.build >= 2500) return (os.suiteMask & kSuitePersonal) ? 62 : 64;
        if (os.build >= 2000) return 50;
        return 40;
    case Platform::Other: break;
    }
    return -1;
}

// Only the Windows families have codes of their own; every other system is "other".
OsVersionInfo CurrentOsVersion() { return OsVersionInfo{}; }

// CurrentOsVersion returns the default description, whose platform is Other, so the code here is
// -1.
int GetOSTypeCode() { return OsTypeCode(CurrentOsVersion()); }
