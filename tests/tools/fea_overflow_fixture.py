#!/usr/bin/python3
"""Builds a font of 1,601 glyphs (.notdef, g0001-g1600) and feature files
whose compiled tables pass a 16-bit offset where makeotfexe does not make
them fit:
- carets.fea: ligature carets for 1,200 glyphs, ten distinct ones each (a
  GDEF ligature caret list past 64 KB);
- marksets.fea: 1,500 lookups, each with a mark filtering set of its own.

usage: fea_overflow_fixture.py FOLDER
         writes FOLDER/overflow.ttf, FOLDER/carets.fea, FOLDER/marksets.fea
"""
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def main():
    folder = sys.argv[1]
    names = [".notdef"] + ["g%04d" % i for i in range(1, 1601)]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x4E00 + i: n for i, n in enumerate(names[1:])})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((100, 0))
    pen.lineTo((100, 100))
    pen.closePath()
    box = pen.glyph()
    fb.setupGlyf({n: box for n in names})
    fb.setupHorizontalMetrics({n: (500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Overflow", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    fb.save(os.path.join(folder, "overflow.ttf"))
    with open(os.path.join(folder, "carets.fea"), "w") as f:
        f.write("languagesystem DFLT dflt;\ntable GDEF {\n")
        for i in range(1, 1201):
            f.write("  LigatureCaretByPos g%04d %s;\n" % (i, " ".join(str(i * 10 + k) for k in range(1, 11))))
        f.write("} GDEF;\n")
    with open(os.path.join(folder, "marksets.fea"), "w") as f:
        f.write("languagesystem DFLT dflt;\n")
        for i in range(1, 1501):
            f.write("lookup L%d {\n  lookupflag UseMarkFilteringSet [g%04d];\n  sub g%04d by g%04d;\n} L%d;\n"
                    % (i, i, i, i + 1, i))
        f.write("feature liga {\n")
        for i in range(1, 1501):
            f.write("  lookup L%d;\n" % i)
        f.write("} liga;\n")


if __name__ == "__main__":
    main()
