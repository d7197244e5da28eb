#pragma once

// The operating-system code the start-up uses to decide whether query results are released
// after use (codes 1 to 79 are the older systems that need it).
struct OsVersionInfo {
    enum class Platform { Win32s, Windows9x, WindowsNT, Other };
    Platform platform = Platform::Other;
    int build = 0;
    int minor = 0;
    bool workstation = true;  // product type: workstation, otherwise a server edition
    unsigned suiteMask = 0;
};

inline constexpr unsigned kSuitePersonal = 512;

int OsTypeCode(const OsVersionInfo& os);

// This computer's description and its code.
OsVersionInfo CurrentOsVersion();
int GetOSTypeCode();
