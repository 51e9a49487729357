/*
 * Keeps the display flags and colours of the character view, with defaults that depend on a role.
 * One table ties each colour index to its settings key and base colour; defaults, reading and
 * writing all go through it. The profiles class applies the defaults of one role to every profile
 * it holds.
 */
#include "qzyncharsettings.h"

namespace {

// The key is relative: settingsIO puts the caller's prefix before it.
struct ColorEntry
{
    const char *key;
    QColor color;
};

// Relative key and viewer default of every colour index.
const ColorEntry *colorTable()
{
    // Built once, at the first call. Position is the colour index, so moving an entry would give
    // colours the wrong key and default.
    static const ColorEntry table[QZYNCharSettings::ColorCount] = {
        {"/char/col/default", QColor(Qt::black)}, // 0
        {"/char/col/image", QColor(Qt::black)}, // 1
        {"/char/col/outline", QColor(Qt::red)}, // 2
        {"/char/col/pntstart", QColor(Qt::red)}, // 3
        {"/char/col/pntanchor", QColor(Qt::darkRed)}, // 4
        {"/char/col/pntsoftanchor", QColor(Qt::red)}, // 5
        {"/char/col/pntcontrol", QColor(Qt::red).lighter(150)}, // 6
        {"/char/col/pntnumber", QColor(Qt::blue)}, // 7
        {"/char/col/clsanchor", QColor(Qt::red)}, // 8
        {"/char/col/clsnumber", QColor(Qt::blue)}, // 9
        {"/char/col/sidebearings", QColor(Qt::gray)}, // 10
        {"/char/col/baseline", QColor(Qt::gray)}, // 11
        {"/char/col/ascdsc", QColor(Qt::red)}, // 12
        {"/char/col/typoascdsc", QColor(Qt::green)}, // 13
        {"/char/col/winascdsc", QColor(Qt::blue)}, // 14
        {"/char/col/charbox", QColor(Qt::gray)}, // 15
        {"/char/col/hinting", QColor(Qt::red)}, // 16
        {"/char/col/selection", QColor(255, 192, 0)}, // 17
        {"/char/col/infotext", QColor(Qt::gray)}, // 18
        {"/char/col/warntext", QColor(Qt::gray)}, // 19
        {"/char/col/errortext", QColor(Qt::red)}, // 20
        {"/char/col/grid", QColor(0, 0, 255, 32)}, // 21
        {"/char/col/guideh", QColor(0, 0, 255, 32)}, // 22
        {"/char/col/guidev", QColor(0, 0, 255, 32)}, // 23
        {"/char/col/guidec", QColor(0, 0, 255, 32)}, // 24
        {"/char/col/stemsl", QColor(Qt::red)}, // 25
        {"/char/col/stemsd", QColor(Qt::green)}, // 26
        {"/char/col/stemsg", QColor(Qt::blue)}, // 27
        {"/char/col/inflection", QColor(Qt::magenta)}, // 28
        {"/char/col/flatcurve", QColor(Qt::cyan)}, // 29
        {"/char/col/trgimage", QColor(Qt::blue).lighter(150)}, // 30
        {"/char/col/trgoutline", QColor(Qt::blue)}, // 31
    };
    return table;
}

} // namespace

QZYNCharSettings::QZYNCharSettings(int role)
{
    setDefaults(role);
}

QString QZYNCharSettings::colorKey(int index)
{
    if (index < 0 || index >= ColorCount)
        return QString();
    return QString::fromLatin1(colorTable()[index].key);
}

// Brings each channel a third of the way to white: red (255, 0, 0) becomes (255, 85, 85). Alpha is
// always 255, so the translucent grid blue turns into an opaque (85, 85, 255).
QColor QZYNCharSettings::bkgColor(const QColor &c)
{
    const auto pale = [](int v) { return 255 - (255 - v) * 10 / 15; };
    return QColor(pale(c.red()), pale(c.green()), pale(c.blue()), 255);
}

QZYNCharSettings &QZYNCharSettings::setDefaults(int role)
{
    switch (role) {
    case Foreground:
        m_showflags = 0x4A64307;
        break;
    case Background:
        m_showflags = 0xA600A3;
        break;
    // Any other role gets the viewer flags and the table colours unchanged.
    default:
        m_showflags = 0x20C091;
        break;
    }
    m_guideflags = 0;
    for (int i = 0; i < ColorCount; ++i) {
        QColor c = colorTable()[i].color;
        // Only an opaque image colour is made translucent, letting what lies beneath show through.
        if (role == Foreground && i == ColImage && c.alpha() == 255)
            c.setAlpha(196);
        else if (role == Background)
            c = bkgColor(c);
        if (m_colors[i] != c)
            m_colors[i] = c;
    }
    return *this;
}

bool QZYNCharSettings::operator==(const QZYNCharSettings &o) const
{
    if (m_showflags != o.m_showflags || m_guideflags != o.m_guideflags)
        return false;
    for (int i = 0; i < ColorCount; ++i)
        if (m_colors[i] != o.m_colors[i])
            return false;
    return true;
}

// An index out of range answers colour 0, while setColor ignores such an index. The reference
// points into this object and lasts no longer than it.
const QColor &QZYNCharSettings::color(int index) const
{
    return m_colors[index < 0 || index >= ColorCount ? 0 : index];
}

void QZYNCharSettings::setColor(int index, const QColor &c)
{
    if (index >= 0 && index < ColorCount)
        m_colors[index] = c;
}

void QZYNCharSettings::characterColorIO(const QString &key, int index, QZYNSettings::IOMode mode)
{
    // An index out of range writes colour 0 and reads into nothing.
    QColor c = color(index);
    // Works on a copy, so writing leaves the members alone; only a read with a valid index stores
    // the result back.
    uSet.io(key, c, mode);
    if (mode == QZYNSettings::Read && index >= 0 && index < ColorCount)
        m_colors[index] = c;
}

void QZYNCharSettings::settingsIO(const QString &prefix, QZYNSettings::IOMode mode)
{
    uSet.io(prefix + "/char/showflags", m_showflags, mode);
    uSet.io(prefix + "/char/guideflags", m_guideflags, mode);
    for (int i = 0; i < ColorCount; ++i)
        characterColorIO(prefix + colorKey(i), i, mode);
}

QZYNCharProfiles::QZYNCharProfiles(int role)
{
    // Named with its class because setDefaults(int) hides the base version. It runs first, so that
    // the role's values are the ones that remain.
    QZYNProfiles<QZYNCharSettings>::setDefaults();
    setDefaults(role);
}

QZYNCharProfiles::~QZYNCharProfiles() = default;

// Resets every profile to the same role defaults, leaving their number unchanged; profiles that
// already match are not assigned.
QZYNCharProfiles &QZYNCharProfiles::setDefaults(int role)
{
    const QZYNCharSettings d(role);
    for (QZYNCharSettings &p : m_profiles)
        if (p != d)
            p = d;
    return *this;
}
