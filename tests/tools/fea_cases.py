#!/usr/bin/python3
"""Small fonts for the feature file round trip, one per fault the export
once had, built with fontTools' fontBuilder and feaLib; each with the
strings that show the case, for hb-shape.

usage: fea_cases.py OUTDIR [CASE...]
  writes OUTDIR/fea-case-CASE.ttf and OUTDIR/fea-case-CASE.txt (one string
  a line, UTF-8) for every case (or the cases named)

Glyphs are named as the case needs; each glyph but .notdef has a code in
the cmap (its own letter where the name is one, else from U+E000 on), and
a box outline of advance 500 (marks: advance 0).

cases:
  class0   pos [A C] [D] -20; pos [B X Y] [D] -50; feaLib makes class 0
           of [B X Y] and writes ClassDef1 in format 1 over A..C = 1 0 1,
           listing B with class 0.
  order    lookups whose features come in another order than the lookups,
           a context naming the second: the compiled lookups keep the order.
  classes10 a context format 2 subtable over the classes 1 to 4 and 10
           (5 to 9 empty), one rule naming the empty class 7.
  twolookups two lookups at one position of a context rule.
  hyphen   a glyph named ra-sidd.ini (legal), in a ligature and a pair.
  extension a GSUB and a GPOS lookup held as extension lookups.
  onecomp  one-component ligatures (one after, one before a longer
           ligature of its glyph) and a multiple substitution by one glyph.
  onecompclash a one-component ligature of a glyph that another ligature
           of its lookup puts out (left out, with a warning).
  marktwo  a mark in the mark classes of two subtables of one lookup.
  markshared the same, the later subtable attaching the mark to a base of
           the earlier one too (the earlier anchors apply there).
  markattach a ligature lookup with a mark attachment type, one with a
           mark filtering set (each skips the other mark).
  ctxorder a context rule whose lookup records are out of position order
           (a multiple substitution at 1 before a ligature at 0): left out
           with a warning (a feature file applies them in position order).
  markempty a mark attachment type whose class has no glyph: every mark
           is skipped (IgnoreMarks).
  ssnames  a stylistic set and a character variant with UI names.
  contexts context substitutions of formats 1 and 3, a chaining context
           substitution of format 1, and the same formats of contextual
           positioning.
  devices  device tables in single and pair adjustments (glyph and class
           pairs) and in mark and base anchors.
  zerorow  a class pair subtable whose row of B holds only zeros: B V and
           B X end the lookup there, a later subtable does not kern them.
  class0after a class pair subtable whose class-0 row kerns B and X before
           V and Y, after a glyph pair subtable of B Y: B V, X V and X Y
           take the class-0 row's values (a break before the first class
           pair made feaLib split that row into two subtables, the first,
           of Y, ending the lookup for B V and X V).
  size     a 'size' feature with a subfamily, its range and its menu names.
  required features required in their language systems ("required").
  dfltgpos a GSUB without the DFLT script beside a GPOS with it (DFLT
           dflt must still be the first language system).
  dfltlang a language system under DFLT (DFLT SAN).
  post3    a 'post' table of format 3 (no glyph names): a glyph of the
           supplementary plane (U+1044F) and one without a code, which
           fontTools names u1044F and glyph00004.
  lookups300 300 chaining contextual lookups of 30 rules each in GSUB and
           in GPOS: written a subtable a rule, their lookup tables and
           extension records pass 64 KB.
  contexts200 200 chaining contextual lookups of 5 rules each in GSUB and
           in GPOS over six classes of twenty glyphs: 1,000 distinct rules
           a table of six distinct coverages, which a compiler that
           shares them writes once; the export makes most of the lookups
           extension lookups.
  contexts40 the same of 40 lookups: the export's lookups are all plain.
  aaltorder 'aalt' of a single substitution A -> Z and then the alternates
           A -> [B C]: A's alternates in the rules' order are Z B C, not
           glyph id order (feaLib sorts them, makeotfexe keeps them).
  postnames glyphs .null, nonmarkingreturn and nonbreakingspace, which the
           'post' table names by the standard Macintosh order (the program
           shows them as uni0000, uni000D and uni00A0).
  glyphchars glyphs named with the characters of development glyph names
           (A~x, V^y, C!z, D+p*q, E:q/r, F-r) in pairs and a ligature.
  shadowlig a ligature set listing g18 g19 -> g24 before g18 g19 g20 -> g23:
           the longer one never applies in the font (the compilers put it
           first), so the export leaves it out.
  emptylookup a GPOS lookup without subtables called from a chaining rule
           (the rule then matches and applies nothing).
  emptypref a 'pref' feature without lookups in every language system.
  nolayout a font without layout tables (its export holds comments only).
  badnames glyphs named NULL#0 and with 70 characters (names no feature file
           holds), a mark and a base of a mark attachment, with GDEF glyph
           classes, mark attachment classes and a mark glyph set naming them.
  aaltchain 'aalt' of the alternates A -> [B C] and then B -> D: the font
           applies them one after the other (A shapes as D), feaLib's 'aalt'
           B -> D first (A shapes as B).
  overlap  a single substitution whose coverage (format 2) has the ranges
           s05-s06 and s06-s19, sharing s06 (sound: the shapers and
           ots-sanitize take it), each at its consistent index.
  post3cmap a 'post' of format 3 beside a 'cmap' of a format 12 subtable
           alone: fontTools names the glyphs of U+10300 and U+0300 from it.
  langgsub Turkish (latn TRK) in GSUB only (its locl), beside a GPOS of
           'kern' and 'size' under latn's default: GPOS gains no TRK, so
           Turkish AV keeps its kern.
  langgpos Turkish in GPOS only (its kern), beside a GSUB of 'liga' and an
           'aalt': GSUB gains no TRK, so Turkish fi keeps its ligature.
  selfcall a chaining lookup whose rule calls its own lookup (a font may
           hold it; a feature file cannot).
  cycle    two chaining lookups whose rules call each other.
  macnames a 'name' with Macintosh records of language 1033 (which a
           feature file cannot hold: 0 to 150).
  emptynames a 'post' of format 2 naming three glyphs by empty strings
           (fontTools names them glyph00003 ...).
  scriptsonly a GSUB of four scripts and no feature or lookup beside a
           GPOS 'kern' (nothing the GSUB does is lost without them).
  glyphclasses GDEF glyph classes that the rules alone do not give: a mark
           that no mark class holds, skipped by an IgnoreMarks ligature, and
           a mark-to-base of other marks (the export of GSUB or of GPOS
           alone keeps them).
  headerlist a GSUB whose ScriptList offset points inside its header (2:
           the minor version read as "0 scripts"): damage.
  nocomponents a ligature of component count 0 (damage, which no shaper
           applies) beside a sound one.
"""
import os
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
import fealib_once  # noqa: F401 - each contextual candidate compiled once
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib.tables import otTables

