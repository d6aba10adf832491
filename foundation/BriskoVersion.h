#pragma once

#include <QString>

// The program's version, compiled in from the build's project version
// (stands in for the version resource of the program file).
class BriskoVersion
{
public:
    // "major.minor.patch.build"
    [[nodiscard]] static QString text();
};
