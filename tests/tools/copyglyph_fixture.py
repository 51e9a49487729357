#!/usr/bin/python3
"""Fonts for the glyph copy between fonts.

  cid SOURCE OUT      font 0 of a collection subset to its glyphs 0 to 500
                      (a CID-keyed CFF font whose last glyph is CID 500;
                      layout tables dropped)
  cycle SOURCE OUT    the font with glyph Acircumflex a composite whose
                      first component is itself (boxes as read)
  glyphs N OUT        a 'glyf' font of N glyphs (2048 units per em, as
                      DejaVu's): .notdef and empty glyphs without names
                      ('post' format 3) or codes, but A (U+0041), a box

usage: copyglyph_fixture.py cid|cycle SOURCE OUT | glyphs N OUT
"""
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def cid(source, out):
    font = TTFont(source, fontNumber=0)
    options = subset.Options()
    options.notdef_outline = True
    options.name_IDs = ['*']
    options.layout_features = []
    options.drop_tables += ['GSUB', 'GPOS', 'GDEF', 'BASE']
    s = subset.Subsetter(options)
    s.populate(gids=range(501))
    s.subset(font)
    font.save(out)


def cycle(source, out):
    font = TTFont(source, recalcBBoxes=False)
    glyph = font['glyf']['Acircumflex']
    glyph.components[0].glyphName = 'Acircumflex'
    font.save(out)


def glyphs(count, out):
    from fontTools.fontBuilder import FontBuilder
    from fontTools.pens.ttGlyphPen import TTGlyphPen
    order = ['.notdef', 'A'] + ['g%d' % i for i in range(2, int(count))]
    fb = FontBuilder(2048, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x41: 'A'})
    empty = TTGlyphPen(None).glyph()
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((100, 1400))
    pen.lineTo((1100, 1400))
    pen.lineTo((1100, 0))
    pen.closePath()
    outlines = {n: empty for n in order}
    outlines['A'] = pen.glyph()
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics({n: (1200, 100 if n == 'A' else 0) for n in order})
    fb.setupHorizontalHeader(ascent=1900, descent=-500)
    fb.setupNameTable({'familyName': 'Nearly Full', 'styleName': 'Regular'})
    fb.setupOS2()
    fb.setupPost(keepGlyphNames=False)
    fb.save(out)


if __name__ == '__main__':
    {'cid': cid, 'cycle': cycle, 'glyphs': glyphs}[sys.argv[1]](sys.argv[2], sys.argv[3])
