#include "TADIFImportCtrl.h"

#include "ErrorReport.h"
#include "QmlSingleton.h"
#include "TADIFImport.h"
#include "TSicherungen.h"
#include "UiLog.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QVariantMap>

#include <utility>

// What a run on the worker thread hands back to the screen thread.
struct TADIFImportCtrl::Ergebnis
{
    bool import = false;
    bool lesbar = false;
    bool ok = false;
    int neue = 0;
    QString zusammenfassung;
    QString meldung;
    QVariantList vorschau;
    QStringList abgelehnt;
    TLogbuch::Anhang rueckgaengig;
};

TADIFImportCtrl::TADIFImportCtrl(TLogbuch &logbuch, QObject *parent)
    : QObject(parent)
    , m_logbuch(logbuch)
{
    // One run at a time: an import started during a preview waits for it.
    m_pool.setMaxThreadCount(1);
}

TADIFImportCtrl::~TADIFImportCtrl()
{
    // A run still going posts its result to this object; it is dropped with
    // the object's pending events. The write itself always finishes.
    m_pool.waitForDone();
}

TADIFImportCtrl *TADIFImportCtrl::create(QQmlEngine *, QJSEngine *)
{
    return qmlSingleton<TADIFImportCtrl>();
}

void TADIFImportCtrl::WarteAufEnde()
{
    m_pool.waitForDone();
}

QUrl TADIFImportCtrl::startOrdner() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir(desktop).exists())
        return QUrl::fromLocalFile(desktop);
    return QUrl::fromLocalFile(QDir::homePath());
}

