"""The small TrueType font the layout and feature fixtures build on: every
glyph the same 100-unit box with an advance of 500, the given codes mapped,
the family named, and the tables a font needs (hhea, name, OS/2, post).
The fixtures add their layout tables and save it."""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box_font(names, codes, family):
    """A FontBuilder with the glyphs names (".notdef" first), the character
    map codes (code -> glyph name) and the family name family."""
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap(codes)
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((100, 0))
    pen.lineTo((100, 100))
    pen.closePath()
    box = pen.glyph()
    fb.setupGlyf({n: box for n in names})
    fb.setupHorizontalMetrics({n: (500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    return fb
