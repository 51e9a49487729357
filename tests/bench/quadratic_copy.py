#!/usr/bin/python3
"""A TrueType copy of a CFF-flavoured font for the benchmarks: every glyph's
cubic outline made quadratic (fontTools' cu2qu, within one unit), 'glyf'
and 'loca' in place of 'CFF ', no hints.

  quadratic_copy.py <font.otf|font.ttc> <out.ttf|-> [FONTNUMBER [--names] [--glyphs=N]]

FONTNUMBER picks a font of a collection (0); with --names the copy keeps
the glyph names in a 'post' table of format 2, else 'post' is of format 3;
--glyphs=N cuts the font to its first N glyphs first (fontTools' subsetter,
the layout tables and the code map kept for them: a 'post' table of format
2 holds at most 65,277 names of its own). "-" writes the copy to standard
output.
"""
import sys

from fontTools import subset

from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont, newTable


def main():
    number = int(sys.argv[3]) if len(sys.argv) > 3 else 0
    names = '--names' in sys.argv[4:]
    cut = [int(a.split('=', 1)[1]) for a in sys.argv[4:] if a.startswith('--glyphs=')]
    font = TTFont(sys.argv[1], fontNumber=number)
    if cut:
        options = subset.Options()
        options.notdef_outline = True
        options.layout_features = ['*']
        options.name_IDs = ['*']
        options.name_languages = ['*']
        options.glyph_names = True
        options.layout_closure = False
        options.hinting = False
        cutter = subset.Subsetter(options)
        cutter.populate(gids=list(range(min(cut[0], font['maxp'].numGlyphs))))
        cutter.subset(font)
    order = font.getGlyphOrder()
    glyphs = font.getGlyphSet()
    glyf = newTable('glyf')
    glyf.glyphOrder = order
    glyf.glyphs = {}
    for name in order:
        pen = TTGlyphPen(None)
        glyphs[name].draw(Cu2QuPen(pen, 1.0, reverse_direction=True))
        glyf.glyphs[name] = pen.glyph()
    font['glyf'] = glyf
    font['loca'] = newTable('loca')
    del font['CFF ']
    if 'VORG' in font:
        del font['VORG']
    maxp = font['maxp']
    maxp.tableVersion = 0x00010000
    for field in ('maxZones', 'maxTwilightPoints', 'maxStorage', 'maxFunctionDefs', 'maxInstructionDefs',
                  'maxStackElements', 'maxSizeOfInstructions', 'maxComponentElements', 'maxComponentDepth'):
        setattr(maxp, field, 1 if field == 'maxZones' else 0)
    for field in ('maxPoints', 'maxContours', 'maxCompositePoints', 'maxCompositeContours'):
        setattr(maxp, field, 0)
    font['head'].glyphDataFormat = 0
    post = font['post']
    if names:
        post.formatType = 2.0
        post.extraNames = []
        post.mapping = {}
    else:
        post.formatType = 3.0
    font.sfntVersion = '\0\1\0\0'
    font.save(sys.stdout.buffer if sys.argv[2] == '-' else sys.argv[2])


if __name__ == '__main__':
    main()
