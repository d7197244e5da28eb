#pragma once
#include <QString>

// A copy installed from the deb package: its files belong to the package manager, so the
// program neither writes into its own folder nor replaces itself. The package installs a
// marker file beside its share folder; a copy run from a build or an unpacked folder
// without it behaves as before.

// "<prefix>/share/reqora/installed-from-package" for an executable in "<prefix>/bin".
QString PackageMarkerPath(const QString& executableFolder);
// Needs the application object (the executable's folder).
bool InstalledFromPackage();

// Where a package install keeps what the program writes beside itself elsewhere (logs,
// FormIni, downloads, config.ini, the server-address cache): the user's data folder.
QString PackageDataFolder();

// The update step of a package install: it asks the update server for the newest
// package version and, when it is newer than this one, says so and where to get it.
// Nothing is downloaded or replaced; an unreachable server is no error. True.
bool ReportNewerPackage();
// "http://" + gUpdateServer + "/download/reqora/": the folder of the packages.
QString GetPackageUpdateUrl();
