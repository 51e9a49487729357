#!/usr/bin/python3
"""Small CFF fonts for edge cases of the CFF glyph reader.

usage: cff_edge_fonts.py big OUT       one glyph whose contour starts at
                                       x = 32767.99998 (the largest 16.16 value)
       cff_edge_fonts.py subset IN OUT glyphs 0-9 of IN: a 'CFF ' table of a
                                       few KB near the end of the file
       cff_edge_fonts.py zfm OUT       2048 units per em, italic angle -12,
                                       fixed pitch, no Notice string
       cff_edge_fonts.py bare OUT      1000 units per em, a top dictionary
                                       without strings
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


def strings(out, upem, info):
    fb = FontBuilder(upem, isTTF=False)
    fb.setupGlyphOrder(['.notdef', 'H'])
    fb.setupCharacterMap({0x48: 'H'})
    notdef = T2CharString(program=[500, 'endchar'])
    h = T2CharString(program=[600, 100, 0, 'rmoveto', 400, 0, 'rlineto', 0, 700, 'rlineto', -400, 0, 'rlineto',
                              'endchar'])
    fb.setupCFF('MarlenCFF-Bold', info, {'.notdef': notdef, 'H': h}, {})
    top = fb.font['CFF '].cff.topDictIndex[0]
    for key in ('Notice', 'Copyright', 'FamilyName', 'FullName', 'version', 'Weight'):
        if key not in info and key in top.rawDict:
            del top.rawDict[key]
    fb.setupHorizontalMetrics({'.notdef': (500, 0), 'H': (600, 100)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({'familyName': 'Marlen CFF', 'styleName': 'Bold'})
    fb.setupOS2()
    fb.setupPost()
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
    elif sys.argv[1] == 'zfm':
        strings(sys.argv[2], 2048, {'version': '1.5', 'Copyright': 'Copyright Marlen', 'FamilyName': 'Marlen',
                                    'FullName': 'Marlen Bold', 'isFixedPitch': 1, 'ItalicAngle': -12,
                                    'UnderlinePosition': -205, 'UnderlineThickness': 102,
                                    'FontMatrix': [1 / 2048, 0, 0, 1 / 2048, 0, 0]})
    elif sys.argv[1] == 'bare':
        strings(sys.argv[2], 1000, {})
    else:
        subset(sys.argv[2], sys.argv[3])
