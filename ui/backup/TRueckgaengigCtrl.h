#pragma once

#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;
class ToMessages;

// The undo bar at the bottom of the window: after a delete or a saved change
// (and anything else that offers one) it names what happened and offers
// "Rückgängig" for a while (dauer, 10 s). Only the latest offer counts; it
// is used once. A step that cannot undo gives a German text, which shows as
// a notice; a step whose write failed has reported that itself.
// QML reaches it as the singleton TRueckgaengigCtrl; a member of the content
// form.
class TRueckgaengigCtrl
    : public QObject
    , public TSingleton<TRueckgaengigCtrl, ToMessages>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool sichtbar READ sichtbar NOTIFY angebotChanged)
    Q_PROPERTY(QString text READ text NOTIFY angebotChanged)
    Q_PROPERTY(int dauer READ dauer WRITE setDauer NOTIFY dauerChanged)

public:
    static constexpr const char kDienstName[] = "TRueckgaengigCtrl";
    static constexpr int kDauer = 10000; // ms

    // Undoes; true when done. False: fehler says why (shown as a notice),
    // or is empty when the failure was reported already.
    using Schritt = std::function<bool(QString &fehler)>;

    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit TRueckgaengigCtrl(QObject *parent);
    ~TRueckgaengigCtrl() override;

    static TRueckgaengigCtrl *create(QQmlEngine *, QJSEngine *);

    // Shows the bar with text; schritt runs on "Rückgängig" or Ctrl+Z. An
    // empty step offers nothing (and ends an offer that shows).
    void Anbieten(const QString &text, Schritt schritt);

    [[nodiscard]] bool sichtbar() const { return static_cast<bool>(m_schritt); }
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] int dauer() const { return m_dauer; }
    // How long an offer stays (tests shorten it); an offer showing restarts.
    void setDauer(int ms);

    // "Rückgängig" (button or Ctrl+Z): runs the step once and ends the offer.
    Q_INVOKABLE void rueckgaengig();
    // The offer ends without undoing.
    Q_INVOKABLE void schliessen();

Q_SIGNALS:
    void angebotChanged();
    void dauerChanged();
    // The step ran: erfolgreich false when it could not undo.
    void rueckgaengigGemacht(bool erfolgreich);

private:
    QString m_text;
    Schritt m_schritt;
    int m_dauer = kDauer;
    QTimer m_timer;
};

inline TRueckgaengigCtrl &oRueckgaengig()
{
    return TRueckgaengigCtrl::dienst();
}
