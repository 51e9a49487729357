#!/usr/bin/python3
"""Fixture fonts of the positioning and contextual lookup displays, built with
fontTools' feaLib over DejaVuSans (its GPOS and GSUB replaced).

usage: gpos_display_fixture.py DejaVuSans.ttf kind OUT
kinds:
  lookups   GPOS lookups in this order: 0 single format 1 (XAdvance 120 on a
            and b), 1 single with only y values (YPlacement 200 on c),
            2 pair format 1 (A V -80, T o <10 0 -60 0> <5 0 0 0>), 3 pair
            format 2 (classes [L P] x [o e] -50), 4 cursive (a: entry and
            exit, b: exit only, c: entry only), 5 mark to base (acutecomb
            and gravecomb on a and o, two classes), 6 mark to ligature
            (acutecomb on fi, two components), 7 mark to mark (gravecomb on
            acutecomb), 8 chaining contextual (class based, four rules,
            then a coverage subtable) referencing lookups 0 and 2; GSUB:
            0 ligature f i -> fi, 1 single a -> b, 2 chaining contextual:
            subtable 0 class based (format 2) with four rules (c | f i ->
            lookup 0; f i -> lookup 0; a | o -> lookup 1; a without
            records), subtable 1 coverage based (c f' i' -> lookup 0).
  damaged   the same font with its tables damaged: the mark-to-base
            lookup's mark coverage one glyph longer than its mark array
            (uni0308 added), a class rule of the GSUB chaining lookup using
            input class 4 of a class definition of four classes (0 to 3),
            a pair adjustment class value beyond its class definition,
            the mark-to-mark lookup's class count raised to 2 in the file
            while its mark2 record holds one anchor (the second anchor is
            read beyond the short anchor list).
"""
import struct
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables import otTables as ot

FEA = r"""
languagesystem DFLT dflt;
languagesystem latn dflt;

lookup single1 { pos [a b] <0 0 120 0>; } single1;
lookup single2 { pos c <0 200 0 0>; } single2;
lookup pair1 { pos A V -80; pos T <10 0 -60 0> o <5 0 0 0>; } pair1;
lookup pair2 { pos [L P] [o e] -50; } pair2;
lookup cursive1 {
  pos cursive a <anchor 100 0> <anchor 1100 200>;
  pos cursive b <anchor NULL> <anchor 1200 300>;
  pos cursive c <anchor 50 -20> <anchor NULL>;
} cursive1;
markClass acutecomb <anchor 120 540> @TOP;
markClass gravecomb <anchor -200 -100> @BOTTOM;
lookup markbase1 {
  pos base a <anchor 300 610> mark @TOP <anchor 600 0> mark @BOTTOM;
  pos base o <anchor 620 1500> mark @TOP;
} markbase1;
lookup marklig1 {
  pos ligature fi <anchor 300 1600> mark @TOP ligComponent <anchor 900 1600> mark @TOP;
} marklig1;
markClass acutecomb <anchor 0 900> @MARK2;
lookup markmark1 {
  pos mark acutecomb <anchor 10 1400> mark @MARK2;
} markmark1;

@L = [A T];
@R = [o c];
@X = [a b];
lookup chain1 {
  pos a' lookup single1 T;
  pos @L @R' lookup single1;
  pos [a b]' lookup single1 [a b c];
  pos c [A V]' lookup pair1 V';
} chain1;

feature kern { lookup single1; lookup single2; lookup pair1; lookup pair2; } kern;
feature curs { lookup cursive1; } curs;
feature mark { lookup markbase1; lookup marklig1; } mark;
feature mkmk { lookup markmark1; } mkmk;
feature calt { lookup chain1; } calt;

lookup liga1 { sub f i by fi; } liga1;
lookup subst1 { sub a by b; } subst1;
lookup chainsub {
  sub c f' lookup liga1 i' ;
  sub [a c] a' lookup subst1 o;
} chainsub;
feature liga { lookup liga1; } liga;
feature ss01 { lookup subst1; } ss01;
feature ss02 { lookup chainsub; } ss02;
"""


