// Options of the automatic hinting: stem kinds, straight-stem tolerances
// for a body size, and eleven key characters of the alignment zones.
#pragma once
#include <QString>
#include <cstdint>

#include "qzynsettings.h"

class QZYNAutohintSettings
{
public:
    enum Flags { StraightStems = 0x1, CurveStems = 0x2, DiagonalStems = 0x4, IgnoreBaselines = 0x8, AutohintOnSave = 0x10 };
    static const int KeyCount = 11;

    int32_t flags;
    double bodysize;
    double stemtol;
    double stemlen;
    int32_t unicode[KeyCount];
    int32_t gid[KeyCount];

    QZYNAutohintSettings &setDefaults(double body);
    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);
    void dump() const;
    bool operator==(const QZYNAutohintSettings &o) const;
    bool operator!=(const QZYNAutohintSettings &o) const { return !(*this == o); }
};
