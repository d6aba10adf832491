#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// Call suggestions while a call is typed ("super check partial"): the calls
// of MASTER.SCP (one call a line, '#' lines are comments) and of the own log
// that contain the typed text. Read-only after loading: one instance may be
// shared between threads.
class TRufVorschlaege
{
public:
    static constexpr int kMindestZeichen = 3;
    static constexpr int kHoechstens = 6;

    bool LeseText(QByteArrayView text);
    bool LeseDatei(const QString &pfad, QString *fehler = nullptr);

    // The release line "# Release 2023.05.02.00" as 2023050200; 0 without one.
    [[nodiscard]] static qint64 VersionAusText(QByteArrayView text);
    [[nodiscard]] qint64 Version() const { return m_version; }
    [[nodiscard]] int Anzahl() const { return m_anzahl; }

    // Up to kHoechstens calls containing the typed text (upper case, blanks
    // around it ignored), none for fewer than kMindestZeichen characters:
    // first those of logRufe (in their order), then those of the file (in
    // its order), each call once.
    [[nodiscard]] QStringList Vorschlaege(QStringView text, const QStringList &logRufe) const;

private:
    QByteArray m_rufe; // "\nCALL1\nCALL2\n…\n"
    qint64 m_version = 0;
    int m_anzahl = 0;
};