QString TADIFImportCtrl::PfadAusEingabe(const QString &text)
{
    QString p = text.trimmed();
    // A path copied from a file manager often comes quoted.
    if (p.size() >= 2 && ((p.startsWith(u'"') && p.endsWith(u'"')) || (p.startsWith(u'\'') && p.endsWith(u'\''))))
        p = p.mid(1, p.size() - 2).trimmed();
    if (p.startsWith(QStringLiteral("file:"), Qt::CaseInsensitive)) {
        const QUrl url(p);
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    if (p == u'~')
        return QDir::homePath();
    if (p.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + p.mid(1);
    return p;
}

void TADIFImportCtrl::setPfad(const QString &pfad)
{
    const QString p = PfadAusEingabe(pfad);
    if (p == m_pfad)
        return;
    m_pfad = p;
    m_geprueft = false;
    m_neue = 0;
    m_zusammenfassung.clear();
    m_vorschau.clear();
    m_abgelehnt.clear();
    Q_EMIT pfadChanged();
    Q_EMIT zustandChanged();
}

void TADIFImportCtrl::WaehleDatei(const QUrl &datei)
{
    setPfad(datei.isLocalFile() ? datei.toLocalFile() : datei.toString());
    Pruefe();
}

void TADIFImportCtrl::Pruefe()
{
    // A preview started now would drop the running import's result.
    if (m_laeuft && m_importLaeuft)
        return;
    starte(false);
}

void TADIFImportCtrl::Importiere()
{
    if (m_laeuft && m_importLaeuft)
        return; // one press, one import
    starte(true);
}

void TADIFImportCtrl::setFortschritt(double f)
{
    if (qFuzzyCompare(f + 1, m_fortschritt + 1))
        return;
    m_fortschritt = f;
    Q_EMIT fortschrittChanged();
}

void TADIFImportCtrl::starte(bool import)
{
    m_meldung.clear();
    m_meldungFehler = false;
    if (m_pfad.isEmpty()) {
        m_meldung = QStringLiteral("Bitte zuerst eine ADIF-Datei wählen.");
        m_meldungFehler = true;
        Q_EMIT zustandChanged();
        return;
    }
    const int lauf = ++m_lauf;
    m_laeuft = true;
    m_importLaeuft = import;
    setFortschritt(0);
    Q_EMIT zustandChanged();

    const QString pfad = m_pfad;
    TLogbuch *logbuch = &m_logbuch;
    m_pool.start([this, lauf, pfad, logbuch, import] {
        // A failed write is reported here, not through a dialog from this thread.
        ErrorReport::Auffangen gemeldet;
        int gemeldetePromille = -1;
        const TADIFImport::Fortschritt fortschritt = [this, lauf, &gemeldetePromille](qint64 gelesen, qint64 gesamt) {
            // Reading is most of the work; the write follows at the end.
            const int promille = gesamt > 0 ? int(gelesen * 900 / gesamt) : 900;
            if (promille / 10 == gemeldetePromille / 10)
                return;
            gemeldetePromille = promille;
            QMetaObject::invokeMethod(
                this,
                [this, lauf, promille] {
                    if (lauf == m_lauf)
                        setFortschritt(promille / 1000.0);
                },
                Qt::QueuedConnection);
        };

        TADIFImport imp(*logbuch);
        TADIFImport::Ergebnis e;
        Ergebnis r;
        r.import = import;
        QString sicherungsFehler;
        if (import && !SichereVorImport(*logbuch, sicherungsFehler)) {
            // Nothing is written; the preview stays, so the import can be
            // tried again once the copy can be made.
            e = imp.Pruefe(pfad, fortschritt);
            r.ok = false;
            e.fehler = sicherungsFehler;
        } else if (import) {
            r.ok = imp.Importiere(pfad, e, fortschritt, &r.rueckgaengig);
        } else {
            e = imp.Pruefe(pfad, fortschritt);
            r.ok = e.lesbar;
        }
        r.lesbar = e.lesbar;
        r.neue = e.neu;
        if (e.lesbar)
            r.zusammenfassung = TADIFImport::Zusammenfassung(e);
        QStringList texte = gemeldet.texte();
        if (!r.ok)
            texte.prepend(e.fehler);
        else if (import)
            texte.prepend(r.zusammenfassung);
        texte.removeAll(QString());
        r.meldung = texte.join(u'\n');

        for (const QString &zeile : e.Neue(kVorschauZeilen)) {
            const QStringList f = TLogbuch::QSOFelder(zeile);
            r.vorschau.append(QVariantMap{{QStringLiteral("call"), f.at(TLogbuch::kCall)},
                                          {QStringLiteral("datum"), f.at(TLogbuch::kDatum)},
                                          {QStringLiteral("utc"), f.at(TLogbuch::kUTC)},
                                          {QStringLiteral("mhz"), f.at(TLogbuch::kFreq)},
                                          {QStringLiteral("mode"), f.at(TLogbuch::kMode)}});
        }
        for (qsizetype i = 0; i < e.abgelehnt.size() && i < kAbgelehntZeilen; ++i)
            r.abgelehnt.append(TADIFImport::AbgelehntText(e.abgelehnt.at(i)));
        if (e.abgelehnt.size() > kAbgelehntZeilen)
            r.abgelehnt.append(
                QStringLiteral("… und %1 weitere")
                    .arg(QLocale(QLocale::German, QLocale::Germany).toString(e.abgelehnt.size() - kAbgelehntZeilen)));

        QMetaObject::invokeMethod(
            this,
            [this, lauf, r = std::move(r)] {
                if (lauf == m_lauf)
                    uebernimm(r);
            },
            Qt::QueuedConnection);
    });
}

bool TADIFImportCtrl::SichereVorImport(TLogbuch &logbuch, QString &fehler)
{
    // A store of its own for the log's folder: the copy is made on the
    // worker thread, and the newest copy is not made twice when it is equal.
    TSicherungen sicherungen(QFileInfo(logbuch.Pfad()).absolutePath());
    QString grund;
    if (sicherungen.Sichere(&grund, false) != TSicherungen::Fehler)
        return true;
    fehler = TADIFImport::OhneSicherung();
    if (!grund.isEmpty())
        fehler += u'\n' + grund;
    return false;
}

void TADIFImportCtrl::uebernimm(const Ergebnis &r)
{
    m_laeuft = false;
    m_importLaeuft = false;
    setFortschritt(1);
    // After an import its notice tells the same counts.
    m_zusammenfassung = r.import && r.ok ? QString() : r.zusammenfassung;
    m_vorschau = r.vorschau;
    m_abgelehnt = r.abgelehnt;
    m_meldung = r.meldung;
    m_meldungFehler = !r.ok;
    // After an import the same file has nothing new until it is read again;
    // a failed write may be tried again at once.
    m_geprueft = r.lesbar && (!r.import || !r.ok);
    m_neue = r.neue;
    if (!r.ok)
        qCWarning(lcUi) << "ADIF import:" << r.meldung;
    if (r.import && r.rueckgaengig.gueltig) {
        m_rueckgaengig = r.rueckgaengig;
        Q_EMIT zustandChanged();
        Q_EMIT importiert(m_rueckgaengig, m_meldung);
        return;
    }
    Q_EMIT zustandChanged();
}

bool TADIFImportCtrl::MacheRueckgaengig()
{
    if (m_laeuft)
        return false;
    ErrorReport::Auffangen gemeldet;
    QString fehler;
    const int n = m_logbuch.NimmAnhangZurueck(m_rueckgaengig, fehler);
    m_geprueft = false;
    m_neue = 0;
    if (n >= 0) {
        // What was shown of the import is history now; reading the file
        // again shows its QSOs as new.
        m_zusammenfassung.clear();
        m_vorschau.clear();
        m_abgelehnt.clear();
        m_meldung = QStringLiteral("Der Import wurde rückgängig gemacht.");
        m_meldungFehler = false;
    } else {
        QStringList texte = gemeldet.texte();
        texte.prepend(fehler);
        texte.removeAll(QString());
        m_meldung = texte.join(u'\n');
        m_meldungFehler = true;
        // Once the logbook changed the import cannot come back; a failed
        // write may be tried again.
        if (n == TLogbuch::kNichtGefunden)
            m_rueckgaengig = {};
    }
    Q_EMIT zustandChanged();
    return n >= 0;
}
