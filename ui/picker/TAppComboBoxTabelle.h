#pragma once

#include "TAppComboBox.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The twelve value pickers of the content form, created in their fixed order
// with hints, box titles, widths, keyboards, allowed characters and history
// files. The eight with a history file load it at creation.
class TAppComboBoxTabelle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the content form")
    Q_PROPERTY(TAppComboBox *comboeditFreq MEMBER comboeditFreq CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditMode MEMBER comboeditMode CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditRSTs MEMBER comboeditRSTs CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditDatum MEMBER comboeditDatum CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditUTC MEMBER comboeditUTC CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditLoc MEMBER comboeditLoc CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditDok MEMBER comboeditDok CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditRSTr MEMBER comboeditRSTr CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditMeinCall MEMBER comboeditMeinCall CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditMeinLoc MEMBER comboeditMeinLoc CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditExportVon MEMBER comboeditExportVon CONSTANT)
    Q_PROPERTY(TAppComboBox *comboeditExportBis MEMBER comboeditExportBis CONSTANT)

public:
    // Image of the main window's image list shown in front of history values.
    static constexpr int kImageIndex = 12;
    static constexpr int kMaxWerte = 10;
    // What a callsign may hold (the call field and the operator picker) and
    // what a locator may hold; the pickers turn the letters to upper case.
    inline static const QString kCallZeichen =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -/");
    inline static const QString kLocZeichen =
        QStringLiteral("abcdefghijklmnopqrstuvwxABCDEFGHIJKLMNOPQRSTUVWX0123456789");

    // Creates the pickers in table order; the eight with a history file load
    // it from dirDaten (ending in "/").
    explicit TAppComboBoxTabelle(const QString &dirDaten, QObject *parent = nullptr);

    // Loads the eight histories again (opening QSO entry): locator (from now
    // on named "Qloc.txt"), frequency, mode, DOK, report sent, report
    // received, operator callsign, operator locator.
    void LadeHistorien();
    // Program end: the eight histories with at most ten values each, in the
    // order locator, frequency, mode, RSTs, RSTr, DOK, operator callsign,
    // operator locator. Write errors are reported together through
    // ErrorReport; a history that could not be read is left as it is.
    void SpeichereAlle();

    // Back step: closes the first open box or date picker, checked in the order locator,
    // frequency, mode, DOK, RSTs, RSTr, date, UTC, operator callsign,
    // operator locator, export from, export to; true when one was closed.
    bool VKBackBoxen();
    // Whether any picker's box or date picker is open.
    [[nodiscard]] bool BoxOffen() const;

    // All twelve in creation order.
    [[nodiscard]] QList<TAppComboBox *> alle() const;

    TAppComboBox *comboeditFreq = nullptr;
    TAppComboBox *comboeditMode = nullptr;
    TAppComboBox *comboeditRSTs = nullptr;
    TAppComboBox *comboeditDatum = nullptr;
    TAppComboBox *comboeditUTC = nullptr;
    TAppComboBox *comboeditLoc = nullptr;
    TAppComboBox *comboeditDok = nullptr;
    TAppComboBox *comboeditRSTr = nullptr;
    TAppComboBox *comboeditMeinCall = nullptr;
    TAppComboBox *comboeditMeinLoc = nullptr;
    TAppComboBox *comboeditExportVon = nullptr;
    TAppComboBox *comboeditExportBis = nullptr;

private:
    TAppComboBox *neu(const char *name, AppComboTyp typ, const QString &hint, const QString &titel, int maxWidth,
                      bool clear, const QString &datei, int tastatur, const QString &erlaubt);

    QString m_dir;
};
