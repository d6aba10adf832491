#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One screen layout of the content form: open while visible. The QML item
// with the same objectName fills the content area while `sichtbar` is true and
// slides out to the right while `gleitetAus` is true (0.2 s, see TAppCtrl).
// The busy overlay (`warten`, `warteText`) lies over it while long work runs.
class TMaxLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the content form")
    Q_PROPERTY(QString name READ objectName CONSTANT)
    Q_PROPERTY(bool sichtbar READ sichtbar NOTIFY sichtbarChanged)
    Q_PROPERTY(bool gleitetAus READ gleitetAus NOTIFY gleitetAusChanged)
    Q_PROPERTY(bool warten READ warten NOTIFY wartenChanged)
    Q_PROPERTY(QString warteText READ warteText NOTIFY wartenChanged)
    // The view's slide-out runs as long as the close waits for it.
    Q_PROPERTY(int gleitDauer READ gleitDauer CONSTANT)
public:
    explicit TMaxLayout(const QString &name, QObject *parent = nullptr);

    // Duration of the slide-out in milliseconds.
    static constexpr int kGleitDauer = 200;
    [[nodiscard]] static int gleitDauer() { return kGleitDauer; }

    [[nodiscard]] bool sichtbar() const { return m_sichtbar; }
    // Shows or hides at once; an unfinished slide-out is dropped.
    void setSichtbar(bool v);
    // Open for the back step: visible and not already sliding out.
    [[nodiscard]] bool offen() const { return m_sichtbar && !m_gleitetAus; }

    [[nodiscard]] bool gleitetAus() const { return m_gleitetAus; }
    // Starts the slide-out; `fertig` runs when it ends (hidden, back in place),
    // unless the layout is shown or hidden directly before that.
    void starteGleitenAus(std::function<void()> fertig);

    [[nodiscard]] bool warten() const { return m_warten; }
    [[nodiscard]] QString warteText() const { return m_warteText; }
    void setWarten(bool an, const QString &text = {});

Q_SIGNALS:
    void sichtbarChanged();
    void gleitetAusChanged();
    void wartenChanged();

private:
    void setGleitetAus(bool g);

    bool m_sichtbar = false;
    bool m_gleitetAus = false;
    bool m_warten = false;
    QString m_warteText;
    QTimer m_gleitTimer;
    std::function<void()> m_gleitFertig;
};
