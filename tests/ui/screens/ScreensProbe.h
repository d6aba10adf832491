#pragma once

// What the Quick Tests of the screens look at besides the shared test set-up:
// files of the data and desktop folders, the PC address in effect, the
// remembered own data and what was handed to the shell.

#include "ScreensTestSupport.h"
#include "TTetheringForm.h"
#include "TestSupport.h"
#include "Thaupt2win.h"
#include "ToSetups.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QObject>
#include <QTemporaryDir>

class ScreensProbe : public QObject
{
    Q_OBJECT
public:
    ScreensProbe()
        : m_shellScope(&m_shell)
        , m_runnerScope(&m_runner)
    { }

    // After Thauptwin.ShowWin(): the export writes into a temporary desktop.
    Q_INVOKABLE void vorbereiten() { oHaupt2win().ExportCtrl().exportADIF()->setDesktopOrdner(m_desktop.path()); }
    Q_INVOKABLE QString datei(const QString &name) const
    {
        return QString::fromLatin1(TestSupport::readBytes(oSetups().DirDaten() + name));
    }
    Q_INVOKABLE QString desktopDatei(const QString &name) const
    {
        return QString::fromLatin1(TestSupport::readBytes(QDir(m_desktop.path()).filePath(name)));
    }
    Q_INVOKABLE bool schreibeLogbuch(const QString &zeilen)
    {
        return TestSupport::writeBytes(oSetups().DirDaten() + QStringLiteral("logbuch.csv"), zeilen.toLatin1());
    }
    // A progress report of the app logbook send, as the link gives it.
    Q_INVOKABLE void fortschritt(int status, const QString &datei, const QString &s)
    {
        oHaupt2win().tethering()->form()->AppLogbuchFortschritt(enumTetherFortschritt(status), datei, s);
    }
    Q_INVOKABLE QStringList geoeffnet() const { return m_shell.geoeffnet; }
    // The desktop's mail program as xdg-mime names it ("" = none).
    Q_INVOKABLE void mailProgramm(const QString &id) { m_runner.mailProgramm = id; }
    Q_INVOKABLE QString zwischenablage() const { return QGuiApplication::clipboard()->text(); }
    Q_INVOKABLE QString pcIP() const { return oSetups().GetApp().PC_IP; }
    Q_INVOKABLE QString slastMeinCall() const { return oHaupt2win().Vorgabewerte().slastMeinCall; }
    // Folder for screenshots of the screens (BRISKO_SCREENSHOTS), empty: none.
    Q_INVOKABLE QString bildOrdner() const { return qEnvironmentVariable("BRISKO_SCREENSHOTS"); }

    // A clean slate: no files in the data and desktop folders, nothing handed
    // to the shell.
    Q_INVOKABLE void leeren()
    {
        for (const QString &ordner : {oSetups().DirDaten(), m_desktop.path()}) {
            QDir d(ordner);
            for (const QString &f : d.entryList(QDir::Files))
                d.remove(f);
        }
        m_shell.geoeffnet.clear();
        m_runner.mailProgramm = QStringLiteral("thunderbird.desktop");
    }

private:
    QTemporaryDir m_desktop;
    ScreensTest::RecordingShell m_shell;
    ShellOpener::Scope m_shellScope;
    ScreensTest::MailRunner m_runner;
    CommandRunner::Scope m_runnerScope;
};
