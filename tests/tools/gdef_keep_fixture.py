#!/usr/bin/python3
"""Builds a small font whose GPOS names what its GDEF holds: lookups with
mark filtering sets (UseMarkFilteringSet) and with mark attachment classes
(MarkAttachmentType), for the feature import that replaces the GDEF and
keeps the GPOS. Glyphs: .notdef, a, b, c, f, i, fi, acutecomb, gravecomb,
dotbelowcomb, macroncomb, each mapped from its Unicode value. The GDEF:
bases a b c f i, ligature fi, marks the four combining marks; attachment
classes {acutecomb gravecomb} and {dotbelowcomb}; mark glyph sets
{acutecomb} and {dotbelowcomb macroncomb}. No GSUB.

usage: gdef_keep_fixture.py output.otf|output.ttf
         CFF outlines for .otf, TrueType ones otherwise
       gdef_keep_fixture.py refs FONT
         what the lookups of GSUB and GPOS name in GDEF, by glyph: one line
         a lookup, "TABLE INDEX type=T set=[glyphs] class=[glyphs]" ("-"
         for none; "missing" for a number the GDEF does not hold)
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.ttGlyphPen import TTGlyphPen

GLYPHS = {".notdef": None, "a": 0x61, "b": 0x62, "c": 0x63, "f": 0x66, "i": 0x69, "fi": 0xFB01,
          "acutecomb": 0x301, "gravecomb": 0x300, "dotbelowcomb": 0x323, "macroncomb": 0x304}

FEATURES = r"""
languagesystem DFLT dflt;
languagesystem latn dflt;
markClass [acutecomb gravecomb macroncomb] <anchor 100 500> @TOP;
markClass [dotbelowcomb] <anchor 100 -50> @BOTTOM;
@TOPS = [acutecomb gravecomb];
@BELOW = [dotbelowcomb];
lookup TOPSET {
  lookupflag UseMarkFilteringSet [acutecomb];
  pos base [a b c] <anchor 250 600> mark @TOP;
} TOPSET;
lookup BELOWCLASS {
  lookupflag MarkAttachmentType @BELOW;
  pos base [a b c] <anchor 250 -80> mark @BOTTOM;
} BELOWCLASS;
lookup MKMK {
  lookupflag UseMarkFilteringSet [dotbelowcomb macroncomb];
  pos mark [acutecomb gravecomb macroncomb] <anchor 100 800> mark @TOP;
} MKMK;
lookup TOPCLASS {
  lookupflag MarkAttachmentType @TOPS;
  pos [a b] -40;
} TOPCLASS;
lookup KERN {
  lookupflag IgnoreMarks;
  pos a b -50;
  pos b c 30;
} KERN;
feature mark { lookup TOPSET; lookup BELOWCLASS; } mark;
feature mkmk { lookup MKMK; } mkmk;
feature kern { lookup TOPCLASS; lookup KERN; } kern;
table GDEF {
  GlyphClassDef [a b c f i], [fi], [acutecomb gravecomb dotbelowcomb macroncomb], ;
} GDEF;
"""


def refs(path):
    from fontTools.ttLib import TTFont
    font = TTFont(path)
    gdef = font["GDEF"].table if "GDEF" in font else None
    sets = gdef.MarkGlyphSetsDef.Coverage if gdef and getattr(gdef, "MarkGlyphSetsDef", None) else []
    classes = gdef.MarkAttachClassDef.classDefs if gdef and gdef.MarkAttachClassDef else {}
    for tag in ("GSUB", "GPOS"):
        if tag not in font:
            continue
        for i, lookup in enumerate(font[tag].table.LookupList.Lookup):
            s = "-"
            if lookup.LookupFlag & 0x10:
                k = lookup.MarkFilteringSet
                s = "[%s]" % " ".join(sorted(sets[k].glyphs)) if k < len(sets) else "missing"
            c = "-"
            if lookup.LookupFlag >> 8:
                members = sorted(g for g, v in classes.items() if v == lookup.LookupFlag >> 8)
                c = "[%s]" % " ".join(members) if members else "missing"
            print("%s %d type=%d set=%s class=%s" % (tag, i, lookup.LookupType, s, c))


def main():
    if sys.argv[1] == "refs":
        refs(sys.argv[2])
        return
    out = sys.argv[1]
    cff = out.endswith(".otf")
    names = list(GLYPHS)
    fb = FontBuilder(1000, isTTF=not cff)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({u: n for n, u in GLYPHS.items() if u})
    if cff:
        pen = T2CharStringPen(500, None)
        pen.moveTo((50, 0))
        pen.lineTo((450, 0))
        pen.lineTo((250, 600))
        pen.closePath()
        fb.setupCFF("GdefKeep", {"FullName": "Gdef Keep"}, {n: pen.getCharString() for n in names}, {})
    else:
        pen = TTGlyphPen(None)
        pen.moveTo((50, 0))
        pen.lineTo((450, 0))
        pen.lineTo((250, 600))
        pen.closePath()
        fb.setupGlyf({n: pen.glyph() for n in names})
    fb.setupHorizontalMetrics({n: (0 if n.endswith("comb") else 500, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Gdef Keep", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    addOpenTypeFeaturesFromString(fb.font, FEATURES)
    fb.save(out)


if __name__ == "__main__":
    main()
