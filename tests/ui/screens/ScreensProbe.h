#pragma once

// What the Quick Tests of the screens look at: files of the data and desktop
// folders, the recorded notices, link calls and shell hand-overs.

#include "ScreensTestSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QObject>

class ScreensProbe : public QObject
{
    Q_OBJECT
public:
    explicit ScreensProbe(ScreensTest::Umgebung &u) : m_u(u) {}

    Q_INVOKABLE QString datei(const QString &name) const
    {
        return QString::fromLatin1(TestSupport::readBytes(m_u.datei(name)));
    }
    Q_INVOKABLE QString desktopDatei(const QString &name) const
    {
        return QString::fromLatin1(TestSupport::readBytes(QDir(m_u.desktop).filePath(name)));
    }
    Q_INVOKABLE bool schreibeLogbuch(const QString &zeilen)
    {
        return TestSupport::writeBytes(m_u.datei(QStringLiteral("logbuch.csv")), zeilen.toLatin1());
    }
    Q_INVOKABLE QStringList notizen() const { return m_u.notices.notizen; }
    Q_INVOKABLE QStringList linkAufrufe() const { return m_u.link.aufrufe; }
    Q_INVOKABLE QStringList geoeffnet() const { return m_u.shell.geoeffnet; }
    Q_INVOKABLE QString pcIP() const { return oSetups().GetApp().PC_IP; }
    // Folder for screenshots of the screens (BRISKO_SCREENSHOTS), empty: none.
    Q_INVOKABLE QString bildOrdner() const { return qEnvironmentVariable("BRISKO_SCREENSHOTS"); }
    Q_INVOKABLE QString slastMeinCall() const { return m_u.vorgabewerte.slastMeinCall; }

    // A clean slate between test functions: no files, nothing recorded.
    Q_INVOKABLE void leeren()
    {
        for (const QString &ordner : {m_u.daten, m_u.desktop}) {
            QDir d(ordner);
            for (const QString &f : d.entryList(QDir::Files | QDir::Hidden))
                d.remove(f);
        }
        m_u.notices.notizen.clear();
        m_u.link.aufrufe.clear();
        m_u.shell.geoeffnet.clear();
    }

private:
    ScreensTest::Umgebung &m_u;
};
