#!/usr/bin/python3
"""Builds a small TrueType font for the GPOS, GDEF, BASE and name sections
of an exported feature file: pairs of glyphs with values for both glyphs
(pair positioning format 1 with a second value format), a ligature of
three components with mark anchors, anchors of formats 2 and 3 (a contour
point, device tables), a GDEF glyph class definition without marks with
ligature carets 200 and 400, a BASE table with only a vertical axis, and
name records with a Windows "Caf\\u00e9" and a Macintosh string holding
double quotes and a backslash. Glyphs: .notdef, g01-g40.

usage: fea_gpos_fixture.py output.ttf
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString

from box_font import box_font

FEATURES = r"""
languagesystem DFLT dflt;
languagesystem latn dflt;
markClass [g30] <anchor 100 200> @TOP;
markClass [g31] <anchor 100 -20 contourpoint 2> @BOTTOM;
lookup pairs { pos g01 <0 0 10 0> g02 <0 0 20 0>; pos g01 <0 0 5 0> g03 <5 0 0 0>;
               pos g04 <0 0 -30 0> g05 <0 0 0 0>; } pairs;
lookup lig3 { pos ligature g14 <anchor 100 700> mark @TOP
                  ligComponent <anchor 300 700> mark @TOP <anchor 300 -30> mark @BOTTOM
                  ligComponent <anchor 500 700> mark @TOP; } lig3;
lookup devices { pos g06 <0 0 -50 0 <device NULL> <device NULL> <device 9 -1, 10 -1, 11 1> <device NULL>>; } devices;
lookup cursive { pos cursive g07 <anchor 10 20 <device 12 1> <device NULL>> <anchor NULL>; } cursive;
feature kern { lookup pairs; lookup devices; lookup cursive; } kern;
feature mark { lookup lig3; } mark;
table GDEF {
  GlyphClassDef [g01 g02 g03 g04 g05 g06 g07], [g14], , [g20 g21 g22 g23];
  LigatureCaretByPos g14 200 400;
} GDEF;
table BASE {
  VertAxis.BaseTagList ideo romn;
  VertAxis.BaseScriptList latn romn 120 0, DFLT ideo 0 -120;
} BASE;
table name {
  nameid 256 "Caf\00e9";
  nameid 256 1 "say \22hi\22 \5c";
} name;
"""


def main():
    names = [".notdef"] + ["g%02d" % i for i in range(1, 41)]
    fb = box_font(names, {0x41 + i: n for i, n in enumerate(names[1:27])}, "GPOS Fixture")
    addOpenTypeFeaturesFromString(fb.font, FEATURES)
    fb.save(sys.argv[1])


if __name__ == "__main__":
    main()
