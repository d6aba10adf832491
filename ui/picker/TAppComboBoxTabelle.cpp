/*
 * Builds the content form's twelve value pickers through one factory, names them for screen
 * readers, and handles their histories as a group: loading them again, saving them at program end
 * with one joined error message, and answering the back key and the question whether any popup is
 * open. The table is the QObject parent of every picker, so they live and die with it. The factory
 * sets the keyboard and the allowed characters before the history file is loaded.
 */
#include "TAppComboBoxTabelle.h"

#include "ErrorReport.h"

#include <utility>

namespace {
// Letters of both cases and digits; the pickers turn typed letters to upper case themselves. The
// report fields add space, plus and minus to this set.
const QString kBuchstaben = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
const QString kRSTZeichen = kBuchstaben + QStringLiteral(" +-");
} // namespace

TAppComboBoxTabelle::TAppComboBoxTabelle(const QString &dirDaten, QObject *parent)
    : QObject(parent)
    , m_dir(dirDaten)
{
    using T = TAppComboBox;
    // Arguments in order: object name, kind, hint, box title, width, clear button, history file,
    // keyboard, allowed characters. neu takes the hint before the title, while the TAppComboBox
    // constructor wants the title first; neu swaps them.
    comboeditFreq =
        neu("comboeditFreq", appComboSonst, QStringLiteral("MHz"), QStringLiteral("zuletzt eingegebene QRB"), 300,
            false, QStringLiteral("QFreq.txt"), T::TastaturDezimal, QStringLiteral("0123456789.,"));
    comboeditMode =
        neu("comboeditMode", appComboSonst, QStringLiteral("Mode"), QStringLiteral("zuletzt eingegebene Modi"), 350,
            false, QStringLiteral("QMode.txt"), T::TastaturURL, kBuchstaben + QStringLiteral(" -_"));
    comboeditRSTs =
        neu("comboeditRSTs", appComboSonst, QStringLiteral("RSTs"), QStringLiteral("zuletzt eingegebene RST"), 350,
            false, QStringLiteral("QRSTs.txt"), T::TastaturZahlenUndZeichen, kRSTZeichen);
    // Date and time fields have no history file and no filter. An empty file name skips LoadFile,
    // and an empty filter leaves the picker's own setting in place.
    comboeditDatum = neu("comboeditDatum", appComboDatumUTC, QStringLiteral("Datum"), QString(), 300, false, QString(),
                         T::TastaturZiffern, QString());
    comboeditUTC = neu("comboeditUTC", appComboSonst, QStringLiteral("UTC"), QString(), 300, false, QString(),
                       T::TastaturZahlenUndZeichen, QString());
    comboeditLoc =
        neu("comboeditLoc", appComboSonst, QStringLiteral("Loc."), QStringLiteral("zuletzt eingegebene Locs"), 350,
            false, QStringLiteral("QLoc.txt"), T::TastaturURL, kLocZeichen);
    // The DOK field is the only one with a history file that passes no filter, so any character
    // may be typed.
    comboeditDok = neu("comboeditDok", appComboSonst, QStringLiteral("DOK"), QStringLiteral("zuletzt eingegebene DOK"),
                       350, false, QStringLiteral("QDOK.txt"), T::TastaturURL, QString());
    comboeditRSTr =
        neu("comboeditRSTr", appComboSonst, QStringLiteral("RSTr"), QStringLiteral("zuletzt eingegebene RSTr"), 350,
            false, QStringLiteral("QRSTr.txt"), T::TastaturZahlenUndZeichen, kRSTZeichen);
    comboeditMeinCall =
        neu("comboeditMeinCall", appComboSonst, QStringLiteral("Operator"), QStringLiteral("Operator auswählen"), 300,
            false, QStringLiteral("meincall.txt"), T::TastaturURL, kCallZeichen);
    comboeditMeinLoc =
        neu("comboeditMeinLoc", appComboSonst, QStringLiteral("Locator"), QStringLiteral("Locator auswählen"), 300,
            false, QStringLiteral("meinloc.txt"), T::TastaturURL, kLocZeichen);
    comboeditExportVon = neu("comboeditExportVon", appcomboDatum, QStringLiteral("Datum von"), QString(), 300, true,
                             QString(), T::TastaturZiffern, QString());
    comboeditExportBis = neu("comboeditExportBis", appcomboDatum, QStringLiteral("Datum bis"), QString(), 300, true,
                             QString(), T::TastaturZiffern, QString());
    comboeditExportVon->SetEnabled(false);
    comboeditExportBis->SetEnabled(false);

    // What a screen reader calls each field; the hints ("MHz") say too little.
    const std::pair<TAppComboBox *, QString> namen[] = {
        {comboeditFreq, QStringLiteral("Frequenz in MHz")},
        {comboeditMode, QStringLiteral("Mode")},
        {comboeditRSTs, QStringLiteral("Rapport gesendet")},
        {comboeditDatum, QStringLiteral("Datum (UTC)")},
        {comboeditUTC, QStringLiteral("Uhrzeit UTC")},
        {comboeditLoc, QStringLiteral("Locator der Gegenstation")},
        {comboeditDok, QStringLiteral("DOK")},
        {comboeditRSTr, QStringLiteral("Rapport empfangen")},
        {comboeditMeinCall, QStringLiteral("Eigenes Rufzeichen")},
        {comboeditMeinLoc, QStringLiteral("Eigener Locator")},
        {comboeditExportVon, QStringLiteral("Datum von")},
        {comboeditExportBis, QStringLiteral("Datum bis")},
    };
    for (const auto &[c, n] : namen)
        c->SetzeName(n);
}

