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

from box_font import box_font



def main():
    folder = sys.argv[1]
    names = [".notdef"] + ["g%04d" % i for i in range(1, 1601)]
    fb = box_font(names, {0x4E00 + i: n for i, n in enumerate(names[1:])}, "Overflow")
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
