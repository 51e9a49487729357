// How the glyph view builds the target outline it draws over the glyph:
// target format code, grid, conversion tolerance and display flags.
#pragma once
#include <QString>

#include "qzynsettings.h"

class QZYNTargetSettings
{
public:
    QZYNTargetSettings() { setDefaults(); }
    QZYNTargetSettings &setDefaults();

    int format() const { return m_format; }
    int grid() const { return m_grid; }
    float tolerance() const { return m_tolerance; }
    int showflags() const { return m_showflags; }

    bool changeFormat(int format);
    bool changeGrid(int grid);
    bool changeTolerance(float tolerance);
    bool changeShowflags(int flags);

    // Format codes 12 and 16..19 give a cubic target, 13..15 a quadratic
    // one; other codes draw no target.
    static bool isCubicFormat(int format) { return format == 12 || (format >= 16 && format <= 19); }
    static bool isQuadraticFormat(int format) { return format >= 13 && format <= 15; }
    bool drawsTarget() const { return isCubicFormat(m_format) || isQuadraticFormat(m_format); }

    bool operator==(const QZYNTargetSettings &o) const;
    bool operator!=(const QZYNTargetSettings &o) const { return !(*this == o); }

    void settingsIO(const QString &prefix, QZYNSettings::IOMode mode);

private:
    int m_format;
    int m_grid;
    float m_tolerance;
    int m_showflags;
};
