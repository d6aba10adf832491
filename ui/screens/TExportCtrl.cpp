#include "TExportCtrl.h"

#include <QJSEngine>
#include <QPointer>

namespace {

const QString kIPZeichen = QStringLiteral("0123456789. ");

} // namespace

TExportCtrl::TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_export(notices, link)
{
    connect(&m_export, &TExportADIF::optionenChanged, this, &TExportCtrl::toolBtn2TextChanged);
}

TExportCtrl::~TExportCtrl() = default;

TExportCtrl *TExportCtrl::create(QQmlEngine *, QJSEngine *)
{
    TExportCtrl &dienst = TExportCtrl::dienst();
    QJSEngine::setObjectOwnership(&dienst, QJSEngine::CppOwnership);
    return &dienst;
}

QString TExportCtrl::EditIPBereinigt(const QString &text)
{
    QString r;
    r.reserve(kIPMaxLaenge);
    for (const QChar c : text) {
        if (r.size() == kIPMaxLaenge)
            break;
        if (kIPZeichen.contains(c))
            r += c;
    }
    return r;
}
