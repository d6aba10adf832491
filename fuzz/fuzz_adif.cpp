// The ADIF reader and the import's check on any bytes: no crash, no hang;
// every record is either read or refused with a reason, the numbers count
// up without gaps, every value lies inside the input, and a mapped QSO is
// one record line with a date and time in the logbook's form; the import's
// fast way on the bytes and its way through the text agree.

#include "FuzzSupport.h"
#include "TADIFImport.h"
#include "TADIFLeser.h"
#include "TLogbuch.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::strings();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TADIFLeser leser(bytes);
    int naechste = 1;
    int gelesen = 0;
    int abgelehnt = 0;
    static const QRegularExpression datum(QStringLiteral("^(\\d\\d\\.\\d\\d\\.\\d\\d\\d\\d)?$"));
    static const QRegularExpression zeit(QStringLiteral("^(\\d\\d:\\d\\d)?$"));
    leser.lies(
        [&](const TADIFLeser::Satz &s) {
            Fuzz::require(s.nummer == naechste++, "records numbered without gaps");
            ++gelesen;
            for (const TADIFLeser::Feld &f : s.felder) {
                Fuzz::require(!f.name.isEmpty() && f.wert.size() <= TADIFLeser::kMaxFeldLaenge, "field bounds");
                Fuzz::require(!f.wert.contains('\0'), "no NUL in a value");
            }
            QString grund;
            bool ausBand = false;
            const QStringList q = TADIFImport::Abbilden(leser, s, grund, ausBand);
            if (q.isEmpty()) {
                Fuzz::require(!grund.isEmpty(), "a refused record says why");
                return;
            }
            Fuzz::require(q.size() == TLogbuch::kFelder && !q.at(TLogbuch::kCall).isEmpty(), "14 fields and a call");
            Fuzz::require(datum.match(q.at(TLogbuch::kDatum)).hasMatch(), "date dd.mm.yyyy");
            Fuzz::require(zeit.match(q.at(TLogbuch::kUTC)).hasMatch(), "time hh:mm");
            const QString zeile = TLogbuch::QSOZeile(q);
            Fuzz::require(TLogbuch::QSOFelder(zeile) == q, "the QSO reads back from its line");
        },
        [&](const TADIFLeser::Fehler &f) {
            Fuzz::require(f.nummer == naechste++, "refused records numbered in turn");
            Fuzz::require(!f.grund.isEmpty(), "a refused record says why");
            ++abgelehnt;
        });
    Fuzz::require(leser.saetze() == gelesen + abgelehnt, "every record counted once");

    // The import's check against a logbook that does not exist.
    TLogbuch logbuch(QStringLiteral("/nonexistent-brisko-fuzz"));
    const TADIFImport import(logbuch);
    const TADIFImport::Ergebnis e = import.PruefeBytes(bytes);
    Fuzz::require(e.gefunden == leser.saetze(), "same records");
    Fuzz::require(e.neu + e.schonDa + e.fehlerhaft == e.gefunden, "each record new, dupe or refused");

    // The usual records' one pass on the bytes gives what the reader and the
    // decoded text give.
    TADIFImport textweg(logbuch);
    textweg.SetzeNurText(true);
    const TADIFImport::Ergebnis t = textweg.PruefeBytes(bytes);
    Fuzz::require(t.gefunden == e.gefunden && t.schonDa == e.schonDa && t.fehlerhaft == e.fehlerhaft
                      && t.ausBand == e.ausBand && t.lesbar == e.lesbar,
                  "the same counts both ways");
    for (qsizetype i = 0; i < e.abgelehnt.size(); ++i)
        Fuzz::require(t.abgelehnt.at(i).nummer == e.abgelehnt.at(i).nummer
                          && t.abgelehnt.at(i).grund == e.abgelehnt.at(i).grund,
                      "the same refusals both ways");
    Fuzz::require(t.Neue() == e.Neue(), "the same new lines both ways");
    return 0;
}
