#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How the screens look on this machine: the night theme ("Nachtmodus"),
// kept in BRISKO.conf under [Darstellung]. The colours of both themes are
// in Stil.qml, which follows `nachtmodus`.
class TDarstellung : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool nachtmodus READ nachtmodus WRITE setNachtmodus NOTIFY nachtmodusChanged)

public:
    explicit TDarstellung(QObject *parent = nullptr);

    [[nodiscard]] bool nachtmodus() const { return m_nachtmodus; }
    // Switches the theme and keeps the choice (a failed write keeps the
    // theme for this run and is logged).
    void setNachtmodus(bool an);

    // The settings key of the group.
    [[nodiscard]] static QString RegistryKey();

Q_SIGNALS:
    void nachtmodusChanged();

private:
    bool m_nachtmodus = false;
};
