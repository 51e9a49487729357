/*
 * Gives the target outline settings their defaults, compares them and moves them to and from the
 * store. Each change method returns true only when the value differs, so a caller can tell whether
 * anything has to be redone.
 */
#include "qzyntargetsettings.h"

QZYNTargetSettings &QZYNTargetSettings::setDefaults()
{
    // Format 12 draws a cubic target.
    m_format = 12;
    m_grid = 1000;
    m_tolerance = 15.0f;
    m_showflags = 2;
    return *this;
}

bool QZYNTargetSettings::changeFormat(int format)
{
    if (m_format == format)
        return false;
    m_format = format;
    return true;
}

bool QZYNTargetSettings::changeGrid(int grid)
{
    if (m_grid == grid)
        return false;
    m_grid = grid;
    return true;
}

bool QZYNTargetSettings::changeTolerance(float tolerance)
{
    // The comparison is exact, so even a tiny difference counts as a change.
    if (m_tolerance == tolerance)
        return false;
    m_tolerance = tolerance;
    return true;
}

bool QZYNTargetSettings::changeShowflags(int flags)
{
    if (m_showflags == flags)
        return false;
    m_showflags = flags;
    return true;
}

bool QZYNTargetSettings::operator==(const QZYNTargetSettings &o) const
{
    return m_format == o.m_format && m_grid == o.m_grid && m_tolerance == o.m_tolerance
        && m_showflags == o.m_showflags;
}

void QZYNTargetSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    const QString p = prefix + "/targetoutline/";
    uSet.io(p + "format", m_format, mode);
    uSet.io(p + "grid", m_grid, mode);
    // Unlike the other three values, the tolerance is passed with limits, 0 and 1e6.
    uSet.numberIO(p + "tolerance", m_tolerance, mode, 0, 1e6);
    uSet.io(p + "showflags", m_showflags, mode);
}
