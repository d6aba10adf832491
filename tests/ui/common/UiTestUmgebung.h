#pragma once

// Test set-up for the user interface. It creates every service through
// AppServices (the program's start order) in a fresh temporary data directory, the dialog
// services (a scripted double, plus the QML one the window's dialog host
// needs) and the main window controller Thauptwin. The content form appears
// with Thauptwin::ShowWin(), as in the program.
//
// C++ tests (tests/ui/<part>/tst_*.cpp):
//     UiTestUmgebung u;                 // in initTestCase or per test
//     u.dialoge.antworten = {mrYes};    // script the next answers
//     oHauptwin().ShowWin();            // content form + QSO entry
//   Link with brisko_uitest (brisko_add_tests(LIBS brisko_uitest)).
//
// Qt Quick tests (tests/ui/<part>/qml/tst_*.qml):
//   In tests/ui/<part>/CMakeLists.txt: brisko_add_quick_tests(NAME tst_<part>_qml).
//   Every QML test file may `import Brisko` and `import BriskoTest`; the
//   singleton TestUmgebung scripts dialog answers (antworten([6])), reads
//   the dialogs shown (dialogTexte()), switches to the real QML dialogs
//   (echteDialoge(true)), sets the screen size (bildschirm(w, h)) and counts
//   how often the program would have ended (beendet). Create the window with
//   `createTemporaryObject(hauptfenster, testCase, {width: w, height: h})`
//   from `Component { id: hauptfenster; Hauptfenster {} }` and call
//   Thauptwin.ShowWin() before using Thaupt2win.

#include "ScriptedDialogService.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

class AppServices;

class UiTestUmgebung : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int beendet READ beendet NOTIFY beendetChanged)
    Q_PROPERTY(QString datenverzeichnis READ datenverzeichnis CONSTANT)
    // Folder for screenshots of a test run (BRISKO_BILDER); empty: none.
    Q_PROPERTY(QString bildOrdner READ bildOrdner CONSTANT)
public:
    UiTestUmgebung();
    ~UiTestUmgebung() override;

    ScriptedDialogService dialoge;

    [[nodiscard]] QString datenverzeichnis() const;
    [[nodiscard]] int beendet() const { return m_beendet; }
    [[nodiscard]] static QString bildOrdner() { return qEnvironmentVariable("BRISKO_BILDER"); }

    // Scripts the answers of the next modal dialogs.
    Q_INVOKABLE void antworten(const QVariantList &codes);
    // Texts of every dialog shown so far (in order), and clears the record.
    Q_INVOKABLE QStringList dialogTexte(bool leeren = true);
    // Short messages shown so far ("heading | text"), and clears the record.
    Q_INVOKABLE QStringList kurzmeldungen(bool leeren = true);
    // Dialogs shown so far, each {text, titel, art, modal, knoepfe, vorgabe, antwort}.
    Q_INVOKABLE QVariantList dialogListe() const;
    // Presses a button of the oldest open notice of the double.
    Q_INVOKABLE bool hinweisBestaetigen(int code = 1);
    // true: dialogs go to the window's QML dialogs; false: to the double.
    Q_INVOKABLE void echteDialoge(bool echt);
    // The primary screen's size as the program sees it.
    Q_INVOKABLE void bildschirm(int breite, int hoehe);

    // Files of the data directory, by name, in the program's text file form.
    Q_INVOKABLE bool schreibeZeilen(const QString &name, const QStringList &zeilen);
    // Lines of a file; empty when it is missing.
    Q_INVOKABLE QStringList leseZeilen(const QString &name) const;
    // The file's bytes in hex, to compare a file byte for byte.
    Q_INVOKABLE QString leseBytes(const QString &name) const;
    Q_INVOKABLE bool dateiVorhanden(const QString &name) const;
    Q_INVOKABLE bool entferneDatei(const QString &name);
    // Copies a file from elsewhere into the data directory under name.
    Q_INVOKABLE bool kopiereHerein(const QString &quelle, const QString &name);
    // An environment variable (empty when unset), for optional runs.
    Q_INVOKABLE QString umgebung(const QString &variable) const;

    // Points the program's link at a counterpart on 127.0.0.1:port with short
    // timers; discovery goes only to loopback, never to a broadcast.
    static void linkAufLoopback(quint16 port);
    // A port free for TCP and UDP on 127.0.0.1 right now; 0 if none was found.
    static quint16 freierPort();

Q_SIGNALS:
    void beendetChanged();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppServices> d;
    int m_beendet = 0;
};
