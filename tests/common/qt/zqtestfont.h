// A font file node that serves the glyphs of an installed font as ZQ
// (Sorven) outlines, converted from the file's own outlines, and keeps what
// the editor stores in memory: the glyph editor's ZQ roads (digitizing,
// quick mode, the tools) run on it without a font format that holds ZQ
// outlines. The file is read only; nothing is ever written.
#pragma once
#include <map>
#include <memory>
#include <string>

#include "qzynffotf.h"

class QZYNOutline;

namespace velmotest {

class ZQTestFont : public QZYNffOTF
{
public:
    // The installed font of this name (tests/common/testfonts.h).
    explicit ZQTestFont(const std::string &font = "FreeSerif.otf");
    ~ZQTestFont() override;

    QZYNOutline *loadOutline(unsigned font, ZYNGlyphIndex glyph, int pixelWidth, int pixelHeight, double xScale,
                             double yScale, int loadFlags) override;
    bool setOutline(unsigned font, ZYNGlyphIndex glyph, const QZYNOutline &outline) override;
    int glyphVersionCurrent(unsigned font, ZYNGlyphIndex glyph) override;
    bool revertGlyph(unsigned font, ZYNGlyphIndex glyph) override;
    // The file's flags with 4, as a font of ZQ outlines has (the improve
    // page shows its ZQ and BE checks for it).
    int fontFlags(unsigned font) override;

    // The stored outline of a glyph, null when it was not stored.
    const QZYNOutline *stored(unsigned glyph) const;
    int stores = 0;

private:
    std::map<unsigned, std::unique_ptr<QZYNOutline>> m_stored;
};

} // namespace velmotest
