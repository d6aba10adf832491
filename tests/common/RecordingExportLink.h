#pragma once

// A PC link for the export that only records what it is asked to do.

#include "TExportLink.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>

class RecordingExportLink : public TExportLink
{
public:
    RecordingExportLink() = default;
    // With the path of "applogbuch.adi" it also keeps what the file held at
    // the send, which shows the file was complete before the send was asked for.
    explicit RecordingExportLink(QString appLogbuch)
        : m_appLogbuch(std::move(appLogbuch))
    { }

    void InitTetheringManager(const QString &call) override
    {
        aufrufe.append(QStringLiteral("InitTetheringManager"));
        rufzeichen = call;
    }
    void InitTetheringProfile(const QString &gruppe) override
    {
        aufrufe.append(QStringLiteral("InitTetheringProfile ") + gruppe);
    }
    void SendeAppLogbuch() override
    {
        aufrufe.append(QStringLiteral("SendeAppLogbuch"));
        if (!m_appLogbuch.isEmpty())
            beimSenden = TestSupport::readBytes(m_appLogbuch);
    }

    QStringList aufrufe;
    QString rufzeichen; // the pairing password's callsign
    QByteArray beimSenden;

private:
    QString m_appLogbuch;
};
