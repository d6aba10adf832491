#pragma once

// Services and recording doubles for the export, own-data and information
// screen tests: every singleton the screens use, working in a temporary data
// folder, with a shell, notices and PC link that only record.

#include "CommandRunner.h"
#include "RecordingExportLink.h"
#include "ShellOpener.h"
#include "TExportNotices.h"
#include "TFileBaseObj.h"
#include "TLogbuch.h"
#include "TVorgabewerte.h"
#include "TWebObj.h"
#include "TestDienste.h"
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

// The recording doubles first, then the services in start order, deleted in
// reverse.
struct Umgebung
{
    Umgebung()
        : daten(verzeichnis(QStringLiteral("daten")))
        , desktop(verzeichnis(QStringLiteral("desktop")))
    {
        // The export reads the program's store.
        TLogbuch::SetzeProgramm(&logbuch);
    }

    QString verzeichnis(const QString &name)
    {
        QDir(tmp.path()).mkpath(name);
        return QDir(tmp.path()).filePath(name);
    }
    QString datei(const QString &name) const { return QDir(daten).filePath(name); }

    QTemporaryDir tmp;
    QString daten;
    QString desktop;
    RecordingShell shell;
    ShellOpener::Scope shellScope{&shell};
    MailRunner runner;
    CommandRunner::Scope runnerScope{&runner};
    TestDienste<ToStrings, ToDates, TFileBaseObj, TWebObj, ToSetups, TVorgabewerte> dienste{daten};
    TVorgabewerte &vorgabewerte = dienste.get<TVorgabewerte>();
    TLogbuch logbuch{daten};
    RecordingNotices notices;
    RecordingExportLink link;
};

} // namespace ScreensTest
