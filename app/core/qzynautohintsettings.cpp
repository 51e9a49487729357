/*
 * Fills in, stores, prints and compares the options of automatic hinting. One function serves both
 * reading and writing, with the direction given by the mode, so keys and limits cannot differ
 * between the two. The stem measures are derived from the body size when defaults are set, but are
 * stored as values of their own.
 */
#include "qzynautohintsettings.h"

#include <cstdio>

#include "qzyn.h"

// A body of 0 keeps the present bodysize, which must then be set already, and derives the stem
// values from it anew.
QZYNAutohintSettings &QZYNAutohintSettings::setDefaults(double body)
{
    static const int32_t defaults[KeyCount] = {0, 0x4F, 0, 0, 0x78, 0x6F, 0x48, 0x4F, 0x35, 0x30, 0x70};
    flags = StraightStems | CurveStems;
    if (body != 0)
        bodysize = body;
    // For a body of 1000 this gives a tolerance of about 0.67 and, below, a length of about 33.3.
    stemtol = bodysize * 10 / 15000;
    stemlen = bodysize * 500 / 15000;
    for (int i = 0; i < KeyCount; ++i) {
        unicode[i] = defaults[i];
        gid[i] = -1;
    }
    return *this;
}

void QZYNAutohintSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    // The 32-bit words are stored as long, as they always were.
    const QString p = prefix + "/autohint/";
    uSet.ioAs<long>(p + "flags", flags, mode);
    // A body of at least one unit; tolerances and lengths not below 0 and,
    // like the body, within a million units.
    uSet.numberIO(p + "bodysize", bodysize, mode, 1, 1e6);
    uSet.numberIO(p + "stemtol", stemtol, mode, 0, 1e6);
    uSet.numberIO(p + "stemlen", stemlen, mode, 0, 1e6);
    for (int i = 0; i < KeyCount; ++i) {
        uSet.ioAs<long>(p + QString("unc%1").arg(i), unicode[i], mode);
        uSet.ioAs<long>(p + QString("gid%1").arg(i), gid[i], mode);
    }
}

void QZYNAutohintSettings::dump() const
{
    QZYN::dump("flags = 0x%08lx", (long)flags);
    if (flags & StraightStems)
        QZYN::dump(" StraightStems");
    if (flags & CurveStems)
        QZYN::dump(" CurveStems");
    if (flags & DiagonalStems)
        QZYN::dump(" DiagonalStems");
    if (flags & IgnoreBaselines)
        QZYN::dump(" IgnoreBaselines");
    QZYN::dump("\nbodysize = %f, stemtol = %f, stemlen = %f\n", bodysize, stemtol, stemlen);
    for (int i = 0; i < KeyCount; ++i)
        QZYN::dump("#%2d : unicode = 0x%08lx, gid = %5ld\n", i, (long)unicode[i], (long)gid[i]);
}

bool QZYNAutohintSettings::operator==(const QZYNAutohintSettings &o) const
{
    // Doubles are compared exactly, without tolerance.
    if (flags != o.flags || bodysize != o.bodysize || stemtol != o.stemtol || stemlen != o.stemlen)
        return false;
    for (int i = 0; i < KeyCount; ++i)
        if (unicode[i] != o.unicode[i] || gid[i] != o.gid[i])
            return false;
    return true;
}
