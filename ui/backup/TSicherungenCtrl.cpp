/*
 * Backs the backups screen. aktualisieren and waehle read the list and a preview on a one-thread
 * pool and post the results back as QVariant maps for QML. Each request is numbered from
 * m_listenAuftrag or m_vorschauAuftrag, and a result whose number is no longer the latest is
 * dropped. wiederherstellen asks through ToMessages and restores in the continuation, while
 * jetztSichern backs up at once; both report as notices and read the list again. The destructor
 * and Warte wait for the pool.
 */
#include "TSicherungenCtrl.h"

#include "QmlSingleton.h"
#include "TDialogAntwort.h"
#include "TLogbuch.h"
#include "TSicherungen.h"
#include "ToMessages.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {
const QString kTitel = u"Sicherungen"_s;

// qsoText(1) gives "1 QSO", the same word for every count.
QString qsoText(int n)
{
    return QString::number(n) + u" QSO"_s;
}
} // namespace

TSicherungenCtrl::TSicherungenCtrl(TSicherungen *sicherungen, QObject *parent)
    : QObject(parent)
    , m_sicherungen(sicherungen)
{
    // One worker thread, so reads run one at a time in the order they were started.
    m_pool.setMaxThreadCount(1);
}

TSicherungenCtrl::~TSicherungenCtrl()
{
    // A read still running posts to this object; it is dropped with it.
    m_pool.waitForDone();
}

TSicherungenCtrl *TSicherungenCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TSicherungenCtrl>();
}

