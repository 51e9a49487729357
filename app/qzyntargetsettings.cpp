/*
 * Holds a small group of numbers and moves them to and from the global store uSet under a prefix
 * chosen by the caller. The change methods assign only a differing value and tell whether they
 * did; settingsIO reads through them but drops their answers.
 */
#include "qzyntargetsettings.h"

QZYNTargetSettings &QZYNTargetSettings::setDefaults()
{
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
    // A prefix "/a" gives keys such as "/a/targetoutline/grid".
    const QString p = prefix + "/targetoutline/";
    if (mode != QZYNSettings::Read) {
        uSet.setValue(p + "format", m_format);
        uSet.setValue(p + "grid", m_grid);
        uSet.setValue(p + "tolerance", QVariant::fromValue<float>(m_tolerance));
        uSet.setValue(p + "showflags", m_showflags);
        return;
    }
    // The current value serves as the default, so a missing key leaves its field unchanged. A
    // stored text that is no number converts to 0.
    changeFormat(uSet.value(p + "format", m_format).toInt());
    changeGrid(uSet.value(p + "grid", m_grid).toInt());
    changeTolerance(uSet.value(p + "tolerance", QVariant::fromValue<float>(m_tolerance)).toFloat());
    changeShowflags(uSet.value(p + "showflags", m_showflags).toInt());
}
