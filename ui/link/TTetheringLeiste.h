#pragma once

#include "TSingleton.h"
#include "TTetheringForm.h"

#include <QObject>
#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;
class TTetheringObj;
class ToMessages;

// The PC link as the views see it: the content form's share of the link
// (TTetheringForm: status bar, address field, app logbook send with its
// progress line and notice layer) for QML, with its notices on the program's
// message dialogs. One instance, a member of the content form.
class TTetheringLeiste
    : public QObject
    , public TSingleton<TTetheringLeiste, TTetheringObj, ToMessages>
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(TTetheringForm *form READ form CONSTANT)

public:
    static constexpr const char kDienstName[] = "TTetheringLeiste";
    // No default argument: Qt 6.4 would build a second instance for QML
    // from a default constructor instead of calling create().
    explicit TTetheringLeiste(QObject *parent);
    ~TTetheringLeiste() override;

    static TTetheringLeiste *create(QQmlEngine *, QJSEngine *);

    // Also the export's TExportLink.
    [[nodiscard]] TTetheringForm *form() { return &m_form; }

    // HideAll of the content form: status bar and transfer spinner go.
    void Verbergen();

private:
    TTetheringForm m_form;
};

// QML knows the form's type by this name only as a property value.
struct TTetheringFormQml
{
    Q_GADGET
    QML_FOREIGN(TTetheringForm)
    QML_ANONYMOUS
};

inline TTetheringLeiste &oTetheringLeiste()
{
    return TTetheringLeiste::dienst();
}
