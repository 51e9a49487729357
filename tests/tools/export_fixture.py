#!/usr/bin/python3
"""Builds small TrueType fonts for the export tests.

usage: export_fixture.py output.ttf KIND

KIND:
  three    glyphs .notdef, A (U+0041), Aring (U+00C5 and U+212B)
  wide     as three, with smile (U+1F600) and a glyph without a name
           (post format 3, so every name comes from elsewhere)
  nocmap   glyphs .notdef, A and B without a 'cmap' table
  bare     as three without 'name' (no table of the feature export)
  layout   as three with a GSUB (ligature, single) and a GPOS (pair) compiled
           by feaLib
  urls     as three with the strings of names 0, 3, 7, 11, 12, 13 and 14
           holding "https://example.org/a/b", Macintosh and Windows records
  badnames as three with B and g1 ... g5 (gids 3 to 7) in a GSUB, the five
           renamed in 'post' to names no feature file holds: "a b",
           "x}y", "1abc", "c" U+0001 "d" and 64 times "L"
  many     .notdef and 21,999 boxes g00001 ... g21999 without codes: more
           glyphs than the header block of a .be file holds
  ranges   .notdef, a1 ... a8, b1 ... b8, c1 ... c4 with a GSUB of one
           single substitution of a1 ... a8 (format 2, coverage of one
           range) and a GPOS of one class pair subtable (a1 ... a4 and
           a5 ... a8 against c1 c2 and c3 c4)
  rsub     as layout with a reverse chaining substitution lookup (type 8)
           in calt
  tags     as layout with the scripts latn and arab (languages URD and
           SND): the tags of arab, of URD and of salt get two 0xFF bytes
           (arab as \xff\xffab, URD as \xff\xffD, salt as \xff\xfflt)
  dupnames .notdef, A, V, W, X with the pairs A V, A W and V X and the
           variation sequences 0056 FE00 and 0057 FE00; 'post' names V
           as W (two glyphs of one name)
  namebytes as three with the names 1, 2, 4, 5 and 6 holding characters
           beyond ASCII (e, u and i with accents, a copyright sign)
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box(pen, x0, y0, x1, y1):
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()


def main():
    out, kind = sys.argv[1], sys.argv[2]
    glyphs = [".notdef", "A", "Aring"]
    cmap = {0x41: "A", 0xC5: "Aring", 0x212B: "Aring"}
    if kind == "wide":
        glyphs += ["smile", "nameless"]
        cmap[0x1F600] = "smile"
    if kind == "nocmap":
        glyphs = [".notdef", "A", "B"]
    if kind == "badnames":
        glyphs = [".notdef", "A", "B", "g1", "g2", "g3", "g4", "g5"]
        cmap = {0x41: "A", 0x42: "B"}
    if kind in ("layout", "rsub", "tags"):
        glyphs += ["B", "A_B", "B.alt"]
        cmap[0x42] = "B"
    if kind == "dupnames":
        glyphs = [".notdef", "A", "V", "W", "X"]
        cmap = {0x41: "A", 0x56: "V", 0x57: "W", 0x58: "X"}
    if kind == "many":
        glyphs = [".notdef"] + ["g%05d" % i for i in range(1, 22000)]
        cmap = {}
    if kind == "ranges":
        glyphs = [".notdef"] + ["%s%d" % (c, i) for c in "ab" for i in range(1, 9)] + ["c%d" % i for i in range(1, 5)]
        cmap = {}
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(glyphs)
    fb.setupCharacterMap(cmap if kind != "nocmap" else {})
    outlines = {}
    for i, name in enumerate(glyphs):
        pen = TTGlyphPen(None)
        box(pen, 50, 0, 450 + 10 * (i % 50), 700)
        outlines[name] = pen.glyph()
    fb.setupGlyf(outlines)
    fb.setupHorizontalMetrics({n: (500 + 10 * (i % 50), 50) for i, n in enumerate(glyphs)})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    if kind == "namebytes":
        fb.setupNameTable({"familyName": "Caf\u00e9 Fixture", "styleName": "Gr\u00fc\u00dfe",
                           "fullName": "Caf\u00e9 Fixture Gr\u00fc\u00dfe", "version": "Version 1.0 \u00a9",
                           "psName": "Caf\u00e9Fixture-Gr\u00fc"}, mac=True)
    elif kind != "bare":
        fb.setupNameTable({"familyName": "Export Fixture", "styleName": "Regular"})
    if kind == "urls":
        url = "https://example.org/a/b"
        fb.setupNameTable({"familyName": "Export Fixture", "styleName": "Regular", "copyright": "See " + url,
                           "uniqueFontIdentifier": url, "trademark": url, "vendorURL": url, "designerURL": url,
                           "licenseDescription": "License: " + url, "licenseInfoURL": url}, mac=True)
    fb.setupOS2()
    fb.setupPost(keepGlyphNames=kind != "wide")
    if kind == "nocmap":
        del fb.font["cmap"]
    if kind == "layout":
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
languagesystem latn dflt;
feature liga { sub A B by A_B; } liga;
feature salt { sub B by B.alt; } salt;
feature kern { pos A B -50; pos Aring B -30; } kern;
""")
    if kind == "tags":
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
languagesystem latn dflt;
languagesystem arab dflt;
languagesystem arab URD;
languagesystem arab SND;
feature liga { sub A B by A_B; } liga;
feature salt { sub B by B.alt; } salt;
feature kern { pos A B -50; pos Aring B -30; } kern;
""")
        bad = {"arab": "\xff\xffab", "URD ": "\xff\xffD ", "salt": "\xff\xfflt"}
        for tag in ("GSUB", "GPOS"):
            table = fb.font[tag].table
            for fr in table.FeatureList.FeatureRecord:
                fr.FeatureTag = bad.get(fr.FeatureTag, fr.FeatureTag)
            for sr in table.ScriptList.ScriptRecord:
                sr.ScriptTag = bad.get(sr.ScriptTag, sr.ScriptTag)
                for ls in sr.Script.LangSysRecord:
                    ls.LangSysTag = bad.get(ls.LangSysTag, ls.LangSysTag)
    if kind == "dupnames":
        from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
feature kern { pos A V -40; pos A W -30; pos V X -20; } kern;
""")
        uvs = CmapSubtable.newSubtable(14)
        uvs.platformID, uvs.platEncID, uvs.language = 0, 5, 0
        uvs.cmap = {}
        uvs.uvsDict = {0xFE00: [(0x56, "V"), (0x57, "W")]}
        fb.font["cmap"].tables.append(uvs)
        fb.save(out)
        rename_post(out, {"V": b"W"})
        return
    if kind == "rsub":
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
languagesystem latn dflt;
feature liga { sub A B by A_B; } liga;
feature calt { rsub A' B by Aring; } calt;
""")
    if kind == "ranges":
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
@L1 = [a1 a2 a3 a4]; @L2 = [a5 a6 a7 a8]; @R1 = [c1 c2]; @R2 = [c3 c4];
feature salt { sub [a1 a2 a3 a4 a5 a6 a7 a8] by [b8 b7 b6 b5 b4 b3 b2 b1]; } salt;
feature kern { pos @L1 @R1 -40; pos @L2 @R2 -20; } kern;
""")
    if kind == "badnames":
        addOpenTypeFeaturesFromString(fb.font, """
languagesystem DFLT dflt;
feature salt { sub A by g1; sub B by g2; sub g3 by g4; sub g5 by A; } salt;
""")
        fb.save(out)
        rename_post(out, {"g1": b"a b", "g2": b"x}y", "g3": b"1abc", "g4": b"c\x01d", "g5": b"L" * 64})
        return
    fb.save(out)


def rename_post(path, renamed):
    """Writes a format 2 'post' whose names are the font's but for those of
    renamed (bytes, as no fontTools table would compile them)."""
    import struct
    from fontTools.ttLib import TTFont
    from fontTools.ttLib.standardGlyphOrder import standardGlyphOrder
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    f = TTFont(path)
    order = f.getGlyphOrder()
    raw = f.reader["post"]
    data = bytearray(raw[:32])
    data[0:4] = struct.pack(">I", 0x00020000)
    data += struct.pack(">H", len(order))
    strings = b""
    extra = 0
    for name in order:
        if name in standardGlyphOrder and name not in renamed:
            data += struct.pack(">H", standardGlyphOrder.index(name))
        else:
            text = renamed.get(name, name.encode("latin-1"))
            data += struct.pack(">H", 258 + extra)
            strings += bytes([len(text)]) + text
            extra += 1
    t = DefaultTable("post")
    t.data = bytes(data + strings)
    f["post"] = t
    f.save(path)


if __name__ == "__main__":
    main()
