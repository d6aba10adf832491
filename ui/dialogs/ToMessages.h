#pragma once

#include "TExportNotices.h"
#include "TSingleton.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class QQmlEngine;
class QJSEngine;
class TDialogService;

// Continuation of a question: receives the answer code (6 yes, 7 no, 2 cancel).
using TCloseDialogProc = std::function<void(int)>;

struct TJaNeinFrageWinCtrl
{
    QString Ueberschrift, Frage, Caption;
    bool vorgabe = false;
    TCloseDialogProc ACloseDialogProc;
    bool mitcancel = false;
    int setupid = 0;
};

struct THinweisWinCtrl
{
    QString caption, ueberschrift, hinweis;
    bool weiter = false, check = false, aresult = false;
    int setupid = 0;
};

struct TFehlerWinCtrl
{
    QString Fehler;
    bool aresult = false;
};

struct TFehlerInfoWinCtrl
{
    QString Fehler, Infobtn, Infoziel;
    bool aresult = false;
};

struct TAchtungWinCtrl
{
    QString Ueberschrift, Hinweis;
    bool aresult = false;
};

class ToSetups;

// Every question and notice of the program. Questions, warnings and errors
// return after the user has answered (the continuation has run by then);
// notices return at once and stay on screen until OK.
class ToMessages
    : public QObject
    , public TExportNotices
    , public TSingleton<ToMessages, ToSetups>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static constexpr const char kDienstName[] = "ToMessages";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit ToMessages(QObject *parent);
    ~ToMessages() override;

    static ToMessages *create(QQmlEngine *, QJSEngine *);

    // Where the dialogs are shown; without one, texts go to stderr and
    // questions take their default button.
    void setDialogService(TDialogService *service) { m_service = service; }
    [[nodiscard]] TDialogService *dialogService() const { return m_service; }

    // The message text of a dialog: heading, blank line, text.
    [[nodiscard]] static QString Meldungstext(const QString &ueberschrift, const QString &text);

    bool JaNeinFrage(const QString &caption, const QString &ueberschrift, const QString &frage, bool vorgabe,
                     const TCloseDialogProc &ACloseDialogProc, bool MitCancel = false);
    bool JaNeinFragePos(const QString &S, int x, int y, const TCloseDialogProc &ACloseDialogProc);
    bool Hinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check);
    bool Weiter(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check);
    void Fertig(const QString &ueberschrift, const QString &hinweis);
    // A notice (as Hinweis); geschlossen runs once the user has closed it.
    void HinweisDann(const QString &ueberschrift, const QString &hinweis, std::function<void()> geschlossen);
    // A success that needs no answer: a short message that closes by itself.
    void Kurzmeldung(const QString &ueberschrift, const QString &hinweis);
    void Achtung(const QString &ueberschrift, const QString &hinweis);
    void Fehler(const QString &fehler);
    void FehlerInfo(const QString &fehler, const QString &titelinfo, const QString &infoort);
    void EntfernePreloads();

    // TExportNotices: a notice without caption.
    void Hinweis(const QString &ueberschrift, const QString &hinweis) override;

    // For QML: a yes/no question that returns the answer code.
    Q_INVOKABLE int frage(const QString &caption, const QString &ueberschrift, const QString &frage, bool vorgabe,
                          bool mitCancel = false);
    Q_INVOKABLE void hinweis(const QString &ueberschrift, const QString &hinweis);

    QString caEingabe;
    QString caUngueltig;

private:
    bool zeigeHinweis(const QString &caption, const QString &ueberschrift, const QString &hinweis, bool check,
                      bool weiter, std::unique_ptr<THinweisWinCtrl> &slot, std::function<void()> geschlossen = {});
    int zeigeModalMeldung(int art, const QString &titel, const QString &text);

    std::unique_ptr<TJaNeinFrageWinCtrl> JaNeinFrageWinCtrl;
    std::unique_ptr<THinweisWinCtrl> HinweisWinCtrlModal;
    std::unique_ptr<THinweisWinCtrl> WeiterWinCtrl;
    std::unique_ptr<THinweisWinCtrl> FertigWinCtrl;
    TDialogService *m_service = nullptr;
};

// The program's message object; qFatal()s when none exists.
inline ToMessages &oMessages()
{
    return ToMessages::dienst();
}