CASES = {}


def raw_post(font, names):
    """A 'post' of format 2 naming the glyphs by names (as they are, even
    where fontTools would make them unique), as raw bytes."""
    import struct
    from fontTools.ttLib.standardGlyphOrder import standardGlyphOrder
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    p = font["post"]
    head = struct.pack(">llhhLLLLL", 0x00020000, 0, p.underlinePosition, p.underlineThickness, 0, 0, 0, 0, 0)
    index, extra = [], []
    for n in names:
        if n in standardGlyphOrder:
            index.append(standardGlyphOrder.index(n))
        else:
            index.append(258 + len(extra))
            extra.append(n)
    body = struct.pack(">H", len(names)) + b"".join(struct.pack(">H", i) for i in index)
    body += b"".join(bytes([len(n)]) + n.encode("latin-1") for n in extra)
    table = DefaultTable("post")
    table.data = head + body
    font["post"] = table


def case(name, glyphs, fea, strings, marks=(), post=None, names=None, codes=None, post3=False):
    CASES[name] = dict(glyphs=glyphs, fea=fea, strings=strings, marks=set(marks), post=post, names=names,
                       codes=codes or {}, post3=post3)


case("class0", ["A", "B", "C", "D", "X", "Y"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature kern { pos [A C] [D] -20; pos [B X Y] [D] -50; } kern;\n",
     ["AD", "BD", "CD", "XD", "YD", "DB"])

case("order", ["A", "B", "C", "D", "E"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup fi { sub A by B; } fi;\nlookup me { sub A by C; } me;\n"
     "lookup ctx { sub D' lookup me E; } ctx;\n"
     "feature medi { lookup me; } medi;\nfeature fina { lookup fi; } fina;\nfeature calt { lookup ctx; } calt;\n",
     ["A", "DE"])



def classes_1_4_10(font):
    """Lookup 1 becomes a context format 2 subtable whose ClassDef uses the
    classes 1 to 4 and 10 (5 to 9 empty; legal): set 1 holds "1 10" with
    lookup 0 at its second glyph, set 2 "2 7" (class 7 is empty: the rule
    matches nothing)."""
    st = otTables.ContextSubst()
    st.Format = 2
    st.Coverage = otTables.Coverage()
    st.Coverage.glyphs = ["A", "B"]
    st.ClassDef = otTables.ClassDef()
    st.ClassDef.classDefs = {"A": 1, "B": 2, "C": 3, "D": 4, "E": 10}
    sets = []
    for c in range(11):
        if c not in (1, 2):
            sets.append(None)
            continue
        rule = otTables.SubClassRule()
        rule.Class = [10] if c == 1 else [7]
        rule.GlyphCount = 2
        rec = otTables.SubstLookupRecord()
        rec.SequenceIndex, rec.LookupListIndex = 1, 0
        rule.SubstLookupRecord = [rec]
        rule.SubstCount = 1
        cs = otTables.SubClassSet()
        cs.SubClassRule = [rule]
        cs.SubClassRuleCount = 1
        sets.append(cs)
    st.SubClassSet = sets
    st.SubClassSetCount = len(sets)
    lookup = font["GSUB"].table.LookupList.Lookup[1]
    lookup.LookupType = 5
    lookup.SubTable = [st]
    lookup.SubTableCount = 1


case("classes10", ["A", "B", "C", "D", "E", "X"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup swap { sub E by X; } swap;\nlookup ctx { sub A' lookup swap E; } ctx;\n"
     "feature calt { lookup ctx; } calt;\n",
     ["AE", "BE", "E", "CE"], post=classes_1_4_10)

case("twolookups", ["A", "B", "C", "D"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup a1 { sub A by B; } a1;\nlookup a2 { sub B by C; } a2;\n"
     "lookup ctx { sub A' lookup a1 lookup a2 D; } ctx;\nfeature calt { lookup ctx; } calt;\n",
     ["AD", "A", "BD"])

case("hyphen", ["A", "ra-sidd.ini", "B"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A B by ra-sidd.ini; } liga;\nfeature kern { pos ra-sidd.ini A -30; } kern;\n",
     ["AB", "A B", "ra-sidd.ini A"])

def extensions(font):
    """Every lookup wrapped in extension subtables (feaLib writes none)."""
    for tag, ext, cls in (("GSUB", 7, otTables.ExtensionSubst), ("GPOS", 9, otTables.ExtensionPos)):
        for lookup in font[tag].table.LookupList.Lookup:
            wrapped = []
            for inner in lookup.SubTable:
                e = cls()
                e.Format = 1
                e.ExtensionLookupType = lookup.LookupType
                e.ExtSubTable = inner
                wrapped.append(e)
            lookup.LookupType = ext
            lookup.SubTable = wrapped


case("extension", ["A", "B", "C", "D"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup big { sub A by B; } big;\nfeature liga { lookup big; } liga;\n"
     "lookup kp { pos C D -40; } kp;\nfeature kern { lookup kp; } kern;\n",
     ["A", "CD"], post=extensions)


def one_glyph_rules(font):
    """A one-component ligature B -> C appended to B's ligature set (after
    B X -> BX, so both still apply), one before a longer ligature of D (D
    -> C first: D X -> DX never applies), and a multiple substitution of E
    by one glyph F beside G -> G A."""
    gsub = font["GSUB"].table
    for lookup in gsub.LookupList.Lookup:
        st = lookup.SubTable[0]
        if lookup.LookupType == 4:
            for first, out in (("B", "C"), ("D", "C")):
                lig = otTables.Ligature()
                lig.LigGlyph = out
                lig.Component = []
                lig.CompCount = 1
                if first == "B":
                    st.ligatures[first].append(lig)
                else:
                    st.ligatures[first].insert(0, lig)
        elif lookup.LookupType == 2:
            st.mapping["E"] = ["F"]


case("onecomp", ["A", "B", "C", "D", "E", "F", "G", "X", "BX", "DX", "AB"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup lig { sub A B by AB; sub B X by BX; sub D X by DX; } lig;\n"
     "lookup mul { sub G by G A; } mul;\n"
     "lookup ctx { sub X' lookup lig A; } ctx;\n"
     "feature liga { lookup lig; } liga;\nfeature ccmp { lookup mul; } ccmp;\nfeature calt { lookup ctx; } calt;\n",
     ["AB", "BX", "B", "DX", "D", "E", "G", "EG", "BA"], post=one_glyph_rules)


def one_glyph_clash(font):
    """A one-component ligature B -> C in a lookup whose X Y -> B puts out
    B: after the lookup, a single substitution would turn that B into C."""
    st = font["GSUB"].table.LookupList.Lookup[0].SubTable[0]
    lig = otTables.Ligature()
    lig.LigGlyph = "C"
    lig.Component = []
    lig.CompCount = 1
    st.ligatures.setdefault("B", []).append(lig)


case("onecompclash", ["B", "C", "X", "Y"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub X Y by B; } liga;\n",
     ["XY", "B"], post=one_glyph_clash)


def two_mark_classes(font):
    """The subtables of the two mark lookups become one lookup: the mark m1
    is in the classes of both subtables (with other anchors and bases)."""
    gpos = font["GPOS"].table
    first, second = gpos.LookupList.Lookup
    first.SubTable += second.SubTable
    first.SubTableCount = len(first.SubTable)
    gpos.LookupList.Lookup = [first]
    gpos.LookupList.LookupCount = 1
    for fr in gpos.FeatureList.FeatureRecord:
        fr.Feature.LookupListIndex = [0]
        fr.Feature.LookupCount = 1


case("marktwo", ["A", "B", "m1", "m2"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "markClass [m1 m2] <anchor 50 500> @T0;\nmarkClass [m1] <anchor 60 -100> @T1;\n"
     "lookup b0 { pos base A <anchor 250 600> mark @T0; } b0;\n"
     "lookup b1 { pos base B <anchor 300 700> mark @T1; } b1;\n"
     "feature mark { lookup b0; lookup b1; } mark;\n",
     ["A m1", "B m1", "A m2", "B m2"], marks=["m1", "m2"], post=two_mark_classes)

case("markshared", ["A", "B", "m1", "m2", "m3"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "markClass [m1 m2] <anchor 50 500> @T0;\nmarkClass [m1 m3] <anchor 60 -100> @T1;\n"
     "lookup b0 { pos base A <anchor 250 600> mark @T0; } b0;\n"
     "lookup b1 { pos base [A B] <anchor 300 700> mark @T1; } b1;\n"
     "feature mark { lookup b0; lookup b1; } mark;\n",
     ["A m1", "B m1", "A m2", "A m3", "B m3"], marks=["m1", "m2", "m3"], post=two_mark_classes)

case("markattach", ["f", "i", "f_i", "m1", "m2", "A"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "@TOP = [m1];\n"
     "lookup lig { lookupflag MarkAttachmentType @TOP; sub f i by f_i; } lig;\nfeature liga { lookup lig; } liga;\n"
     "lookup ml { lookupflag UseMarkFilteringSet [m2]; sub A i by f_i; } ml;\nfeature dlig { lookup ml; } dlig;\n"
     "table GDEF { GlyphClassDef [f i A], [f_i], [m1 m2], ; } GDEF;\n",
     ["f i", "f m1 i", "f m2 i", "A m1 i", "A m2 i"], marks=["m1", "m2"])

def records_out_of_order(font):
    """The context rule's lookup records swapped: the multiple substitution
    at position 1 first, then the ligature at position 0."""
    st = font["GSUB"].table.LookupList.Lookup[2].SubTable[0]
    rs = getattr(st, "ChainSubRuleSet", None) or getattr(st, "SubRuleSet", None)
    rule = (getattr(rs[0], "ChainSubRule", None) or getattr(rs[0], "SubRule"))[0] if rs else None
    recs = rule.SubstLookupRecord if rule is not None else st.SubstLookupRecord
    recs.reverse()


case("ctxorder", ["A", "B", "C", "D", "X"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup LIG { sub A C by X; } LIG;\nlookup MULT { sub B by C D; } MULT;\n"
     "lookup ctx { sub A' lookup LIG B' lookup MULT; } ctx;\nfeature ccmp { lookup ctx; } ccmp;\n",
     ["AB", "ACD", "B"], post=records_out_of_order)


def empty_attach_class(font):
    """The ligature lookup's mark attachment type becomes class 2, which
    the GDEF mark attachment classes do not hold."""
    lk = font["GSUB"].table.LookupList.Lookup[0]
    lk.LookupFlag = (lk.LookupFlag & 0x00FF) | 0x0200


case("markempty", ["f", "i", "f_i", "m1", "A"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "@TOP = [m1];\n"
     "lookup lig { lookupflag MarkAttachmentType @TOP; sub f i by f_i; } lig;\nfeature liga { lookup lig; } liga;\n"
     "table GDEF { GlyphClassDef [f i A], [f_i], [m1], ; } GDEF;\n",
     ["f i", "f m1 i", "A m1"], marks=["m1"], post=empty_attach_class)


case("ssnames", ["A", "B", "C"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature ss01 { featureNames { name \"Fancy A\"; name 1 \"Fancy A (Mac)\"; }; sub A by B; } ss01;\n"
     "feature cv01 { cvParameters { FeatUILabelNameID { name \"Variant C\"; };"
     " ParamUILabelNameID { name \"Narrow\"; }; Character 0x43; }; sub C by B; } cv01;\n",
     ["A", "C"])

case("postnames", [".null", "nonmarkingreturn", "A", "B", "nonbreakingspace"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A .null by B; sub nonmarkingreturn by nonbreakingspace; } liga;\n"
     "feature kern { pos B nonbreakingspace -40; } kern;\n",
     [".null", "A .null", "nonmarkingreturn B", "B nonbreakingspace"])


def context_formats(font):
    """The placeholder context lookups become context substitutions of
    formats 1 and 3, a chaining context substitution of format 1, and in
    GPOS a context positioning of formats 1 and 3 and a chaining one of
    format 1 (feaLib writes none of these formats)."""
    ot = otTables

    def cover(glyphs):
        c = ot.Coverage()
        c.glyphs = list(glyphs)
        return c

    def records(cls, recs):
        out = []
        for seq, li in recs:
            r = cls()
            r.SequenceIndex, r.LookupListIndex = seq, li
            out.append(r)
        return out

    def set_lookup(table, index, type_, st):
        lookup = font[table].table.LookupList.Lookup[index]
        lookup.LookupType = type_
        lookup.SubTable = [st]
        lookup.SubTableCount = 1

    def ctx1(sub, rulesets):
        """Context format 1: rulesets maps a first glyph to its rules
        (further glyphs, records), in order."""
        pre, rec = ("Sub", ot.SubstLookupRecord) if sub else ("Pos", ot.PosLookupRecord)
        st = (ot.ContextSubst if sub else ot.ContextPos)()
        st.Format = 1
        st.Coverage = cover(rulesets)
        sets = []
        for first in st.Coverage.glyphs:
            rs = getattr(ot, pre + "RuleSet")()
            rules = []
            for rest, recs in rulesets[first]:
                r = getattr(ot, pre + "Rule")()
                r.Input = list(rest)
                r.GlyphCount = len(rest) + 1
                setattr(r, "SubstLookupRecord" if sub else "PosLookupRecord", records(rec, recs))
                setattr(r, "SubstCount" if sub else "PosCount", len(recs))
                rules.append(r)
            setattr(rs, pre + "Rule", rules)
            setattr(rs, pre + "RuleCount", len(rules))
            sets.append(rs)
        setattr(st, pre + "RuleSet", sets)
        setattr(st, pre + "RuleSetCount", len(sets))
        return st

    def ctx3(sub, inputs, recs):
        st = (ot.ContextSubst if sub else ot.ContextPos)()
        st.Format = 3
        st.Coverage = [cover(g) for g in inputs]
        st.GlyphCount = len(inputs)
        if sub:
            st.SubstLookupRecord, st.SubstCount = records(ot.SubstLookupRecord, recs), len(recs)
        else:
            st.PosLookupRecord, st.PosCount = records(ot.PosLookupRecord, recs), len(recs)
        return st

    def chain1(sub, first, back, rest, ahead, recs):
        pre, rec = ("Sub", ot.SubstLookupRecord) if sub else ("Pos", ot.PosLookupRecord)
        st = (ot.ChainContextSubst if sub else ot.ChainContextPos)()
        st.Format = 1
        st.Coverage = cover([first])
        rs = getattr(ot, "Chain" + pre + "RuleSet")()
        r = getattr(ot, "Chain" + pre + "Rule")()
        r.Backtrack, r.BacktrackGlyphCount = list(back), len(back)  # nearest first
        r.Input, r.InputGlyphCount = list(rest), len(rest) + 1
        r.LookAhead, r.LookAheadGlyphCount = list(ahead), len(ahead)
        if sub:
            r.SubstLookupRecord, r.SubstCount = records(rec, recs), len(recs)
        else:
            r.PosLookupRecord, r.PosCount = records(rec, recs), len(recs)
        setattr(rs, "Chain" + pre + "Rule", [r])
        setattr(rs, "Chain" + pre + "RuleCount", 1)
        setattr(st, "Chain" + pre + "RuleSet", [rs])
        setattr(st, "Chain" + pre + "RuleSetCount", 1)
        return st

    # GSUB: s1 A->X (0), s2 B->Y (1), s3 C->Z (2); the context lookups 3 to 5.
    # Of A's rules "A B C" comes first: it changes C only; "A B" then
    # changes A where no C follows.
    set_lookup("GSUB", 3, 5, ctx1(True, {"A": [(["B", "C"], [(2, 2)]), (["B"], [(0, 0)])],
                                         "E": [(["C"], [(1, 2)])]}))
    set_lookup("GSUB", 4, 5, ctx3(True, [["D", "E"], ["A", "B"]], [(1, 1)]))
    set_lookup("GSUB", 5, 6, chain1(True, "C", ["X", "E"], [], ["D"], [(0, 2)]))
    # GPOS: m1 A -30 (0), m2 B and E +40 (1); the context lookups 2 to 4.
    set_lookup("GPOS", 2, 7, ctx1(False, {"B": [(["A"], [(1, 0)]), (["B", "A"], [(0, 1), (2, 0)])]}))
    set_lookup("GPOS", 3, 8, chain1(False, "A", ["C"], ["E"], [], [(1, 1)]))
    set_lookup("GPOS", 4, 7, ctx3(False, [["D", "E"], ["A", "B"]], [(1, 0), (1, 1)]))


case("contexts", ["A", "B", "C", "D", "E", "X", "Y", "Z"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup s1 { sub A by X; } s1;\nlookup s2 { sub B by Y; } s2;\nlookup s3 { sub C by Z; } s3;\n"
     "lookup c1 { sub A' lookup s1 B; } c1;\nlookup c3 { sub D' lookup s2 A; } c3;\n"
     "lookup ch1 { sub C' lookup s3 D; } ch1;\n"
     "feature calt { lookup c1; lookup c3; lookup ch1; } calt;\n"
     "lookup m1 { pos A -30; } m1;\nlookup m2 { pos [B E] 40; } m2;\n"
     "lookup p1 { pos B' lookup m1 A; } p1;\nlookup p2 { pos C A' lookup m1; } p2;\n"
     "lookup p3 { pos D' lookup m1 A; } p3;\n"
     "feature kern { lookup p1; lookup p2; lookup p3; } kern;\n",
     ["ABC", "AB", "ABD", "EC", "DA", "DB", "EA", "EXCD", "XCD", "CD", "BA", "BBA", "CAE", "CA", "EB", "DAB", "DAE"],
     post=context_formats)

case("devices", ["A", "V", "T", "o", "m1"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature kern {\n pos A V <0 0 -40 0 <device 11 -1, 12 -2> <device NULL> <device 11 -3> <device NULL>>;\n"
     " pos T o <0 0 -20 0 <device NULL> <device NULL> <device 12 -1> <device NULL>>;\n"
     " pos [A V] [T] <0 0 -10 0 <device NULL> <device NULL> <device 13 2> <device NULL>>;\n} kern;\n"
     "feature case { pos o <0 10 0 0 <device NULL> <device 11 1> <device NULL> <device NULL>>; } case;\n"
     "markClass [m1] <anchor 50 500 <device 11 1> <device NULL>> @TOP;\n"
     "feature mark { pos base [A T] <anchor 250 700 <device NULL> <device 12 -1>> mark @TOP; } mark;\n"
     "table GDEF { GlyphClassDef [A V T o], , [m1], ; } GDEF;\n",
     ["AV", "To", "AT", "VT", "o", "A m1", "T m1"], marks=["m1"])

case("zerorow", ["A", "B", "C", "V", "X"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature kern { pos [A C] [V] -20; pos [B] [V] 0; subtable; pos [B] [V X] -50; } kern;\n",
     ["AV", "BV", "BX", "CX"])

case("class0after", ["A", "B", "C", "V", "X", "Y"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature kern { pos B Y -30; pos [A C] [V] -20; pos [B X] [V] -50; pos [B X] [Y] -40; } kern;\n",
     ["AV", "BV", "BY", "CV", "XV", "XY", "VB"])

case("size", ["A", "B"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature size { parameters 10.0 3 80 139; sizemenuname \"Small\"; sizemenuname 1 \"Small Mac\"; } size;\n"
     "feature kern { pos A B -20; } kern;\n",
     ["AB"])

case("required", ["A", "B", "C", "D"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem latn DEU;\n"
     "feature salt { script latn; language dflt required; sub A by B; } salt;\n"
     "feature ss05 { sub C by D; script latn; language DEU required; } ss05;\n",
     ["A", "C", "AC"])


case("dfltgpos", ["A", "B", "C", "V"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { script latn; sub A B by C; } liga;\n"
     "feature kern { pos A V -40; pos C V -20; } kern;\n",
     ["ABV", "AV", "CV"])

case("dfltlang", ["A", "B", "C", "V"],
     "languagesystem DFLT dflt;\nlanguagesystem DFLT SAN;\nlanguagesystem latn dflt;\n"
     "feature locl { script DFLT; language SAN; sub A by C; } locl;\n"
     "feature kern { pos A V -40; pos C V -20; } kern;\n",
     ["AV", "CV", "BV"])

case("post3", ["A", "B", "deseret", "alt"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A deseret by alt; } liga;\n"
     "feature kern { pos deseret B -30; pos alt B -40; } kern;\n",
     ["A deseret B", "deseret B", "A B"], codes={"deseret": 0x1044F, "alt": None}, post3=True)


def salt_as_aalt(font):
    """The feature 'salt' renamed 'aalt': its lookups in the font's order."""
    for fr in font["GSUB"].table.FeatureList.FeatureRecord:
        if fr.FeatureTag == "salt":
            fr.FeatureTag = "aalt"


case("aaltorder", ["A", "B", "C", "Z"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup one { sub A by Z; } one;\nlookup alts { sub A from [B C]; } alts;\n"
     "feature salt { lookup one; lookup alts; } salt;\n",
     ["A", "AB"], post=salt_as_aalt)


def lookups_300():
    """R and A: single substitution and adjustment of s00..s29; 300
    chaining contextual lookups of each table, of 30 rules each: s<i>
    followed by t<(7 i + l) % 30> applies R or A."""
    fea = "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
    fea += "lookup R {\n" + "".join(" sub s%02d by t%02d;\n" % (i, i) for i in range(30)) + "} R;\n"
    fea += "lookup A {\n" + "".join(" pos s%02d 10;\n" % i for i in range(30)) + "} A;\n"
    for l in range(300):
        fea += "lookup C%d {\n" % l + "".join(" sub s%02d' lookup R t%02d;\n" % (i, (7 * i + l) % 30)
                                              for i in range(30)) + "} C%d;\n" % l
        fea += "lookup P%d {\n" % l + "".join(" pos s%02d' lookup A t%02d;\n" % (i, (7 * i + l) % 30)
                                              for i in range(30)) + "} P%d;\n" % l
    fea += "feature calt {\n" + "".join(" lookup C%d;\n" % l for l in range(300)) + "} calt;\n"
    fea += "feature kern {\n" + "".join(" lookup P%d;\n" % l for l in range(300)) + "} kern;\n"
    return fea


case("lookups300", ["s%02d" % i for i in range(30)] + ["t%02d" % i for i in range(30)], lookups_300(),
     ["s05 t12", "s00 t00", "s29 t29 s01 t07", "s17 t17"])


def contexts_n(count):
    """R and A: single substitution and adjustment of g000..g119; count
    chaining contextual lookups of each table, of 5 rules each: a glyph of
    one of six classes (every sixth glyph, twenty each) after one and
    before two others applies R or A; rule n takes the classes of the
    digits of n in base 6, so that the rules of a table differ and have
    six distinct coverages."""
    glyphs = ["g%03d" % i for i in range(120)]
    fea = "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
    for k in range(6):
        fea += "@c%d = [%s];\n" % (k, " ".join(glyphs[k::6]))
    fea += "lookup R { sub [%s] by x; } R;\n" % " ".join(glyphs)
    fea += "lookup A { pos [%s] 10; } A;\n" % " ".join(glyphs)
    for kind, target, tag in (("sub", "R", "C"), ("pos", "A", "P")):
        for l in range(count):
            fea += "lookup %s%d {\n" % (tag, l)
            for n in range(5 * l, 5 * l + 5):
                d = [n // 6 ** k % 6 for k in range(4)]
                fea += " %s @c%d @c%d' lookup %s @c%d @c%d;\n" % (kind, d[0], d[1], target, d[2], d[3])
            fea += "} %s%d;\n" % (tag, l)
    fea += "feature calt {\n" + "".join(" lookup C%d;\n" % l for l in range(count)) + "} calt;\n"
    fea += "feature kern {\n" + "".join(" lookup P%d;\n" % l for l in range(count)) + "} kern;\n"
    return fea


CONTEXT_STRINGS = ["g000 g006 g012 g018", "g001 g007 g000 g006", "g005 g011 g017 g023 g029",
                   "g002 g003 g004 g005 g000 g001", "g119 g118 g117 g116", "g010 g021 g032 g043 g054 g065",
                   "g004 g001 g002 g003 g005"]
case("contexts200", ["g%03d" % i for i in range(120)] + ["x"], contexts_n(200), CONTEXT_STRINGS)
case("contexts40", ["g%03d" % i for i in range(120)] + ["x"], contexts_n(40), CONTEXT_STRINGS)


case("glyphchars", ["A~x", "V^y", "C!z", "D+p*q", "E:q/r", "F-r"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature kern { pos A~x V^y -40; pos C!z D+p*q -30; pos E:q/r F-r -20; } kern;\n"
     "feature liga { sub A~x C!z by F-r; } liga;\n",
     ["A~x V^y", "C!z D+p*q", "E:q/r F-r", "A~x C!z", "V^y A~x"])


def shadowed_ligature(font):
    """The set of g18 lists its ligatures shortest first."""
    for lookup in font["GSUB"].table.LookupList.Lookup:
        for st in lookup.SubTable:
            if "g18" in st.ligatures:
                st.ligatures["g18"].sort(key=lambda l: len(l.Component))


case("shadowlig", ["g%02d" % i for i in range(18, 25)],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub g18 g19 g20 by g23; sub g18 g19 by g24; } liga;\n",
     ["g18 g19 g20", "g18 g19", "g18 g20"], post=shadowed_ligature)


def empty_lookup(font):
    """The lookup the chaining rule calls loses its subtables."""
    lookup = font["GPOS"].table.LookupList.Lookup[0]
    lookup.SubTable = []
    lookup.SubTableCount = 0


case("emptylookup", ["A", "B", "C"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup E { pos A 50; } E;\nlookup P { pos C -30; } P;\nlookup C { pos A' lookup E B; pos C' lookup P B; } C;\n"
     "feature kern { lookup C; } kern;\n",
     ["AB", "CB", "A"], post=empty_lookup)


def empty_pref(font):
    """A 'pref' feature of no lookups, registered with the others."""
    table = font["GSUB"].table
    record = otTables.FeatureRecord()
    record.FeatureTag = "pref"
    record.Feature = otTables.Feature()
    record.Feature.FeatureParams = None
    record.Feature.LookupListIndex = []
    record.Feature.LookupCount = 0
    table.FeatureList.FeatureRecord.append(record)
    table.FeatureList.FeatureCount += 1
    index = len(table.FeatureList.FeatureRecord) - 1
    for sr in table.ScriptList.ScriptRecord:
        for ls in [sr.Script.DefaultLangSys] + [r.LangSys for r in sr.Script.LangSysRecord]:
            if ls is not None:
                ls.FeatureIndex.append(index)
                ls.FeatureCount += 1


case("emptypref", ["A", "B", "C"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature liga { sub A B by C; } liga;\n",
     ["AB", "BA"], post=empty_pref)

case("nolayout", ["A", "B"], "", ["AB", "BA"])


def bad_names(font):
    """The glyphs mkx and nul get the names a 'post' may hold but no feature
    file: NULL#0, and 70 characters."""
    order = font.getGlyphOrder()
    names = ["NULL#0" if n == "nul" else "m" * 70 if n == "mkx" else n for n in order]
    for t in ("cmap", "glyf", "hmtx", "GDEF", "GPOS", "GSUB"):
        font[t]
    raw_post(font, names)


case("badnames", ["A", "nul", "acute", "mkx", "B"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "markClass [acute] <anchor 250 500> @TOP;\nmarkClass [mkx] <anchor 250 600> @TOP;\n"
     "@SET = [mkx];\n"
     "lookup mk { pos base [nul A] <anchor 250 700> mark @TOP; } mk;\n"
     "lookup onlyset { lookupflag UseMarkFilteringSet @SET; pos nul B -30; } onlyset;\n"
     "lookup attach { lookupflag MarkAttachmentType @SET; pos A B -20; } attach;\n"
     "feature mark { lookup mk; } mark;\nfeature kern { lookup onlyset; lookup attach; } kern;\n"
     "feature liga { sub nul mkx by B; } liga;\n"
     "table GDEF { GlyphClassDef [A nul B], , [acute mkx], ; } GDEF;\n",
     ["nul mkx", "A mkx", "A acute", "nul B", "nul acute B", "A mkx B", "A acute B"],
     marks=["acute", "mkx"], post=bad_names)


def aalt_chain(font):
    """The feature 'salt' renamed 'aalt': the alternates, then B -> D."""
    salt_as_aalt(font)


case("aaltchain", ["A", "B", "C", "D"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup alts { sub A from [B C]; } alts;\nlookup one { sub B by D; } one;\n"
     "feature salt { lookup alts; lookup one; } salt;\n",
     ["A", "B", "AB"], post=aalt_chain)


def overlapping_ranges(font):
    """The single substitution's coverage becomes the ranges s05-s06 at index
    0 and s06-s19 at index 2 (16 slots, slots 1 and 2 both for s06)."""
    import struct
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    order = font.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    for t in ("cmap", "glyf", "hmtx", "post", "name", "OS/2", "head", "hhea", "maxp"):
        font[t]
    raw = font["GSUB"].compile(font)
    ll = struct.unpack(">H", raw[8:10])[0]
    lo = ll + struct.unpack(">H", raw[ll + 2:ll + 4])[0]
    st = lo + struct.unpack(">H", raw[lo + 6:lo + 8])[0]
    subs = [gid["t05"], gid["t06"], gid["t06"]] + [gid["t%02d" % i] for i in range(7, 20)]
    body = struct.pack(">HHH", 2, 6 + 2 * len(subs), len(subs)) + b"".join(struct.pack(">H", x) for x in subs)
    body += struct.pack(">HH", 2, 2) + struct.pack(">HHH", gid["s05"], gid["s06"], 0)
    body += struct.pack(">HHH", gid["s06"], gid["s19"], 2)
    table = DefaultTable("GSUB")
    table.data = raw[:st] + body
    font["GSUB"] = table


case("overlap", ["s%02d" % i for i in range(5, 20)] + ["t%02d" % i for i in range(5, 20)],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature salt {\n" +
     "".join(" sub s%02d by t%02d;\n" % (i, i) for i in range(5, 20)) + "} salt;\n",
     ["s05 s06 s07", "s19", "s06"], post=overlapping_ranges)


def cmap_format12_alone(font):
    """The cmap holds one subtable, (3,10) of format 12."""
    from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
    best = dict(font["cmap"].getBestCmap())
    sub = CmapSubtable.newSubtable(12)
    sub.platformID, sub.platEncID, sub.language = 3, 10, 0
    sub.cmap = best
    font["cmap"].tables = [sub]


case("post3cmap", ["A", "B", "gravecomb", "italicA", "alt"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A gravecomb by alt; } liga;\nfeature kern { pos italicA B -30; pos A italicA -20; } kern;\n",
     ["A gravecomb", "italicA B", "A italicA"], codes={"gravecomb": 0x0300, "italicA": 0x10300, "alt": None},
     post=cmap_format12_alone, post3=True)


def remove_language(table, script, language):
    """The language system of a script leaves one table's script list."""
    def drop(font):
        for sr in font[table].table.ScriptList.ScriptRecord:
            if sr.ScriptTag == script:
                sr.Script.LangSysRecord = [r for r in sr.Script.LangSysRecord if r.LangSysTag != language]
                sr.Script.LangSysCount = len(sr.Script.LangSysRecord)
    return drop


case("langgsub", ["A", "V", "f", "i", "fi", "idot"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem latn TRK;\n"
     "feature liga { sub f i by fi; } liga;\n"
     "feature locl { script latn; language TRK exclude_dflt; sub i by idot; } locl;\n"
     "feature kern { pos A V -80; } kern;\n"
     "feature size { parameters 100 0; } size;\n",
     ["AV", "fi", "i", "VA"], post=remove_language("GPOS", "latn", "TRK "))

case("langgpos", ["A", "V", "f", "i", "fi", "A.alt"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nlanguagesystem latn TRK;\n"
     "feature aalt { feature salt; } aalt;\n"
     "feature salt { sub A from [A.alt]; } salt;\n"
     "feature liga { sub f i by fi; } liga;\n"
     "feature kern { pos A V -80; script latn; language TRK exclude_dflt; pos A V -20; } kern;\n",
     ["AV", "fi", "A", "VA"], post=remove_language("GSUB", "latn", "TRK "))


def point_records(calls):
    """The lookup records of each chaining lookup named in calls (lookup
    index -> lookup index) point at the other lookup."""
    def records(st):
        if st.Format == 3:
            return list(st.SubstLookupRecord)
        sets = st.ChainSubRuleSet if st.Format == 1 else st.ChainSubClassSet
        rules = [r for rs in sets or [] if rs for r in (rs.ChainSubRule if st.Format == 1 else rs.ChainSubClassRule)]
        return [rec for r in rules for rec in r.SubstLookupRecord]

    def patch(font):
        lookups = font["GSUB"].table.LookupList.Lookup
        for source, target in calls.items():
            for st in lookups[source].SubTable:
                for r in records(st):
                    r.LookupListIndex = target
    return patch


case("selfcall", ["A", "B", "C"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup S { sub A by C; } S;\nlookup X { sub A' lookup S B; sub B' lookup S C; } X;\n"
     "feature calt { lookup X; } calt;\n",
     ["AB", "BC", "A"], post=point_records({1: 1}))

case("cycle", ["A", "B", "C", "D"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "lookup S { sub A by D; sub B by D; } S;\nlookup X { sub A' lookup S B; } X;\nlookup Y { sub B' lookup S C; } Y;\n"
     "feature calt { lookup X; lookup Y; } calt;\n",
     ["AB", "BC", "ABC"], post=point_records({1: 2, 2: 1}))


def mac_records_1033(font):
    """Macintosh records of language 1033 beside the Windows ones."""
    from fontTools.ttLib.tables._n_a_m_e import NameRecord
    name = font["name"]
    for n in list(name.names):
        if n.platformID == 3 and n.nameID in (1, 2):
            r = NameRecord()
            r.nameID, r.platformID, r.platEncID, r.langID = n.nameID, 1, 0, 1033
            r.string = n.toUnicode().encode("mac_roman")
            name.names.append(r)


case("macnames", ["A", "V"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature kern { pos A V -80; } kern;\n",
     ["AV"], post=mac_records_1033)


def empty_names(font):
    """The glyphs B, C and D named by empty strings in the 'post'."""
    order = font.getGlyphOrder()
    for t in ("cmap", "glyf", "hmtx", "GDEF", "GPOS", "GSUB"):
        if t in font:
            font[t]
    raw_post(font, ["" if n in ("B", "C", "D") else n for n in order])


case("emptynames", ["A", "B", "C", "D", "V"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A B by C; } liga;\nfeature kern { pos A V -80; pos D V -40; } kern;\n",
     ["AB", "AV", "DV"], post=empty_names)


def scripts_only(font):
    """A GSUB of four scripts, each with an empty default language system,
    and no feature or lookup."""
    ot = otTables
    gsub = ot.GSUB()
    gsub.Version = 0x00010000
    gsub.ScriptList = ot.ScriptList()
    gsub.ScriptList.ScriptRecord = []
    for tag in ("DFLT", "cyrl", "grek", "latn"):
        sr = ot.ScriptRecord()
        sr.ScriptTag = tag
        sr.Script = ot.Script()
        sr.Script.DefaultLangSys = ot.LangSys()
        sr.Script.DefaultLangSys.LookupOrder = None
        sr.Script.DefaultLangSys.ReqFeatureIndex = 0xFFFF
        sr.Script.DefaultLangSys.FeatureIndex = []
        sr.Script.LangSysRecord = []
        gsub.ScriptList.ScriptRecord.append(sr)
    gsub.FeatureList = ot.FeatureList()
    gsub.FeatureList.FeatureRecord = []
    gsub.LookupList = ot.LookupList()
    gsub.LookupList.Lookup = []
    from fontTools.ttLib import newTable
    font["GSUB"] = newTable("GSUB")
    font["GSUB"].table = gsub


case("scriptsonly", ["A", "V"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\nfeature kern { pos A V -80; } kern;\n",
     ["AV", "VA"], post=scripts_only)

case("glyphclasses", ["A", "B", "C", "acute", "grave", "dot"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "markClass [acute] <anchor 250 500> @TOP;\n"
     "feature mark { pos base [A B] <anchor 250 700> mark @TOP; } mark;\n"
     "feature mkmk { pos mark [acute] <anchor 250 800> mark @TOP; } mkmk;\n"
     "feature liga { lookupflag IgnoreMarks; sub A B by C; } liga;\n"
     "table GDEF { GlyphClassDef [A B], [C], [acute grave dot], ; } GDEF;\n",
     ["A B", "A grave B", "A acute", "A acute acute", "A dot B", "C"], marks=["acute", "grave", "dot"])


def raw_gsub(font, change):
    """The GSUB as bytes changed by change(bytes, glyph ids by name)."""
    from fontTools.ttLib.tables.DefaultTable import DefaultTable
    order = font.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    for t in ("cmap", "glyf", "hmtx", "post", "name", "OS/2", "head", "hhea", "maxp", "GPOS", "GDEF"):
        if t in font:
            font[t]
    raw = bytearray(font["GSUB"].compile(font))
    change(raw, gid)
    table = DefaultTable("GSUB")
    table.data = bytes(raw)
    font["GSUB"] = table


def header_script_list(font):
    """The ScriptList offset 2: inside the header."""
    def change(raw, gid):
        raw[4:6] = (2).to_bytes(2, "big")
    raw_gsub(font, change)


def no_components(font):
    """The ligature A V -> B gets the component count 0."""
    import struct

    def change(raw, gid):
        at = bytes(raw).find(struct.pack(">HHH", gid["B"], 2, gid["V"]))
        assert at > 0
        raw[at + 2:at + 4] = (0).to_bytes(2, "big")
    raw_gsub(font, change)


case("headerlist", ["A", "V", "f", "i", "fi"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub f i by fi; } liga;\nfeature kern { pos A V -80; } kern;\n",
     ["fi", "AV"], post=header_script_list)

case("nocomponents", ["A", "V", "B", "f", "i", "fi"],
     "languagesystem DFLT dflt;\nlanguagesystem latn dflt;\n"
     "feature liga { sub A V by B; sub f i by fi; } liga;\n",
     ["AV", "fi", "A"], post=no_components)


def codes(glyphs):
    out, pua = {}, 0xE000
    for g in glyphs:
        if len(g) == 1 and g.isalpha():
            out[ord(g)] = g
        else:
            out[pua] = g
            pua += 1
    return out


def build(name, outdir):
    c = CASES[name]
    order = [".notdef"] + c["glyphs"]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    cmap = {u: g for u, g in codes(c["glyphs"]).items() if g not in c["codes"]}
    cmap.update({u: g for g, u in c["codes"].items() if u is not None})
    fb.setupCharacterMap(cmap)
    pen = TTGlyphPen(None)
    pen.moveTo((0, 0))
    pen.lineTo((100, 0))
    pen.lineTo((100, 100))
    pen.closePath()
    box = pen.glyph()
    fb.setupGlyf({n: box for n in order})
    fb.setupHorizontalMetrics({n: (0 if n in c["marks"] else 500, 0) for n in order})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Fea Case " + name, "styleName": "Regular"})
    fb.setupOS2()
    fb.setupPost(keepGlyphNames=True)
    addOpenTypeFeaturesFromString(fb.font, c["fea"])
    if c["post"]:
        c["post"](fb.font)
    if c["post3"]:
        fb.font["post"].formatType = 3.0
    fb.save(os.path.join(outdir, "fea-case-%s.ttf" % name))
    by_glyph = {g: chr(u) for u, g in cmap.items()}
    with open(os.path.join(outdir, "fea-case-%s.txt" % name), "w", encoding="utf-8") as f:
        for s in c["strings"]:
            # A string of glyph names separated by blanks (or one starting
            # with a period), or of letters.
            f.write("".join(by_glyph[g] for g in s.split()) if " " in s or s.startswith(".") else s)
            f.write("\n")


def main():
    outdir = sys.argv[1]
    for name in sys.argv[2:] or sorted(CASES):
        build(name, outdir)


if __name__ == "__main__":
    main()
