#!/usr/bin/python3
"""Small fonts for the kerning pair collection, one per case, built with
fontTools' fontBuilder and feaLib (glyphs .notdef, g01-g40 unless said).

usage: kern_fixture.py OUTDIR (writes OUTDIR/kern-CASE.ttf for every case)
cases: vf5, vf1, class_vf5, two_features, extension, dup_same, dup_diff,
f1_f2_f1, two_lookups (one pair adjusted by two lookups, the feature naming
the later first), f2_blocks_f1 (a class subtable before a pair subtable of
one lookup), no_gpos, class0 (3,000 glyphs, one class pair of class 0 against
class 0 over a coverage of every glyph), class0_listed (feaLib makes class
0 of the larger first class [g02 g05 g06] and writes ClassDef1 in format 1
over g01..g03 = 1 0 1, listing g02 with class 0).
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.otlLib.builder import buildCoverage
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables import otTables
from fontTools.ttLib.tables.otBase import ValueRecord

CASES = {
    "vf5": "feature kern { pos g01 g02 <10 0 -30 0>; pos g01 g03 <5 0 -7 0>; } kern;",
    "vf1": "feature kern { pos g01 g02 <10 0 0 0>; } kern;",
    "class_vf5": "feature kern { pos [g01 g02] [g03 g04] <10 0 -30 0>; } kern;",
    "two_features": "lookup L { pos g01 g02 -40; pos g03 g04 -41; } L;\n"
                    "feature kern { lookup L; } kern;\nfeature dist { lookup L; } dist;",
    "extension": "lookup L { pos g01 g02 -40; pos [g05 g06] [g07] -12; } L;\n"
                 "feature kern { lookup L; } kern;",
    "dup_same": "feature kern { pos [g01 g02] [g03] -20; subtable; pos [g01] [g03 g04] -20; } kern;",
    "dup_diff": "feature kern { pos [g01 g02] [g03] -20; subtable; pos [g01] [g03 g04] -25; } kern;",
    "f1_f2_f1": "lookup A { pos g01 g02 -10; } A;\nlookup B { pos [g01] [g02 g03] -20; } B;\n"
                "lookup C { pos g01 g02 -30; } C;\nfeature kern { lookup A; lookup B; lookup C; } kern;",
    "two_lookups": "lookup A { pos g01 g02 -10; } A;\nlookup B { pos g01 g02 -15; pos g03 g04 5; } B;\n"
                   "feature kern { lookup B; lookup A; } kern;",
    "f2_blocks_f1": "lookup L { pos g01 g03 -40; pos g06 g03 -8; pos [g01 g05] [g02] -30; } L;\n"
                    "feature kern { lookup L; } kern;",
    "no_gpos": None,
    "class0": "feature kern { pos [g01 g02] [g03 g04] -5; } kern;",
    "class0_listed": "feature kern { pos [g01 g03] [g04] -20; pos [g02 g05 g06] [g04] -50; } kern;",
}


def build(case, out):
    count = 3000 if case == "class0" else 40
    names = [".notdef"] + ["g%02d" % i for i in range(1, count + 1)]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({0x41 + i: names[i + 1] for i in range(26)})
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((0, 100))
    pen.lineTo((100, 0))
    pen.closePath()
    glyph = pen.glyph()
    fb.setupGlyf({n: glyph for n in names})
    fb.setupHorizontalMetrics({n: (500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Kern", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    font = fb.font
    fea = CASES[case]
    if fea:
        addOpenTypeFeaturesFromString(font, "languagesystem DFLT dflt;\n" + fea, tables=["GPOS"])
    if case == "extension":
        lookup = font["GPOS"].table.LookupList.Lookup[0]
        wrapped = []
        for inner in lookup.SubTable:
            ext = otTables.ExtensionPos()
            ext.Format = 1
            ext.ExtensionLookupType = 2
            ext.ExtSubTable = inner
            wrapped.append(ext)
        lookup.LookupType = 9
        lookup.SubTable = wrapped
    if case == "f2_blocks_f1":
        # The class subtable first: it covers g01, so g01 g03 of the pair
        # subtable after it never applies.
        lookup = font["GPOS"].table.LookupList.Lookup[0]
        lookup.SubTable.reverse()
        assert [st.Format for st in lookup.SubTable] == [2, 1]
    if case == "class0":
        st = otTables.PairPos()
        st.Format = 2
        st.Coverage = buildCoverage(names, font.getReverseGlyphMap())
        st.ValueFormat1, st.ValueFormat2 = 4, 0
        for cd in ("ClassDef1", "ClassDef2"):
            c = otTables.ClassDef()
            c.classDefs = {}
            setattr(st, cd, c)
        st.Class1Count = st.Class2Count = 1
        rec2 = otTables.Class2Record()
        rec2.Value1 = ValueRecord(4)
        rec2.Value1.XAdvance = -5
        rec2.Value2 = None
        rec1 = otTables.Class1Record()
        rec1.Class2Record = [rec2]
        st.Class1Record = [rec1]
        font["GPOS"].table.LookupList.Lookup[0].SubTable = [st]
    font.save(out)


if __name__ == "__main__":
    for name in CASES:
        build(name, "%s/kern-%s.ttf" % (sys.argv[1], name))
