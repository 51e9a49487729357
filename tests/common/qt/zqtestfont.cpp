/*
 * Answers glyph outlines from m_stored when the editor has stored one, and otherwise converts the
 * base class's outline to ZQ on each load. The map is keyed by glyph alone; the font number plays
 * no part in it.
 */
#include "zqtestfont.h"

#include "qzynoutline.h"
#include "rwbdata.h"
#include "testfonts.h"

namespace velmotest {

ZQTestFont::ZQTestFont(const std::string &font) : QZYNffOTF(QString::fromStdString(fontPath(font)), 0)
{
}

ZQTestFont::~ZQTestFont() = default;

QZYNOutline *ZQTestFont::loadOutline(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight,
                                     double xScale, double yScale, int loadFlags)
{
    auto it = m_stored.find(glyph.value());
    // Load flag 8 passes over the stored outline and converts the file's own again.
    if (it != m_stored.end() && !(loadFlags & 8))
        return it->second->copy();
    std::unique_ptr<QZYNOutline> own(
        QZYNffOTF::loadOutline(font, glyph, pixelWidth, pixelHeight, xScale, yScale, loadFlags));
    if (!own || !own->buffer())
        return nullptr;
    // Converted in a duplicate, because own still owns the loaded buffer.
    rwb_data *b = rwb_dup(own->buffer());
    if (!b)
        return nullptr;
    QZYNOutline *zq = nullptr;
    if (rwb_convert(b, int32_t(rwb_kh(b, 1000)), RWBS_KXY_ZQ) == 0)
        zq = QZYNOutline::rwboutline(b);
    rwb_free(&b);
    return zq;
}

bool ZQTestFont::setOutline(unsigned, ZYNGlyphIndex glyph, const QZYNOutline &outline)
{
    QZYNOutline *copy = outline.copy();
    if (!copy)
        return false;
    // Storing a glyph again deletes its earlier outline.
    m_stored[glyph.value()].reset(copy);
    ++stores;
    return true;
}

int ZQTestFont::glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph)
{
    // A stored glyph reports -1 until revertGlyph drops it.
    return m_stored.count(glyph.value()) ? -1 : QZYNffOTF::glyphVersionCurrent(font, glyph);
}

bool ZQTestFont::revertGlyph(unsigned, ZYNGlyphIndex glyph)
{
    m_stored.erase(glyph.value());
    return true;
}

int ZQTestFont::fontFlags(unsigned font)
{
    return QZYNffOTF::fontFlags(font) | 4;
}

const QZYNOutline *ZQTestFont::stored(unsigned glyph) const
{
    auto it = m_stored.find(glyph);
    // The map keeps ownership: the pointer is valid until the glyph is stored again or reverted.
    return it == m_stored.end() ? nullptr : it->second.get();
}

} // namespace velmotest
