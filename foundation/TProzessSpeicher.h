#pragma once

#include <QtGlobal>

// This process's memory as Linux reports it in /proc/self/status.
class TProzessSpeicher
{
public:
    // A field of the status in kB ("VmRSS", "VmHWM" for the peak resident
    // size); 0 where unknown.
    [[nodiscard]] static qint64 StatusKb(const char *feld);
    [[nodiscard]] static qint64 SpitzeKb() { return StatusKb("VmHWM"); }
};
