#include "TExportCtrl.h"

#include <QJSEngine>
#include <QPointer>

namespace {

QPointer<TExportCtrl> g_instanz;

const QString kIPZeichen = QStringLiteral("0123456789. ");

} // namespace

TExportCtrl::TExportCtrl(TExportNotices &notices, TExportLink &link, QObject *parent)
    : QObject(parent)
    , m_export(notices, link)
{
    connect(&m_export, &TExportADIF::optionenChanged, this, &TExportCtrl::toolBtn2TextChanged);
    g_instanz = this;
}

TExportCtrl::~TExportCtrl() = default;

TExportCtrl *TExportCtrl::instance()
{
    return g_instanz;
}

TExportCtrl *TExportCtrl::create(QQmlEngine *, QJSEngine *)
{
    TExportCtrl *i = instance();
    Q_ASSERT_X(i, "TExportCtrl", "the content form creates the export controller before QML asks for it");
    QJSEngine::setObjectOwnership(i, QJSEngine::CppOwnership);
    return i;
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
