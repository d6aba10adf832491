#pragma once

#include "TDOKVerlauf.h"
#include "TLaenderDatei.h"
#include "TRufVorschlaege.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <memory>

// The field's station data, read once off the screen thread: the country
// file, MASTER.SCP and the DOK list of Debian's hamradio-files package. A
// cty.csv / cty.dat / MASTER.SCP in the data folder wins when its version
// line is newer than the package's. A cty.dat gets its entity numbers from a
// cty.csv by primary prefix. Without the package's country file PaketFehlt()
// is set (files of the data folder are still used) and the rest of the
// program works on without the data.
class TStationsDaten : public QObject
{
    Q_OBJECT

public:
    [[nodiscard]] static QString PaketOrdner();

    // The program's station data (AppServices registers it); null when there
    // is none (tests and tools that do not need it).
    [[nodiscard]] static TStationsDaten *Programm();
    // Registers the program's instance; nullptr removes it.
    static void SetzeProgramm(TStationsDaten *daten);

    // datenOrdner: the data folder (may be empty); paketOrdner: where the
    // package's files are (tests give a folder of their own).
    explicit TStationsDaten(const QString &datenOrdner, QObject *parent = nullptr,
                            const QString &paketOrdner = PaketOrdner());
    ~TStationsDaten() override;

    // Loads in the background unless loaded or loading; returns at once.
    // bereitChanged() tells when it is done.
    void Starte();
    // Loads now on this thread (tests, benchmarks).
    void LadeJetzt();

    [[nodiscard]] bool Bereit() const { return m_bereit; }
    [[nodiscard]] bool PaketFehlt() const { return m_daten.paketFehlt; }
    // The notice about the missing package, once: the first call after
    // loading returns it, later calls return nothing.
    [[nodiscard]] QString HinweisEinmal();
    [[nodiscard]] static QString HinweisPaketFehlt();
    // Files that exist but could not be read, German texts.
    [[nodiscard]] QStringList Fehler() const { return m_daten.fehler; }

    // Null until loaded or when there was no such file.
    [[nodiscard]] std::shared_ptr<const TLaenderDatei> Laender() const { return m_daten.laender; }
    [[nodiscard]] std::shared_ptr<const TRufVorschlaege> Vorschlaege() const { return m_daten.vorschlaege; }
    [[nodiscard]] std::shared_ptr<const TDOKVerlauf> DOKs() const { return m_daten.doks; }
    // The files that were used (empty when none).
    [[nodiscard]] QString LaenderPfad() const { return m_daten.laenderPfad; }
    [[nodiscard]] QString VorschlaegePfad() const { return m_daten.vorschlaegePfad; }

    struct Daten
    {
        std::shared_ptr<const TLaenderDatei> laender;
        std::shared_ptr<const TRufVorschlaege> vorschlaege;
        std::shared_ptr<const TDOKVerlauf> doks;
        QString laenderPfad, vorschlaegePfad;
        bool paketFehlt = false;
        QStringList fehler;
    };
    [[nodiscard]] static Daten Lade(const QString &datenOrdner, const QString &paketOrdner);

Q_SIGNALS:
    void bereitChanged();

private:
    void uebernehme(Daten d);

    QString m_datenOrdner;
    QString m_paketOrdner;
    Daten m_daten;
    bool m_bereit = false;
    bool m_laedt = false;
    bool m_hinweisGezeigt = false;
    QThreadPool m_pool;
};
