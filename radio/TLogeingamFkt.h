#pragma once

#include "TSingleton.h"

#include <QString>

class ToStrings;
class ToBaender;
class ToModi;

// Small mode-dependent rules of QSO entry: the default report that follows
// the mode family, and a mode proposal for a frequency. One instance lives
// from start to end; reach it through oLogeingamFkt(). Calls use ToStrings,
// ToBaender and ToModi.
class TLogeingamFkt : public TSingleton<TLogeingamFkt, ToStrings, ToBaender, ToModi>
{
public:
    static constexpr const char kDienstName[] = "TLogeingamFkt";
    TLogeingamFkt();
    ~TLogeingamFkt();
    TLogeingamFkt(const TLogeingamFkt &) = delete;
    TLogeingamFkt &operator=(const TLogeingamFkt &) = delete;

    // Turns a default report ("59", "599", "-01", "-1") into the default of
    // the mode's family; a report the user typed stays as it is. With
    // contest the report may be followed by a blank and a serial number,
    // which is kept untouched.
    void Mode59(QString &ersttext, const QString &mode, bool contest) const;
    // Proposed mode text for a frequency in MHz on 160 m to 10 m; empty
    // elsewhere.
    [[nodiscard]] QString ModeAusFreq(const QString &Freq) const;
    // Nothing is preloaded, so there is nothing to remove.
    void EntfernePreloads() const { }
};

inline TLogeingamFkt &oLogeingamFkt()
{
    return TLogeingamFkt::dienst();
}