def main():
    font = TTFont(sys.argv[1])
    kind, out = sys.argv[2], sys.argv[3]
    if kind not in ("lookups", "damaged"):
        sys.exit("unknown kind " + kind)
    for t in ("GPOS", "GSUB", "GDEF"):
        if t in font:
            del font[t]
    addOpenTypeFeaturesFromString(font, FEA, tables=["GPOS", "GSUB", "GDEF"])
    chain = font["GSUB"].table.LookupList.Lookup[2]
    chain.SubTable = [class_rules(), chain.SubTable[0]]
    chain.SubTableCount = 2
    if kind == "damaged":
        lookups = font["GPOS"].table.LookupList.Lookup
        marks = lookups[5].SubTable[0]
        marks.MarkCoverage.glyphs = sorted(marks.MarkCoverage.glyphs + ["uni0308"], key=font.getGlyphID)
        chain.SubTable[0].ChainSubClassSet[3].ChainSubClassRule[0].Input = []
        chain.SubTable[0].ChainSubClassSet[3].ChainSubClassRule[0].InputGlyphCount = 1
        rule = chain.SubTable[0].ChainSubClassSet[1].ChainSubClassRule[1]
        rule.Input = [4]
        pairs = lookups[3].SubTable[0]
        pairs.ClassDef2.classDefs = {g: c for g, c in pairs.ClassDef2.classDefs.items()}
        pairs.Class2Count = pairs.Class2Count + 1
        for r in pairs.Class1Record:
            r.Class2Record.append(r.Class2Record[-1])
    font.save(out)
    if kind == "damaged":
        raise_class_count(out, 7, 2)


def raise_class_count(path, lookup, count):
    """Write count as the mark class count of the first subtable of the
    mark-to-mark lookup in the file's GPOS, leaving its records as they are."""
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    font = TTFont(path)
    data = bytearray(font.reader["GPOS"])
    lookups = struct.unpack(">H", data[8:10])[0]
    lk = lookups + struct.unpack(">H", data[lookups + 2 + 2 * lookup:lookups + 4 + 2 * lookup])[0]
    st = lk + struct.unpack(">H", data[lk + 6:lk + 8])[0]
    data[st + 6:st + 8] = struct.pack(">H", count)
    table = DefaultTable("GPOS")
    table.data = bytes(data)
    font["GPOS"] = table
    font.save(path + ".tmp")
    font.close()
    import os
    os.replace(path + ".tmp", path)


def class_def(classes):
    c = ot.ClassDef()
    c.classDefs = classes
    return c


def class_rule(backtrack, input, lookahead, records):
    r = ot.ChainSubClassRule()
    r.Backtrack, r.BacktrackGlyphCount = backtrack, len(backtrack)
    r.Input, r.InputGlyphCount = input[1:], len(input)
    r.LookAhead, r.LookAheadGlyphCount = lookahead, len(lookahead)
    r.SubstLookupRecord = []
    for sequence, lookup in records:
        rec = ot.SubstLookupRecord()
        rec.SequenceIndex, rec.LookupListIndex = sequence, lookup
        r.SubstLookupRecord.append(rec)
    r.SubstCount = len(records)
    return r


def class_rules():
    st = ot.ChainContextSubst()
    st.Format = 2
    st.Coverage = ot.Coverage()
    st.Coverage.glyphs = ["a", "f"]
    st.BacktrackClassDef = class_def({"c": 1})
    st.InputClassDef = class_def({"f": 1, "i": 2, "a": 3})
    st.LookAheadClassDef = class_def({"o": 1})
    sets = []
    for rules in ([], [class_rule([1], [1, 2], [], [(0, 0)]), class_rule([], [1, 2], [], [(0, 0)])], [],
                  [class_rule([], [3], [1], [(0, 1)]), class_rule([], [3], [], [])]):
        cs = ot.ChainSubClassSet()
        cs.ChainSubClassRule = rules
        cs.ChainSubClassRuleCount = len(rules)
        sets.append(cs)
    st.ChainSubClassSet = sets
    st.ChainSubClassSetCount = len(sets)
    return st


if __name__ == "__main__":
    main()
