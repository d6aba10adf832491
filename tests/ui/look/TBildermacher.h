#pragma once

// Pictures of every screen of the real window at one window size, for a
// before/after comparison by eye and by pixel (scripts/screens). Screens are
// opened through the window's named operations (Show*, Start*, the back and
// tool buttons) and, where a person would tap, by clicking the control with
// that objectName; everything else is asked of the QML side by name at run
// time, so the tool keeps compiling while the UI inside changes. A step that
// no longer finds what it names is reported and counted, never skipped
// silently.

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

class TBildermacher : public QObject
{
    Q_OBJECT
public:
    TBildermacher(QQmlEngine &engine, QQuickWindow &fenster, const QString &ordner, QSize groesse);

    // Opens every screen in turn (only those named in nur, when given) and
    // writes <screen>-<width>.png. Returns the number of failed screens.
    int alle(const QStringList &nur = {});

    [[nodiscard]] int fehler() const { return m_fehler; }

private:
    struct Schirm
    {
        QString name;
        std::function<void()> oeffnen;
        // The button that answers a dialog left open (7 = "Nein").
        int antwort = 7;
    };
    [[nodiscard]] QList<Schirm> schirme();

    // Back to the entry's first page with nothing open.
    void grundzustand();
    // Opens one screen from a timer, so that a modal dialog's own event loop
    // runs the grab and the answer; true when the picture was written.
    bool nimm(const Schirm &s);
    // The open dialog's answer button, if a dialog is open.
    QQuickItem *dialogKnopf(int bevorzugt);
    bool speichere(const QString &name, const QImage &bild);
    void warte(int ms);

    // Steps a person would take.
    QQuickItem *finde(const QString &name, const QString &kind = {});
    bool klick(const QString &name, const QString &kind = {});
    void wegVomFenster();
    void tippe(const QString &text);
    void taste(Qt::Key key, Qt::KeyboardModifiers mods = {});
    // QML code run in a context that imports the program's module.
    bool qml(const QString &code);
    // Waits until the item is there and visible (at most 3 s).
    bool warteAuf(const QString &name, const QString &kind = {});

    void fehlschlag(const QString &was);

    QQmlEngine &m_engine;
    QQuickWindow &m_fenster;
    QString m_ordner;
    QSize m_groesse;
    QString m_schirm;
    int m_fehler = 0;
    bool m_schirmFehler = false;
};
