#!/usr/bin/python3
"""Small CFF fonts for edge cases of the CFF glyph reader.

usage: cff_edge_fonts.py big OUT       one glyph whose contour starts at
                                       x = 32767.99998 (the largest 16.16 value)
       cff_edge_fonts.py subset IN OUT glyphs 0-9 of IN: a 'CFF ' table of a
                                       few KB near the end of the file
"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.misc.psCharStrings import T2CharString


def big(out):
    fb = FontBuilder(1000, isTTF=False)
    fb.setupGlyphOrder(['.notdef', 'edge'])
    fb.setupCharacterMap({0x41: 'edge'})
    notdef = T2CharString(program=[500, 'endchar'])
    edge = T2CharString(program=[500, 32767.99998, 0, 'rmoveto', -100, 0, 'rlineto', 0, 100, 'rlineto',
                                 'endchar'])
    fb.setupCFF('EdgeTest', {'FullName': 'Edge Test'}, {'.notdef': notdef, 'edge': edge}, {})
    fb.setupHorizontalMetrics({'.notdef': (500, 0), 'edge': (500, 32668)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({'familyName': 'Edge Test', 'styleName': 'Regular'})
    fb.setupOS2()
    fb.setupPost()
    fb.font.recalcBBoxes = False  # the box of the glyph does not fit head's 16 bits
    fb.font['head'].xMin, fb.font['head'].xMax = 32667, 32767
    fb.font['head'].yMin, fb.font['head'].yMax = 0, 100
    fb.save(out)


def subset(path, out):
    from fontTools import subset as ftsubset
    opts = ftsubset.Options()
    opts.glyph_names = True
    font = ftsubset.load_font(path, opts)
    s = ftsubset.Subsetter(opts)
    s.populate(gids=list(range(10)))
    s.subset(font)
    ftsubset.save_font(font, out, opts)


if __name__ == '__main__':
    if sys.argv[1] == 'big':
        big(sys.argv[2])
    else:
        subset(sys.argv[2], sys.argv[3])
