#!/usr/bin/python3
"""Builds a small font whose GSUB and GPOS name most of their glyphs only in
subtables of context format 1 and 3, chaining context format 1 and reverse
chaining single substitution (two of them behind extension lookups), built
directly with fontTools' otTables. Glyphs: .notdef, a to z (ids 1 to 26),
ae and oe (27, 28: named by no lookup). The GDEF makes every glyph but
.notdef a base.

GSUB: 0 single a -> b (from a feature text, with the script and feature
lists); 1 context format 1 (c, then d); 2 context format 3
([e] [f]); 3 chaining format 1 (backtrack h, input g i, lookahead j);
4 reverse chaining (k after l before m, by n); 5 an extension lookup of
context format 1 (o, then p). GPOS: 0 single a; 1 context format 1 (q,
then r); 2 context format 3 ([s] [t]); 3 chaining format 1 (backtrack v,
input u w, lookahead x); 4 an extension lookup of chaining format 1 (y,
then z). The GSUB names glyphs 1 to 16, the GPOS 1 and 17 to 26.

usage: undecoded_layout_fixture.py output.ttf
"""
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.ttLib import newTable
from fontTools.ttLib.tables._g_l_y_f import Glyph
from fontTools.ttLib.tables import otTables as ot

LETTERS = [chr(c) for c in range(ord("a"), ord("z") + 1)]
NAMES = [".notdef"] + LETTERS + ["ae", "oe"]


def coverage(glyphs):
    c = ot.Coverage()
    c.glyphs = list(glyphs)
    return c


def record(cls, index, lookup):
    r = cls()
    r.SequenceIndex = index
    r.LookupListIndex = lookup
    return r


def lookup(kind, subtables):
    lk = ot.Lookup()
    lk.LookupType = kind
    lk.LookupFlag = 0
    lk.SubTable = subtables
    lk.SubTableCount = len(subtables)
    return lk


def extension(gsub, kind, inner):
    e = (ot.ExtensionSubst if gsub else ot.ExtensionPos)()
    e.Format = 1
    e.ExtensionLookupType = kind
    inner.LookupType = kind
    e.ExtSubTable = inner
    return e


def context1(gsub, first, rest):
    """Context format 1: one rule of first then rest, calling lookup 0 at 0."""
    s = (ot.ContextSubst if gsub else ot.ContextPos)()
    s.Format = 1
    s.Coverage = coverage([first])
    word = "Subst" if gsub else "Pos"
    rule = getattr(ot, "SubRule" if gsub else "PosRule")()
    rule.GlyphCount = 1 + len(rest)
    rule.Input = list(rest)
    setattr(rule, word + "Count", 1)
    setattr(rule, word + "LookupRecord", [record(getattr(ot, word + "LookupRecord"), 0, 0)])
    rs = getattr(ot, "SubRuleSet" if gsub else "PosRuleSet")()
    setattr(rs, ("Sub" if gsub else "Pos") + "Rule", [rule])
    setattr(rs, ("Sub" if gsub else "Pos") + "RuleCount", 1)
    setattr(s, ("Sub" if gsub else "Pos") + "RuleSet", [rs])
    setattr(s, ("Sub" if gsub else "Pos") + "RuleSetCount", 1)
    return s


def context3(gsub, sets):
    s = (ot.ContextSubst if gsub else ot.ContextPos)()
    s.Format = 3
    word = "Subst" if gsub else "Pos"
    s.GlyphCount = len(sets)
    s.Coverage = [coverage(g) for g in sets]
    setattr(s, word + "Count", 1)
    setattr(s, word + "LookupRecord", [record(getattr(ot, word + "LookupRecord"), 0, 0)])
    return s


def chain1(gsub, back, first, rest, ahead):
    """Chaining format 1: one rule; back nearest first, as stored."""
    s = (ot.ChainContextSubst if gsub else ot.ChainContextPos)()
    s.Format = 1
    s.Coverage = coverage([first])
    word = "Subst" if gsub else "Pos"
    pre = "ChainSub" if gsub else "ChainPos"
    rule = getattr(ot, pre + "Rule")()
    rule.BacktrackGlyphCount = len(back)
    rule.Backtrack = list(back)
    rule.InputGlyphCount = 1 + len(rest)
    rule.Input = list(rest)
    rule.LookAheadGlyphCount = len(ahead)
    rule.LookAhead = list(ahead)
    setattr(rule, word + "Count", 1)
    setattr(rule, word + "LookupRecord", [record(getattr(ot, word + "LookupRecord"), 0, 0)])
    rs = getattr(ot, pre + "RuleSet")()
    setattr(rs, pre + "Rule", [rule])
    setattr(rs, pre + "RuleCount", 1)
    setattr(s, pre + "RuleSet", [rs])
    setattr(s, pre + "RuleSetCount", 1)
    return s


def reverse(first, back, ahead, by):
    s = ot.ReverseChainSingleSubst()
    s.Format = 1
    s.Coverage = coverage([first])
    s.BacktrackGlyphCount = 1
    s.BacktrackCoverage = [coverage([back])]
    s.LookAheadGlyphCount = 1
    s.LookAheadCoverage = [coverage([ahead])]
    s.GlyphCount = 1
    s.Substitute = [by]
    return s


FEATURES = """
languagesystem DFLT dflt;
feature calt { sub a by b; } calt;
feature kern { pos a 10; } kern;
"""


def extend(font, tag, lookups):
    """Lookup 0 (and the script and feature lists) come from FEATURES; the
    lookups follow it, each in the table's one feature."""
    table = font[tag].table
    table.LookupList.Lookup += lookups
    table.LookupList.LookupCount = len(table.LookupList.Lookup)
    feature = table.FeatureList.FeatureRecord[0].Feature
    feature.LookupListIndex = list(range(table.LookupList.LookupCount))
    feature.LookupCount = table.LookupList.LookupCount


def gsub(font):
    extend(font, "GSUB", [
        lookup(5, [context1(True, "c", ["d"])]),
        lookup(5, [context3(True, [["e"], ["f"]])]),
        lookup(6, [chain1(True, ["h"], "g", ["i"], ["j"])]),
        lookup(8, [reverse("k", "l", "m", "n")]),
        lookup(7, [extension(True, 5, context1(True, "o", ["p"]))]),
    ])


def gpos(font):
    extend(font, "GPOS", [
        lookup(7, [context1(False, "q", ["r"])]),
        lookup(7, [context3(False, [["s"], ["t"]])]),
        lookup(8, [chain1(False, ["v"], "u", ["w"], ["x"])]),
        lookup(9, [extension(False, 8, chain1(False, [], "y", ["z"], []))]),
    ])


def main():
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(NAMES)
    fb.setupCharacterMap({ord(n): n for n in LETTERS})
    fb.setupGlyf({n: Glyph() for n in NAMES})
    fb.setupHorizontalMetrics({n: (500, 0) for n in NAMES})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Undecoded Layout", "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost()
    addOpenTypeFeaturesFromString(fb.font, FEATURES)
    gsub(fb.font)
    gpos(fb.font)
    gdef = newTable("GDEF")
    gdef.table = ot.GDEF()
    gdef.table.Version = 0x00010000
    gdef.table.GlyphClassDef = ot.GlyphClassDef()
    gdef.table.GlyphClassDef.classDefs = {n: 1 for n in NAMES[1:]}
    gdef.table.AttachList = None
    gdef.table.LigCaretList = None
    gdef.table.MarkAttachClassDef = None
    fb.font["GDEF"] = gdef
    fb.save(sys.argv[1])


if __name__ == "__main__":
    main()
