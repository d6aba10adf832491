/*
 * Holds the night theme and the text scale factor for the views. The constructor reads both from
 * the settings group, trying the user value before the system one. When no valid Schriftgroesse is
 * stored, it derives the factor from the application font and the primary screen's logical dpi. It
 * then filters application events so that a later font change recomputes the factor. Both setters
 * signal only a real change, and only the night theme is written back.
 */
#include "TDarstellung.h"

#include "RegistryStore.h"
#include "UiLog.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {
const QString kNachtmodus = QStringLiteral("Nachtmodus");
const QString kSchriftgroesse = QStringLiteral("Schriftgroesse");
// The desktop font the screens are drawn for: 11 pt at 96 dpi.
constexpr double kBezugPixel = 11.0 * 96.0 / 72.0;

// Rounds to the nearest 5 % step, then clamps to 1 … kGroesster; e.g. 1.2375 becomes round(24.75)
// / 20 = 1.25, and 0.9 becomes 1.
double begrenzt(double f)
{
    return std::clamp(std::round(f * 20.0) / 20.0, 1.0, TDarstellung::kGroesster);
}
} // namespace

TDarstellung::TDarstellung(QObject *parent)
    : QObject(parent)
{
    QString wert;
    // After trimming, only "1" or "true" in any letter case turns the theme on; any other stored
    // text turns it off, and a missing value keeps the default.
    if (RegistryStore::readUserThenSystem(RegistryKey(), kNachtmodus, wert))
        m_nachtmodus = wert.trimmed() == u"1" || wert.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
    QString groesse;
    if (RegistryStore::readUserThenSystem(RegistryKey(), kSchriftgroesse, groesse)) {
        const double f = FaktorAusEinstellung(groesse);
        if (f > 0) {
            m_schriftFaktor = f;
            m_faktorFest = true;
        } else {
            qCWarning(lcUi) << "BRISKO.conf: Schriftgroesse" << groesse << "is not a percentage of 100 to 150";
        }
    }
    // The system font is followed only in a GUI application without a fixed setting; otherwise the
    // factor keeps its value.
    if (!m_faktorFest && qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        folgeSystemschrift();
        qGuiApp->installEventFilter(this);
    }
}

double TDarstellung::FaktorAusSystemschrift(double punkte, double dpi)
{
    // The negated tests also send NaN, zero and negative input to the neutral factor 1.
    if (!(punkte > 0) || !(dpi > 0))
        return 1.0;
    // E.g. 12 pt at 96 dpi is 16 px over 14.67 px, about 1.09, which rounds to 1.1.
    return begrenzt(punkte * dpi / 72.0 / kBezugPixel);
}

double TDarstellung::FaktorAusEinstellung(const QString &prozent)
{
    bool ok = false;
    const double p = prozent.trimmed().toDouble(&ok);
    // Out-of-range percentages are rejected rather than clamped, so the constructor can log them;
    // e.g. 125 gives 1.25, while 99 or 151 gives 0.
    if (!ok || p < 100 || p > 100 * kGroesster)
        return 0;
    return begrenzt(p / 100.0);
}

bool TDarstellung::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == qGuiApp && ereignis->type() == QEvent::ApplicationFontChange)
        folgeSystemschrift();
    return QObject::eventFilter(objekt, ereignis);
}

void TDarstellung::folgeSystemschrift()
{
    const QFont schrift = QGuiApplication::font();
    const QScreen *bildschirm = QGuiApplication::primaryScreen();
    // Without a primary screen, 96 dpi is assumed.
    const double dpi = bildschirm ? bildschirm->logicalDotsPerInchY() : 96.0;
    // A font given in pixels has no point size.
    const double punkte =
        schrift.pointSizeF() > 0 ? schrift.pointSizeF() : schrift.pixelSize() * 72.0 / std::max(dpi, 1.0);
    setSchriftFaktor(FaktorAusSystemschrift(punkte, dpi));
}

void TDarstellung::setSchriftFaktor(double faktor)
{
    faktor = std::clamp(faktor, 1.0, kGroesster);
    if (qFuzzyCompare(faktor, m_schriftFaktor))
        return;
    m_schriftFaktor = faktor;
    Q_EMIT schriftFaktorChanged();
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
    // The new value stays in memory and the signal still fires when the write fails.
    if (!RegistryStore::writeUserElseSystem(RegistryKey(), kNachtmodus, an ? 1 : 0))
        qCWarning(lcUi) << "the night theme setting could not be written";
    Q_EMIT nachtmodusChanged();
}
