#!/usr/bin/python3
"""Fonts for the glyph copy between fonts.

  cid SOURCE OUT      font 0 of a collection subset to its glyphs 0 to 500
                      (a CID-keyed CFF font whose last glyph is CID 500;
                      layout tables dropped)
  cycle SOURCE OUT    the font with glyph Acircumflex a composite whose
                      first component is itself (boxes as read)

usage: copyglyph_fixture.py cid|cycle SOURCE OUT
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


if __name__ == '__main__':
    {'cid': cid, 'cycle': cycle}[sys.argv[1]](sys.argv[2], sys.argv[3])
