#pragma once

// The environment a test starts the program in: home and configuration in
// the test's own folder, so the real user's settings stay out of reach.

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace TestSupport {

inline QProcessEnvironment programmUmgebung(const QTemporaryDir &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), home.filePath(QStringLiteral("etc")));
    return env;
}

} // namespace TestSupport
