#!/usr/bin/python3
"""The glyph-name remarks and encoding remarks of a name-keyed CFF font,
from fontTools' predefined charsets and Standard encoding.

Usage: cff_name_remarks.py FONT
Output lines:
  glyph GID NAME SETS ISO EXP SUB   SETS the sum of 1 (ISOAdobe), 2 (Expert),
                                    4 (Expert Subset) charsets whose name at GID
                                    is NAME, -1 when GID is past all three; ISO,
                                    EXP, SUB the names at GID, '-' for none
  code CODE NAME STD                NAME the glyph the font's encoding gives the
                                    code ('.notdef' for none), STD the Standard
                                    encoding's name ('.notdef' for none)
"""
import sys

from fontTools import cffLib
from fontTools.encodings.StandardEncoding import StandardEncoding
from fontTools.ttLib import TTFont


def main(path):
    f = TTFont(path)
    top = f['CFF '].cff.topDictIndex[0]
    order = f.getGlyphOrder()
    sets = (cffLib.cffISOAdobeStrings, cffLib.cffIExpertStrings, cffLib.cffExpertSubsetStrings)
    longest = max(len(s) for s in sets)
    for gid, name in enumerate(order):
        at = [s[gid] if gid < len(s) else '-' for s in sets]
        bits = sum(1 << i for i, n in enumerate(at) if n == name)
        print('glyph', gid, name, -1 if gid >= longest else bits, *at)
    enc = top.Encoding
    if isinstance(enc, str):
        table = StandardEncoding if enc == 'StandardEncoding' else None
        codes = {c: n for c, n in enumerate(table)} if table else {}
    else:
        codes = dict(enumerate(enc))
    glyphs = set(order)
    for code in range(256):
        n = codes.get(code, '.notdef')
        if n not in glyphs:
            n = '.notdef'
        print('code', code, n, StandardEncoding[code])


if __name__ == '__main__':
    main(sys.argv[1])
