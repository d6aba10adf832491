#pragma once

// Services and recording doubles for the export, own-data and information
// screen tests: every singleton the screens use, working in a temporary data
// folder, with a shell, notices and PC link that only record.

#include "CommandRunner.h"
#include "ShellOpener.h"
#include "TExportLink.h"
#include "TExportNotices.h"
#include "TFileBaseObj.h"
#include "TVorgabewerte.h"
#include "TWebObj.h"
#include "ToDates.h"
#include "ToSetups.h"
#include "ToStrings.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace ScreensTest {

class RecordingNotices : public TExportNotices
{
public:
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override
    {
        notizen.append(ueberschrift + QStringLiteral(" | ") + hinweis);
    }
    QStringList notizen;
};

class RecordingLink : public TExportLink
{
public:
    void InitTetheringManager(const QString &) override { aufrufe.append(QStringLiteral("InitTetheringManager")); }
    void InitTetheringProfile(const QString &gruppe) override
    {
        aufrufe.append(QStringLiteral("InitTetheringProfile ") + gruppe);
    }
    void SendeAppLogbuch() override { aufrufe.append(QStringLiteral("SendeAppLogbuch")); }
    QStringList aufrufe;
};

class RecordingShell : public ShellOpener
{
public:
    bool open(const QString &target) override
    {
        geoeffnet.append(target);
        return true;
    }
    QStringList geoeffnet;
};

// The desktop's answers: xdg-mime names the mail program (none when empty);
// nothing is started.
class MailRunner : public CommandRunner
{
public:
    bool run(const QString &, const QStringList &, int, QString &output) override
    {
        output = mailProgramm;
        return true;
    }
    bool startDetached(const QString &, const QStringList &) override { return false; }
    QString mailProgramm = QStringLiteral("thunderbird.desktop");
};

// The services in start order, deleted in reverse.
struct Umgebung
{
    Umgebung()
        : daten(verzeichnis(QStringLiteral("daten")))
        , desktop(verzeichnis(QStringLiteral("desktop")))
        , shellScope(&shell)
        , runnerScope(&runner)
        , setups(daten)
        , vorgabewerte(daten)
    { }

    QString verzeichnis(const QString &name)
    {
        QDir(tmp.path()).mkpath(name);
        return QDir(tmp.path()).filePath(name);
    }
    QString datei(const QString &name) const { return QDir(daten).filePath(name); }

    QTemporaryDir tmp;
    QString daten;
    QString desktop;
    ToStrings strings;
    ToDates dates;
    TFileBaseObj fileBase;
    RecordingShell shell;
    ShellOpener::Scope shellScope;
    MailRunner runner;
    CommandRunner::Scope runnerScope;
    TWebObj web;
    ToSetups setups;
    TVorgabewerte vorgabewerte;
    RecordingNotices notices;
    RecordingLink link;
};

} // namespace ScreensTest
