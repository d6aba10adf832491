#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What the QSO entry rules need from the window around them: the message
// dialogs, the screens of the content form, the main window's count label,
// tool buttons and the logbook list's heading. The content form implements
// it; tests use a double.
class TQSOEingabeHost
{
public:
    virtual ~TQSOEingabeHost() = default;

    // Notice (does not block): heading and text.
    virtual void Hinweis(const QString &ueberschrift, const QString &hinweis) = 0;
    // The same notice; geschlossen runs once the user has closed it (the
    // focus can then go where typing goes on).
    virtual void HinweisDann(const QString &ueberschrift, const QString &hinweis, std::function<void()> geschlossen)
    {
        Hinweis(ueberschrift, hinweis);
        if (geschlossen)
            geschlossen();
    }
    // A save succeeded: a short message that closes by itself and leaves the
    // keyboard focus where it is.
    virtual void Gespeichert(const QString &ueberschrift, const QString &text) = 0;
    // A change was saved. rueckgaengig (empty when there is nothing to
    // undo) puts the old line back: true when done, else false with a
    // German text (empty when the failure was reported already). The
    // window offers it in place of the short message.
    virtual void Geaendert(const QString &ueberschrift, const QString &text,
                           std::function<bool(QString &fehler)> rueckgaengig)
    {
        Q_UNUSED(rueckgaengig);
        Gespeichert(ueberschrift, text);
    }
    // Yes/no question; the answer code (yes 6, no 7, others possible) goes
    // to antwort, now or later.
    virtual void JaNeinFrage(const QString &ueberschrift, const QString &frage, bool vorgabe,
                             std::function<void(int)> antwort) = 0;

    // Screens of the content form.
    virtual void HideAll() { }
    virtual void ShowQSOEingabeLayout(bool /*zeigen*/) { }
    virtual void StartQSOListe() { }
    virtual void ShowEigDaten() { }
    // End of opening the entry: the count label shows, the menu marks
    // "QSO-Eingabe", the back button hides.
    virtual void QSOEingabeGeoeffnet() { }

    // Main window: tool buttons and the width their captions depend on.
    virtual void ToolBtns(const QString & /*s1*/, const QString & /*s2*/) { }
    virtual void SetToolBtn2Enabled(bool /*enabled*/) { }
    virtual double LayoutHauptBreite() const { return 660; }

    // Count label of the main window and heading of the logbook list.
    [[nodiscard]] virtual QString lQSOanz() const { return m_anz; }
    virtual void setlQSOanz(const QString &s) { m_anz = s; }
    virtual void setLogbuchUeberschrift(const QString &s) { m_ueberschrift = s; }
    [[nodiscard]] QString LogbuchUeberschrift() const { return m_ueberschrift; }

private:
    QString m_anz = QStringLiteral("0 QSO");
    QString m_ueberschrift = QStringLiteral("QSO-Liste");
};
