#pragma once

#include "TSingleton.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

enum enumModeGruppe {
    eModeGruppeCW,
    eModeGruppeFM,
    eModeGruppePhone,
    eModeGruppeDigi,
    eModeGruppeSonst,
    eModeGruppeNotDef
};

// Mode class of the awards (DXCC, DLD).
enum enumDXAwMode { eDXAWModeCW, eDXAWModePhone, eDXAWModeMixed, eDXAWModeAndere, eDXAwModeKeiner, eDXawModeDigital };

struct TRV3Mode
{
    QChar code; // 'a'..'m'
    QString Name;
    enumModeGruppe Gruppe = eModeGruppeNotDef;
    QString CabName; // Cabrillo mode, may be empty
    std::array<QString, 30> wNamen; // further names; empty after the last
    quint8 Gruppe_ = 0;
};

// arrModi[n - 1] is mode number n, n = 1..13.
using TarrTRV3Mode = std::array<TRV3Mode, 13>;

class ToStrings;
class ToBaender;

// The mode table shared by the radio functions: recognises mode texts as
// users and other programs write them and maps them to mode codes, award
// classes and names; keeps configurable names for six modes and lists of
// additional user mode names. One instance lives from start to end; reach it
// through oModi(). Calls use ToStrings and (for FT8/FT4) ToBaender.
class ToModi : public TSingleton<ToModi, ToStrings, ToBaender>
{
public:
    static constexpr const char kDienstName[] = "ToModi";
    ToModi();
    ~ToModi();
    ToModi(const ToModi &) = delete;
    ToModi &operator=(const ToModi &) = delete;

    TarrTRV3Mode arrModi;

    [[nodiscard]] int ModeCode2Index(QChar mc) const;
    [[nodiscard]] QChar Index2ModeCode(int i) const;
    [[nodiscard]] QChar GetMaxModeCode() const;

    // Configurable names; the RTTY name may be a comma-separated list.
    void setModeRTTY(const QString &s) { sModeRTTY = s; }
    void setModeAMTOR(const QString &s) { sModeAMTOR = s; }
    void setModePactor(const QString &s) { sModePactor = s; }
    void setModeSSTV(const QString &s) { sModeSSTV = s; }
    void setModeATV(const QString &s) { sModeATV = s; }
    void setModeFAX(const QString &s) { sModeFAX = s; }
    [[nodiscard]] QString getModeRTTY() const { return sModeRTTY; }
    [[nodiscard]] QString getModeAMTOR() const { return sModeAMTOR; }
    [[nodiscard]] QString getModePactor() const { return sModePactor; }
    [[nodiscard]] QString getModeSSTV() const { return sModeSSTV; }
    [[nodiscard]] QString getModeATV() const { return sModeATV; }
    [[nodiscard]] QString getModeFAX() const { return sModeFAX; }

    // Mode text to mode code; blank when unknown. Case-sensitive.
    [[nodiscard]] QChar GetModeCode(const QString &Mode) const;
    // A smaller mapping: no "2x" prefix, no configurable names.
    [[nodiscard]] QChar GetModeCodeA98(const QString &mode) const;
    [[nodiscard]] enumDXAwMode GetModeCodeAward(const QString &mode, bool DXCC_DLD) const;
    [[nodiscard]] enumModeGruppe GetModeGruppe(QChar c) const;
    void SetModeGruppe(QChar c, enumModeGruppe e);
    [[nodiscard]] QString GetModeCode2Cab(QChar c) const;
    [[nodiscard]] QString GetModeCode2string(QChar mode, const QString &sfreq) const;
    // "FT4"/"FT8" when sfreq (kHz) is a listed frequency, else empty.
    // Throws EConvertError for a text that is no number.
    [[nodiscard]] QString SpecialFreq2Modestring(const QString &sfreq) const;

    [[nodiscard]] QChar DXAwMode2Char(enumDXAwMode e) const;
    [[nodiscard]] enumDXAwMode Char2DXAwMode(QChar c) const;

    // Whether mode text m2 belongs to mode m1 (an empty m2 belongs to all).
    [[nodiscard]] bool InMode(const QString &m1, const QString &m2) const;
    // Adds a user mode name to the base mode Gruppe and to the table of
    // additional mode names.
    void ModeHinzufuegen(const QString &NeuerMode, const QString &Gruppe);

    // Additional names per base mode (position = mode number - 1), each a
    // comma-separated list.
    [[nodiscard]] int AnzModiZus() const { return int(arrModiZus.size()); }
    [[nodiscard]] QString GetModiZus(int i) const;
    void ClearModiZus();
    void AddModiZus(int i, const QString &s);

    [[nodiscard]] int AnzModiZusTab() const { return int(arrModiZusTab.size()); }
    [[nodiscard]] QString GetModiZusTab(int i) const;
    void ClearModiZusTab();
    // Into the first empty entry unless an equal one exists; a full table
    // stays as it is.
    void AddModiZusTab(const QString &s);

    [[nodiscard]] int AnzEinzelModi() const { return int(tsEinzelModi.size()); }
    [[nodiscard]] QString GetEinzelModi(int i) const;
    void ClearEinzelModi();
    void AddEinzelModi(const QString &s);

private:
    [[nodiscard]] const TRV3Mode *modus(QChar c) const;
    [[nodiscard]] QString trimUpper(const QString &s) const;

    QString sModeRTTY;
    QString sModeAMTOR;
    QString sModePactor;
    QString sModeSSTV;
    QString sModeATV;
    QString sModeFAX;
    QStringList tsEinzelModi;
    std::array<QString, 13> arrModiZus;
    std::array<QString, 20> arrModiZusTab;
};

inline ToModi &oModi()
{
    return ToModi::dienst();
}