TAppComboBox *TAppComboBoxTabelle::neu(const char *name, AppComboTyp typ, const QString &hint, const QString &titel,
                                       int maxWidth, bool clear, const QString &datei, int tastatur,
                                       const QString &erlaubt)
{
    // Upper case and kImageIndex are the same for every picker. Passing this as parent gives the
    // table ownership.
    auto *c = new TAppComboBox(maxWidth, titel, hint, clear, true, kImageIndex, typ, this);
    // The object name comes from a Latin-1 literal, so it matches the member name and findChild
    // can look the picker up by it.
    c->setObjectName(QString::fromLatin1(name));
    c->SetKeyboardType(tastatur);
    // The filter is set only when one is given, so an empty argument never clears the picker's
    // default.
    if (!erlaubt.isEmpty())
        c->SetFilterChar(erlaubt);
    // m_dir is joined to the name with nothing in between, so it must end in a separator: "/data/"
    // + "QFreq.txt".
    if (!datei.isEmpty())
        c->LoadFile(m_dir + datei);
    return c;
}

void TAppComboBoxTabelle::LadeHistorien()
{
    // LoadFile replaces a list only when the file exists and can be read. A missing file keeps the
    // values loaded at creation.
    comboeditLoc->LoadFile(m_dir + QStringLiteral("Qloc.txt"));
    comboeditFreq->LoadFile(m_dir + QStringLiteral("QFreq.txt"));
    comboeditMode->LoadFile(m_dir + QStringLiteral("QMode.txt"));
    comboeditDok->LoadFile(m_dir + QStringLiteral("QDOK.txt"));
    comboeditRSTs->LoadFile(m_dir + QStringLiteral("QRSTs.txt"));
    comboeditRSTr->LoadFile(m_dir + QStringLiteral("QRSTr.txt"));
    comboeditMeinCall->LoadFile(m_dir + QStringLiteral("meincall.txt"));
    comboeditMeinLoc->LoadFile(m_dir + QStringLiteral("meinloc.txt"));
}

void TAppComboBoxTabelle::SpeichereAlle()
{
    // A history that cannot be written (disk full) is told before the
    // program ends, in one message for all: silence would let the user
    // believe the values were kept. The old file stays as it was.
    QStringList fehler;
    for (TAppComboBox *c : {comboeditLoc, comboeditFreq, comboeditMode, comboeditRSTs, comboeditRSTr, comboeditDok,
                            comboeditMeinCall, comboeditMeinLoc}) {
        QString f;
        // SaveFile returns false only on a failed write and puts the reason in f. Testing f as
        // well keeps a failure without a message out of the report. Unchanged and unreadable
        // histories are skipped inside SaveFile.
        if (!c->SaveFile(kMaxWerte, &f) && !f.isEmpty())
            fehler.append(f);
    }
    if (!fehler.isEmpty())
        ErrorReport::report(fehler.join(u'\n'));
}

QList<TAppComboBox *> TAppComboBoxTabelle::alle() const
{
    return {comboeditFreq, comboeditMode, comboeditRSTs,     comboeditDatum,   comboeditUTC,       comboeditLoc,
            comboeditDok,  comboeditRSTr, comboeditMeinCall, comboeditMeinLoc, comboeditExportVon, comboeditExportBis};
}

// Only the first open popup in this order is handled. Its vkback result is returned, which is true
// because PopupOffen was true.
bool TAppComboBoxTabelle::VKBackBoxen()
{
    for (TAppComboBox *c :
         {comboeditLoc, comboeditFreq, comboeditMode, comboeditDok, comboeditRSTs, comboeditRSTr, comboeditDatum,
          comboeditUTC, comboeditMeinCall, comboeditMeinLoc, comboeditExportVon, comboeditExportBis}) {
        if (c->PopupOffen())
            return c->vkback();
    }
    return false;
}

bool TAppComboBoxTabelle::BoxOffen() const
{
    // alle() builds a new list on each call. A popup can be the calendar as well as the box.
    for (TAppComboBox *c : alle())
        if (c->PopupOffen())
            return true;
    return false;
}
