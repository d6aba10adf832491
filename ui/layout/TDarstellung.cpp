#include "TDarstellung.h"

#include "RegistryStore.h"
#include "UiLog.h"

namespace {
const QString kNachtmodus = QStringLiteral("Nachtmodus");
}

TDarstellung::TDarstellung(QObject *parent)
    : QObject(parent)
{
    QString wert;
    if (RegistryStore::readUserThenSystem(RegistryKey(), kNachtmodus, wert))
        m_nachtmodus = wert.trimmed() == u"1" || wert.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
}

QString TDarstellung::RegistryKey()
{
    return QStringLiteral("Software\\Quorvin\\BRISKO\\Darstellung");
}

void TDarstellung::setNachtmodus(bool an)
{
    if (an == m_nachtmodus)
        return;
    m_nachtmodus = an;
    if (!RegistryStore::writeUserElseSystem(RegistryKey(), kNachtmodus, an ? 1 : 0))
        qCWarning(lcUi) << "the night theme setting could not be written";
    Q_EMIT nachtmodusChanged();
}
