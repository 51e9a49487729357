/*
 * Keeps a file handle and a font index together and forwards font queries to the file's font
 * interface. Changes go through changeFontInfo or changeFontIndex, which store the new state
 * before calling the matching hook, so an override already sees the new font.
 */
#include "qzynfffontinfo.h"

#include "qzynfffile.h"

QZYNffFontInfo::QZYNffFontInfo(const QZYNffFontInfo &other)
    : QZYNff()
{
    // During construction the virtual hooks resolve to this class's empty versions, so a derived
    // class is not told about the font it is copied from.
    changeFontInfo(other.file(), other.m_fontIndex);
}

QZYNffFontInfo &QZYNffFontInfo::operator=(const QZYNffFontInfo &other)
{
    if (this != &other)
        changeFontInfo(other.file(), other.m_fontIndex);
    return *this;
}

bool QZYNffFontInfo::changeFontInfo(QZYNffFile *file, unsigned index)
{
    // With the same file only the index can differ, so onFontIndexChanged is called at most. A
    // different file calls onFontInfoChanged alone, even if the index changes too. False means
    // that nothing changed.
    if (file == m_file.owner())
        return changeFontIndex(index);
    if (file)
        m_file.changeXNodeEssentials(file, QZYNffPath(*file->nodepath()));
    else
        m_file.changeXNodeEssentials(nullptr, QZYNffPath());
    m_fontIndex = index;
    onFontInfoChanged();
    return true;
}

bool QZYNffFontInfo::changeFontIndex(unsigned index)
{
    if (index == m_fontIndex)
        return false;
    m_fontIndex = index;
    onFontIndexChanged();
    return true;
}

QZYNffFont *QZYNffFontInfo::fontInterface() const
{
    return fontInterfaceOf(m_file.owner());
}

QZYNffFont *QZYNffFontInfo::fontInterfaceOf(QZYNffFile *f)
{
    return QZYNffFont::fontInterface(f);
}

double QZYNffFontInfo::italicAngle(bool *ok) const
{
    if (QZYNffFont *fi = fontInterface())
        return fi->italicAngle(m_fontIndex, ok);
    // The flag tells a missing font from an upright one, as both can give 0.0.
    if (ok)
        *ok = false;
    return 0.0;
}

double QZYNffFontInfo::unitsPerEm()
{
    QZYNffFont *fi = fontInterface();
    if (!fi)
        return 1000.0;
    double upm = 0, a, b, c, d, e, g, h, i, j, k;
    int flags = 0;
    fi->loadFontData(m_fontIndex, upm, a, b, c, d, e, g, h, i, j, k, flags);
    return upm;
}

QZYNffXNode QZYNffFontInfo::glyphXList() const
{
    if (QZYNffFont *fi = fontInterface())
        return fi->glyphXList(m_fontIndex);
    return QZYNffXNode(QZYNffXNode::null);
}

bool QZYNffFontInfo::gidExists(const ZYNGid &id) const
{
    QZYNffFont *fi = fontInterface();
    return fi && fi->gid2index(id, m_fontIndex) != ZYNGlyphIndex::NoIndex;
}

ZYNGlyphIndex QZYNffFontInfo::gid2index(const ZYNGid &id) const
{
    QZYNffFont *fi = fontInterface();
    return fi ? fi->gid2index(id, m_fontIndex) : ZYNGlyphIndex::NoIndex;
}
