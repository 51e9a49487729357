#!/usr/bin/python3
"""Builds a small TrueType font whose 'GSUB', 'GPOS' and 'GDEF' hold one
lookup of every kind the glyph renumbering maps: single substitutions by
delta and by list, multiple, alternate and ligature substitutions, a
chaining context, pair positioning by glyph and by class, cursive, mark to
base, mark to ligature and mark to mark attachment, glyph classes, ligature
carets, attachment points and a mark glyph set; one lookup of each table in
extension subtables. Glyphs: .notdef, g01-g40.

usage: layout_fixture.py output.ttf
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString

from box_font import box_font

FEATURES = """
languagesystem DFLT dflt;
@BASES = [g01 g02 g03 g04 g05 g06 g07 g08 g09 g10 g11 g12 g13 g17 g18 g19 g20];
@MARKS = [g30 g31 g32 g33];
@LIGS = [g14 g15 g16];
markClass [g30 g31] <anchor 100 200> @TOP;
markClass [g32 g33] <anchor 110 -20> @BOTTOM;
lookup delta { sub g01 by g11; sub g02 by g12; sub g06 by g16; sub g07 by g17; } delta;
lookup list { sub g01 by g20; sub g02 by g05; sub g08 by g03; } list;
lookup multiple { sub g04 by g05 g06; sub g07 by g08 g09; sub g10 by g21; } multiple;
lookup alternate { sub g10 from [g11 g12 g13]; sub g12 from [g04]; } alternate;
lookup ligature { sub g01 g02 by g14; sub g01 g03 by g15; sub g05 g06 g07 by g16; sub g08 g09 by g17; } ligature;
lookup chain { sub [g01 g02 g03] g04' lookup list [g05 g06]; sub g07 g08' lookup list g09; } chain;
feature liga { lookup delta; lookup list; lookup multiple; lookup alternate; lookup ligature; lookup chain; } liga;
lookup pairs { pos g01 g02 -50; pos g01 g03 -60; pos g04 g05 10; pos g06 g06 12; } pairs;
lookup classes { pos [g01 g02 g03] [g04 g05 g08] -20; pos [g06 g07] [g09 g10] 30; } classes;
lookup cursive { pos cursive g11 <anchor 0 10> <anchor 500 20>; pos cursive g12 <anchor NULL> <anchor 510 30>;
                 pos cursive g13 <anchor 5 15> <anchor NULL>; } cursive;
lookup markbase { pos base [g01 g02] <anchor 250 700> mark @TOP <anchor 250 -10> mark @BOTTOM;
                  pos base g05 <anchor 260 710> mark @TOP; } markbase;
lookup marklig { pos ligature g14 <anchor 100 700> mark @TOP ligComponent <anchor 400 700> mark @TOP;
                 pos ligature g16 <anchor 120 720> mark @TOP <anchor 120 -30> mark @BOTTOM; } marklig;
lookup markmark { pos mark [g30 g32] <anchor 100 300> mark @TOP; } markmark;
feature kern { lookup pairs; lookup classes; lookup cursive; } kern;
feature mark { lookup markbase; lookup marklig; lookup markmark; } mark;
table GDEF {
  GlyphClassDef @BASES, @LIGS, @MARKS, ;
  LigatureCaretByPos g14 300;
  LigatureCaretByPos g16 200 400;
  LigatureCaretByIndex g15 2;
  Attach g05 3 5;
  Attach g11 1;
} GDEF;
"""


def wrap(lookup, ext_type, cls):
    subs = []
    for st in lookup.SubTable:
        e = cls()
        e.Format = 1
        e.ExtensionLookupType = lookup.LookupType
        e.ExtSubTable = st
        subs.append(e)
    lookup.SubTable = subs
    lookup.SubTableCount = len(subs)
    lookup.LookupType = ext_type


def main():
    names = [".notdef"] + ["g%02d" % i for i in range(1, 41)]
    fb = box_font(names, {0x41 + i: n for i, n in enumerate(names[1:27])}, "Layout Fixture")
    addOpenTypeFeaturesFromString(fb.font, FEATURES)
    # A mark glyph set for the mark to mark lookup.
    from fontTools.ttLib.tables import otTables
    gdef = fb.font["GDEF"].table
    gdef.Version = 0x00010002
    sets = otTables.MarkGlyphSetsDef()
    sets.MarkSetTableFormat = 1
    cov = otTables.Coverage()
    cov.glyphs = ["g30", "g32", "g33"]
    sets.Coverage = [cov]
    sets.MarkSetCount = 1
    gdef.MarkGlyphSetsDef = sets
    # One lookup of each table wrapped in extension subtables.
    wrap(fb.font["GSUB"].table.LookupList.Lookup[1], 7, otTables.ExtensionSubst)
    wrap(fb.font["GPOS"].table.LookupList.Lookup[0], 9, otTables.ExtensionPos)
    fb.font["GPOS"].table.LookupList.Lookup[-1].LookupFlag |= 0x0010
    fb.font["GPOS"].table.LookupList.Lookup[-1].MarkFilteringSet = 0
    fb.save(sys.argv[1])


if __name__ == "__main__":
    main()
