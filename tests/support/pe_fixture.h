#pragma once
#include <QByteArray>
#include <array>

// Builds the bytes of a tiny Windows executable (headers, a code section and a resource
// section) so that file-version reading can be tested without any real executable.
struct PeFixture {
    std::array<quint16, 4> version{1, 0, 0, 0};
    bool pe32Plus = false;
    bool resourceDirectory = true;   // false: the optional header names no resources
    bool versionResource = true;     // false: the resources hold only an icon-type entry
    quint32 signature = 0xFEEF04BD;  // of the fixed file information

    QByteArray bytes() const;
};
