#!/usr/bin/python3
"""Builds the small fonts of the layout viewer tests.

usage: layout_viewer_fixture.py kind output.ttf
kinds:
  apply    one lookup of each applied kind (single, multiple and ligature
           substitution, single and pair adjustment), each referenced by a
           chaining rule of a feature of its own (ss01-ss03, ss04-ss05); a
           rule applying a multiple and then a single substitution at input
           position 1 (ss07); a right-to-left lookup (LookupFlag bit 0, ss06)
           and an alternate substitution (salt); glyphs g01-g20 map to 'a'-'t'
  escape   glyph names and a feature tag holding '<', '&' and quotes
  selfref  two chaining substitutions that apply each other and themselves
  coverage a single substitution covering glyph ids beyond the glyph count
  truncated  the 'GSUB' table of 'apply' cut short inside its last subtable
  plain    no layout tables
  ttc      a collection of the 'escape' and the 'apply' font (font 1)
"""
import subprocess
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable

from box_font import box_font

APPLY = """
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem latn TRK;
lookup single { sub g01 by g11; sub g08 by g18; sub g13 by g15; } single;
lookup multiple { sub g02 by g12 g13; } multiple;
lookup ligature { sub g03 g04 by g14; } ligature;
lookup alternate { sub g09 from [g15 g16 g17]; } alternate;
feature ss01 { sub g01' lookup single g10; } ss01;
feature ss02 { sub g10 g02' lookup multiple; } ss02;
feature ss03 { sub [g03 g13]' lookup ligature [g04 g14]' g10; } ss03;
feature salt { sub g09 from [g15 g16 g17]; } salt;
feature ss07 { sub [g02 g12]' lookup multiple [g08 g18]' lookup single g10; } ss07;
feature ss08 { ignore sub g05' g06; } ss08;
feature ss09 { sub [g01 g02] g03 g04 g05' lookup single; } ss09;
lookup twotables { sub g01 by g11; sub g02 by g12; sub g03 by g13; subtable; sub g04 by g14; sub g05 by g15; } twotables;
feature ss10 { lookup twotables; } ss10;
markClass g20 <anchor 10 20 contourpoint 0> @TOP;
lookup markbase { pos base g01 <anchor 250 700> mark @TOP; pos base g02 <anchor 0 0> mark @TOP; } markbase;
feature mark { lookup markbase; } mark;
lookup posone { pos g05 <10 20 30 0>; } posone;
lookup pospair { pos g06 g07 -40; pos g06 g08 <5 0 15 0>; } pospair;
lookup rtl { lookupflag RightToLeft; pos g19 <0 0 50 0>; } rtl;
feature ss04 { pos g10 g05' lookup posone; } ss04;
feature ss05 { pos [g06 g16]' lookup pospair [g07 g17]'; } ss05;
feature ss06 { lookup rtl; } ss06;
"""

ESCAPE = """
languagesystem DFLT dflt;
feature zzzz { sub g01 by g02; sub g03 by g04; } zzzz;
"""

SELFREF = """
languagesystem DFLT dflt;
lookup single { sub g01 by g11; } single;
lookup chainA { sub g01' lookup single g02; } chainA;
lookup chainB { sub g03' lookup single g04; } chainB;
feature ss01 { lookup chainA; lookup chainB; } ss01;
"""

COVERAGE = """
languagesystem DFLT dflt;
feature ss01 { sub g01 by g02; sub ghost1 by g03; sub g04 by ghost2; } ss01;
"""


def build(features, names=None, extra=()):
    names = names or [".notdef"] + ["g%02d" % i for i in range(1, 21)]
    fb = box_font(names, {0x61 + i: n for i, n in enumerate(names[1:21])}, "Layout Viewer Fixture")
    if extra:
        # Compiled against glyphs the font does not have.
        fb.font.setGlyphOrder(names + list(extra))
        addOpenTypeFeaturesFromString(fb.font, features)
        data = fb.font["GSUB"].compile(fb.font)
        fb.font.setGlyphOrder(names)
        raw = DefaultTable("GSUB")
        raw.data = data
        fb.font["GSUB"] = raw
    elif features:
        addOpenTypeFeaturesFromString(fb.font, features)
    return fb


def main():
    kind, out = sys.argv[1], sys.argv[2]
    if kind in ("apply", "truncated"):
        fb = build(APPLY)
        if kind == "truncated":
            data = fb.font["GSUB"].compile(fb.font)
            raw = DefaultTable("GSUB")
            raw.data = data[:-3]
            fb.font["GSUB"] = raw
        fb.save(out)
    elif kind == "plain":
        build(None).save(out)
    elif kind == "ttc":
        from fontTools.ttLib import TTCollection
        import os
        fonts = []
        for k in ("escape", "apply"):
            part = out + "." + k
            subprocess.check_call([sys.executable, __file__, k, part])
            fonts.append(TTFont(part))
        c = TTCollection()
        c.fonts = fonts
        c.save(out)
        for k in ("escape", "apply"):
            os.remove(out + "." + k)
    elif kind == "escape":
        fb = build(ESCAPE)
        fb.font["GSUB"].table.FeatureList.FeatureRecord[0].FeatureTag = "<&\"'"
        fb.save(out)
        # Glyph names with markup characters: only 'post' is rewritten.
        font = TTFont(out)
        order = font.getGlyphOrder()
        renamed = {"g01": "a<b", "g02": "c&d", "g03": "e\"f", "g04": "g'h<i>"}
        font.setGlyphOrder([renamed.get(n, n) for n in order])
        font["post"].glyphOrder = None
        font["post"].mapping = {}
        font["post"].extraNames = []
        font.save(out + ".tmp")
        import os
        os.replace(out + ".tmp", out)
    elif kind == "selfref":
        fb = build(SELFREF)
        lookups = fb.font["GSUB"].table.LookupList.Lookup
        # chainA applies chainB, chainB applies itself.
        lookups[1].SubTable[0].SubstLookupRecord[0].LookupListIndex = 2
        lookups[2].SubTable[0].SubstLookupRecord[0].LookupListIndex = 2
        fb.save(out)
    elif kind == "coverage":
        build(COVERAGE, extra=("ghost1", "ghost2")).save(out)
    else:
        sys.exit("unknown kind " + kind)


if __name__ == "__main__":
    main()