QString TSicherungenCtrl::DatumText(const QDateTime &utc)
{
    return utc.toLocalTime().toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

QString TSicherungenCtrl::GroesseText(qint64 bytes)
{
    // Examples: 1023 gives "1023 Byte"; 12800 / 1024 = 12.5 gives "12,5 KB" with the German comma;
    // 1048576 gives "1,0 MB".
    const QLocale de(QLocale::German, QLocale::Germany);
    if (bytes < 1024)
        return QString::number(bytes) + u" Byte"_s;
    if (bytes < 1024 * 1024)
        return de.toString(double(bytes) / 1024.0, 'f', 1) + u" KB"_s;
    return de.toString(double(bytes) / (1024.0 * 1024.0), 'f', 1) + u" MB"_s;
}

void TSicherungenCtrl::aktualisieren()
{
    if (!m_sicherungen)
        return;
    // Each request is numbered before it starts; the closure keeps nr, and only a result whose nr
    // still equals m_listenAuftrag is taken.
    const quint64 nr = ++m_listenAuftrag;
    // laedt is raised once and cleared only by the latest result, so overlapping requests give one
    // change to true and one back.
    if (!m_laedt) {
        m_laedt = true;
        Q_EMIT eintraegeChanged();
    }
    TSicherungen *s = m_sicherungen;
    // The worker uses only s and the static text helpers; members change back on this object's
    // thread through the queued call.
    m_pool.start([this, s, nr] {
        // Every backup is read to count its QSOs: not on the screen thread.
        const QList<TSicherungen::Sicherung> liste = s->Liste();
        QVariantList eintraege;
        for (const TSicherungen::Sicherung &x : liste) {
            eintraege.append(QVariantMap{{u"name"_s, x.name},
                                         {u"datum"_s, DatumText(x.zeit)},
                                         {u"groesse"_s, GroesseText(x.groesse)},
                                         {u"qsos"_s, qsoText(x.qsos)}});
        }
        QMetaObject::invokeMethod(
            this,
            [this, eintraege, nr] {
                if (nr != m_listenAuftrag)
                    return;
                m_eintraege = eintraege;
                m_laedt = false;
                Q_EMIT eintraegeChanged();
                // A chosen backup that was removed meanwhile is chosen no more.
                bool da = false;
                // m_auswahl is compared with every entry's name; an empty choice is left alone.
                for (const QVariant &e : std::as_const(m_eintraege))
                    da = da || e.toMap().value(u"name"_s).toString() == m_auswahl;
                if (!da && !m_auswahl.isEmpty()) {
                    m_auswahl.clear();
                    m_vorschau.clear();
                    Q_EMIT vorschauChanged();
                }
            },
            Qt::QueuedConnection);
    });
}

void TSicherungenCtrl::waehle(const QString &name)
{
    if (!m_sicherungen)
        return;
    // The preview has its own counter: choosing again while a preview is being read discards the
    // older preview.
    const quint64 nr = ++m_vorschauAuftrag;
    m_auswahl = name;
    // Emptied at once, so QML shows no text and vorschauOk stays false until the new preview
    // arrives.
    m_vorschau.clear();
    Q_EMIT vorschauChanged();
    TSicherungen *s = m_sicherungen;
    m_pool.start([this, s, name, nr] {
        const TSicherungen::Inhalt i = s->Vorschau(name, kVorschauZeilen);
        QVariantMap v;
        // A failed read sets only text and ok; vorschauZeilen then gives an empty list.
        if (!i.ok) {
            v.insert(u"text"_s, i.fehler);
        } else {
            QString text = u"Die Sicherung enthält "_s + qsoText(i.qsos) + u"."_s;
            // Example: 3 QSO gives "Die Sicherung enthält 3 QSO.", followed by both dates when
            // erstesDatum is not empty.
            if (!i.erstesDatum.isEmpty())
                text += u" Erstes QSO: "_s + i.erstesDatum + u", letztes QSO: "_s + i.letztesDatum + u"."_s;
            v.insert(u"text"_s, text);
            QVariantList zeilen;
            for (const QStringList &w : i.zeilen) {
                // QStringList::value gives an empty string for a row that is too short for a
                // column.
                zeilen.append(QVariantMap{{u"call"_s, w.value(TLogbuch::kCall)},
                                          {u"datum"_s, w.value(TLogbuch::kDatum)},
                                          {u"utc"_s, w.value(TLogbuch::kUTC)},
                                          {u"mode"_s, w.value(TLogbuch::kMode)},
                                          {u"freq"_s, w.value(TLogbuch::kFreq)}});
            }
            v.insert(u"zeilen"_s, zeilen);
        }
        v.insert(u"ok"_s, i.ok);
        QMetaObject::invokeMethod(
            this,
            [this, v, nr] {
                if (nr != m_vorschauAuftrag)
                    return;
                m_vorschau = v;
                Q_EMIT vorschauChanged();
            },
            Qt::QueuedConnection);
    });
}

void TSicherungenCtrl::Warte()
{
    m_pool.waitForDone();
}

void TSicherungenCtrl::wiederherstellen()
{
    if (!m_sicherungen || m_auswahl.isEmpty())
        return;
    QString datum = m_auswahl;
    QDateTime zeit;
    // A name in the backup form shows its time as DatumText; any other name is shown as it is.
    if (TSicherungen::IstSicherungsname(m_auswahl, &zeit))
        datum = DatumText(zeit);
    // Copied for the continuation, so what is restored is the choice made at the time of asking,
    // even if waehle runs before the answer.
    const QString name = m_auswahl;
    oMessages().JaNeinFrage(QString(), u"Sicherung wiederherstellen?"_s,
                            u"Soll das Logbuch durch die Sicherung vom "_s + datum
                                + u" ersetzt werden? Das aktuelle Logbuch wird vorher gesichert."_s,
                            false, [this, name](int antwort) {
                                if (antwort == mrYes)
                                    stelleWiederHer(name);
                            });
}

void TSicherungenCtrl::stelleWiederHer(const QString &name)
{
    QString fehler;
    int n = 0;
    // The list is read again whether the restore worked or not.
    if (!m_sicherungen->StelleWiederHer(name, fehler, &n)) {
        oMessages().Hinweis(kTitel, u"Die Sicherung wurde nicht wiederhergestellt.\n"_s + fehler);
        aktualisieren();
        return;
    }
    aktualisieren();
    oMessages().Hinweis(kTitel, u"Das Logbuch wurde wiederhergestellt; es enthält jetzt "_s + qsoText(n) + u"."_s);
}

void TSicherungenCtrl::jetztSichern()
{
    if (!m_sicherungen)
        return;
    QString fehler;
    switch (m_sicherungen->Sichere(&fehler, false)) {
    case TSicherungen::Angelegt:
        oMessages().Hinweis(kTitel, u"Das Logbuch wurde gesichert."_s);
        break;
    case TSicherungen::Gleich:
        oMessages().Hinweis(kTitel, u"Die neueste Sicherung enthält das Logbuch schon unverändert."_s);
        break;
    case TSicherungen::KeinLogbuch:
        oMessages().Hinweis(kTitel, u"Es gibt noch kein Logbuch, das gesichert werden könnte."_s);
        break;
    case TSicherungen::Fehler:
        oMessages().Hinweis(kTitel, u"Das Logbuch konnte nicht gesichert werden.\n"_s + fehler);
        break;
    }
    aktualisieren();
}
