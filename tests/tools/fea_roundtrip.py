#!/usr/bin/python3
"""Compile a feature file written for a font with fontTools feaLib and
compare the compiled layout with the font's own (the oracle of the feature
file writers and importers).

usage: fea_roundtrip.py names FONT NUMBER OUT
         writes fontTools' glyph order of the font, one name a line (OUT "-":
         standard output)
       fea_roundtrip.py compare FONT NUMBER FEA TABLES
         TABLES: comma-separated subset of GSUB,GPOS,GDEF,BASE,name
       fea_roundtrip.py fonts FONT NUMBER COMPILED NUMBER TABLES
         compares the tables of COMPILED, which another compiler made from
         the written file, with FONT's; its lookups are named by their
         content (see matched_names)

The feature file is compiled onto a copy of the font without GSUB, GPOS,
GDEF and BASE (same glyph order). Compiled lookups are mapped to the
original ones by their block names "GSUB_LOOKUP_%05d" / "GPOS_LOOKUP_%05d"
(the number is the original lookup index). Compared per lookup: type,
flag, and the rules flattened (extensions unwrapped; single, multiple,
alternate and ligature substitutions as glyph maps where the first subtable
wins (a compiled lookup with its follow-up lookups "..._LOOKUP_%05d_%d",
which the writer makes of what one block cannot hold, as one); context rules as sequences of glyph sets with the lookups they apply,
named; pairs as the first value applying to each glyph pair; mark, ligature
and cursive anchors per glyph, value records and anchors with their device
tables but in the "fonts" comparison); subtable splits and coverage order
do not count. Features as (script, language, tag) -> lookup names; 'aalt' as glyph
-> alternates. GDEF: glyph classes, attachment points and ligature carets
per glyph (caret positions as a set). BASE: the lines of base_dump.py. name:
the records of platforms 1 and 3 as dump_names.py lists them (the copy's
name table is emptied before compiling).

Output: one line per difference, "KIND: detail", where KIND is one of the
named kinds
  left-out     a subtable the writer leaves out (none of the formats a
               feature file holds); "left-out TABLE L S"
  blank-tag    a tag holding blanks (the compiler reads the tag without them)
  empty-lookup a lookup without subtables (the compiler drops it)
  mark-filtering-set  a lookup whose mark filtering set GDEF does not
               give (the writer leaves the flag part out)
  mark-attachment-type  a lookup flag whose mark attachment class GDEF
               does not give (likewise); flags are compared by what they
               do: the low flags and the glyphs of the class and the set
  size         a 'size' feature without parameters (not written)
  mark-two-classes  a mark and ligature that two subtables of one lookup
               attach, the later in a group of subtables the writer wrote
               as a follow-up lookup "..._LOOKUP_%05d_%d" (a compiler takes
               one class per mark in a lookup): the lookup took the first
               subtable's anchors, the follow-up moves the mark again (of
               bases and marks the follow-up leaves such pairs out)
  multiple-one a multiple substitution by one glyph (fonts: taken out of
               the text, as makeotf reads "sub a by b;" as a single
               substitution and refuses it in a multiple substitution lookup)
  unwritable-name  a glyph whose name a feature file cannot hold (left out)
  gdef-mark-attach  GDEF mark attachment classes that no lookup flag names
               (a feature file holds only those)
  gdef-mark-sets    GDEF mark glyph sets likewise
  gdef-caret-device a ligature caret of format 3 (written by its coordinate)
  base-coord-format a BASE coordinate of format 2 or 3 (written by its value)
  base-minmax  BASE min/max extents (not written)
  name-platform  a name record of a platform other than 1 and 3 (not written)
or "unnamed" for anything else; then "compiled" or "compile-error: ...".
Exit status 0 when the file compiled, 2 when it did not.
"""
import os
import re
import sys

from fontTools.ttLib import TTFont

MAX_RULE_GLYPHS = 2000000

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import base_dump  # noqa: E402
import dump_names  # noqa: E402


def glyph_sets(font):
    return font.getGlyphOrder()


def cov_glyphs(cov):
    return list(cov.glyphs) if cov is not None else []


def class_sets(classdef, order, coverage=None):
    """class -> frozenset of glyph names (class 0: every glyph not listed)."""
    m = classdef.classDefs if classdef is not None else {}
    out = {}
    for g, c in m.items():
        out.setdefault(c, set()).add(g)
    listed = set(m)
    out[0] = set(g for g in order if g not in listed) | out.get(0, set())
    return {k: frozenset(v) for k, v in out.items()}


def unwrap(lookup, ext_type):
    if lookup.LookupType == ext_type:
        subs = [st.ExtSubTable for st in lookup.SubTable]
        t = subs[0].LookupType if subs else ext_type
        for st in lookup.SubTable:
            t = st.ExtensionLookupType
        return t, subs
    return lookup.LookupType, list(lookup.SubTable)


# (id of a lookup, index given) -> what Flat.lookup keeps of it; the fonts
# live as long as the program.
_FLAT = {}


class Flat:
    def __init__(self, font, tag, name_of):
        self.font = font
        self.order = font.getGlyphOrder()
        self.tag = tag
        self.name_of = name_of  # lookup index -> block name
        self.left_out = []
        self.two_class = []  # (lookup, mark) in the mark classes of two subtables
        # Lookups without subtables: a record of one does nothing (a feature
        # file holds no such lookup, and a rule is written without it).
        table = font[tag].table if tag in font else None
        lookups = table.LookupList.Lookup if table is not None and table.LookupList else []
        self.empty = {i for i, lk in enumerate(lookups) if not lk.SubTable}

    def records(self, recs):
        """(sequence index, lookup index) pairs with the lookups named (a
        follow-up lookup, referenced right after its lookup, as that one)."""
        return tuple(sorted(set((seq, follow_up(self.name_of(li))[0]) for seq, li in recs)))

    def ctx_rules(self, st, type_, chain, li, si):
        """Rules as (back sets reading order, input sets, ahead sets, records)."""
        fmt = st.Format
        rules = []
        lk = "Subst" if self.tag == "GSUB" else "Pos"  # lookup records
        cs = "Sub" if self.tag == "GSUB" else "Pos"  # class sets and rules
        if fmt == 1:
            for first, rs in zip(cov_glyphs(st.Coverage), getattr(st, ("Chain%sRuleSet" if chain else "%sRuleSet") % cs)):
                for r in getattr(rs, ("Chain%sRule" if chain else "%sRule") % cs) if rs else []:
                    single = lambda gl: [frozenset([g]) for g in gl]  # noqa: E731
                    back = single(reversed(r.Backtrack)) if chain else []
                    ahead = single(r.LookAhead) if chain else []
                    rules.append((back, [frozenset([first])] + single(r.Input), ahead,
                                  getattr(r, "%sLookupRecord" % lk)))
        if fmt == 3 and not chain:
            rules.append(([], [frozenset(cov_glyphs(c)) for c in st.Coverage], [], getattr(st, "%sLookupRecord" % lk)))
        if fmt == 2:
            if chain:
                cds = [st.BacktrackClassDef, st.InputClassDef, st.LookAheadClassDef]
                sets = getattr(st, "Chain%sClassSet" % cs)
            else:
                cds = [None, st.ClassDef, None]
                sets = getattr(st, "%sClassSet" % cs)
            cls = [class_sets(cd, self.order) for cd in cds]
            cov = set(cov_glyphs(st.Coverage))
            for c, s in enumerate(sets or []):
                if s is None:
                    continue
                rl = getattr(s, "Chain%sClassRule" % cs) if chain else getattr(s, "%sClassRule" % cs)
                for r in rl or []:
                    first = frozenset(g for g in cls[1].get(c, frozenset()) if g in cov)
                    if chain:
                        back = [cls[0].get(k, frozenset()) for k in reversed(r.Backtrack)]
                        inp = [first] + [cls[1].get(k, frozenset()) for k in r.Input]
                        ahead = [cls[2].get(k, frozenset()) for k in r.LookAhead]
                    else:
                        back, ahead = [], []
                        inp = [first] + [cls[1].get(k, frozenset()) for k in r.Class]
                    recs = getattr(r, "%sLookupRecord" % lk)
                    rules.append((back, inp, ahead, recs))
        elif fmt == 3 and chain:
            back = [frozenset(cov_glyphs(c)) for c in reversed(st.BacktrackCoverage)]
            inp = [frozenset(cov_glyphs(c)) for c in st.InputCoverage]
            ahead = [frozenset(cov_glyphs(c)) for c in st.LookAheadCoverage]
            rules.append((back, inp, ahead, getattr(st, "%sLookupRecord" % lk)))
        out = []
        for back, inp, ahead, recs in rules:
            if any(len(x) == 0 for x in back + inp + ahead):
                continue  # matches nothing
            out.append((tuple(tuple(sorted(x)) for x in back), tuple(tuple(sorted(x)) for x in inp),
                        tuple(tuple(sorted(x)) for x in ahead),
                        tuple((r.SequenceIndex, r.LookupListIndex) for r in recs or []
                              if r.SequenceIndex < len(inp) and r.LookupListIndex not in self.empty)))
        return out

    def lookup(self, li, lookup):
        """(type, rules as a map, context rules sorted, their lookup records
        named by name_of). A lookup is flattened once (the fonts comparison
        names lookups in rounds, each asking for every lookup again): what
        does not depend on the names is kept with the subtables it left out
        and the marks it found in two classes, and the names are put in on
        each call."""
        key = (id(lookup), li)
        got = _FLAT.get(key)
        if got is None:
            n_left, n_two = len(self.left_out), len(self.two_class)
            type_, data, rules = self.flatten(li, lookup)
            got = _FLAT[key] = (type_, data, rules, self.left_out[n_left:], self.two_class[n_two:])
        else:
            self.left_out += got[3]
            self.two_class += got[4]
        type_, data, rules = got[:3]
        return type_, data, sorted((b, i, a, self.records(r)) for b, i, a, r in rules)

    def flatten(self, li, lookup):
        ext = 7 if self.tag == "GSUB" else 9
        type_, subs = unwrap(lookup, ext)
        data = {}
        rules = []
        for si, st in enumerate(subs):
            if self.tag == "GSUB":
                if type_ == 1:
                    for g, s in st.mapping.items():
                        data.setdefault(g, s)
                elif type_ == 2:
                    for g, s in st.mapping.items():
                        data.setdefault(g, tuple(s))
                elif type_ == 3:
                    for g, s in st.alternates.items():
                        data.setdefault(g, tuple(s))
                elif type_ == 4:
                    for first, ligs in st.ligatures.items():
                        for l in ligs:
                            key = (first,) + tuple(l.Component)
                            # A ligature whose first glyphs an earlier one
                            # (of its set or of an earlier subtable) takes as
                            # a whole never applies.
                            if any(key[:k] in data for k in range(1, len(key))):
                                continue
                            data.setdefault(key, l.LigGlyph)
                elif type_ in (5, 6):
                    rules += self.ctx_rules(st, type_, type_ == 6, li, si)
            else:
                if type_ == 1:
                    glyphs = cov_glyphs(st.Coverage)
                    for i, g in enumerate(glyphs):
                        v = st.Value if st.Format == 1 else st.Value[i]
                        data.setdefault(g, vr(v))
                elif type_ == 2:
                    self.pairs(st, data)
                elif type_ == 3:
                    for g, rec in zip(cov_glyphs(st.Coverage), st.EntryExitRecord):
                        data.setdefault(g, (anchor(rec.EntryAnchor), anchor(rec.ExitAnchor)))
                elif type_ in (4, 6):
                    marks = cov_glyphs(st.Mark1Coverage if type_ == 6 else st.MarkCoverage)
                    bases = cov_glyphs(st.Mark2Coverage if type_ == 6 else st.BaseCoverage)
                    marr = st.Mark1Array if type_ == 6 else st.MarkArray
                    barr = st.Mark2Array if type_ == 6 else st.BaseArray
                    brecs = barr.Mark2Record if type_ == 6 else barr.BaseRecord
                    for b, rec in zip(bases, brecs):
                        anchors = rec.Mark2Anchor if type_ == 6 else rec.BaseAnchor
                        for m, mrec in zip(marks, marr.MarkRecord):
                            a = anchors[mrec.Class] if mrec.Class < len(anchors) else None
                            if a is None:
                                continue
                            self.mark_key(li, data, (b, m), (anchor(a), anchor(mrec.MarkAnchor)))
                elif type_ == 5:
                    marks = cov_glyphs(st.MarkCoverage)
                    ligs = cov_glyphs(st.LigatureCoverage)
                    for lg, att in zip(ligs, st.LigatureArray.LigatureAttach):
                        for ci, comp in enumerate(att.ComponentRecord):
                            for m, mrec in zip(marks, st.MarkArray.MarkRecord):
                                a = comp.LigatureAnchor[mrec.Class] if mrec.Class < len(comp.LigatureAnchor) else None
                                if a is None:
                                    continue
                                self.mark_key(li, data, (lg, ci, m), (anchor(a), anchor(mrec.MarkAnchor)))
                elif type_ in (7, 8):
                    rules += self.ctx_rules(st, type_, type_ == 8, li, si)
        return type_, data, rules

    def mark_key(self, li, data, key, value):
        """The first subtable's anchors for a mark on a base; a key that a
        later subtable attaches again is noted (the writer's follow-up
        lookups move the mark again)."""
        if key in data:
            if li >= 0:
                self.two_class.append((li, key))
            return
        data[key] = value

    def pairs(self, st, data):
        if st.Format == 1:
            for g1, ps in zip(cov_glyphs(st.Coverage), st.PairSet):
                for p in ps.PairValueRecord:
                    data.setdefault((g1, p.SecondGlyph), (vr(p.Value1), vr(getattr(p, "Value2", None))))
            return
        c1 = class_sets(st.ClassDef1, self.order)
        c2 = class_sets(st.ClassDef2, self.order)
        cov = cov_glyphs(st.Coverage)
        cls1 = st.ClassDef1.classDefs if st.ClassDef1 else {}
        for g1 in cov:
            row = st.Class1Record[cls1.get(g1, 0)]
            for k2, rec in enumerate(row.Class2Record):
                v = (vr(rec.Value1), vr(getattr(rec, "Value2", None)))
                if v == (vr(None), vr(None)):
                    continue
                for g2 in c2.get(k2, ()):
                    data.setdefault((g1, g2), v)


# Whether value records and anchors are compared with their device tables
# (not in the "fonts" comparison: the import's compiler takes none, and the
# import says so).
DEVICES = [True]


def device(d):
    """A device table as its nonzero deltas by size (a variation index as
    itself)."""
    if d is None:
        return ()
    if d.DeltaFormat not in (1, 2, 3):
        return ("variation", d.StartSize, d.EndSize)
    return tuple((d.StartSize + k, v) for k, v in enumerate(d.DeltaValue) if v)


def vr(v):
    if v is None:
        return (0, 0, 0, 0)
    out = tuple(getattr(v, a, 0) or 0 for a in ("XPlacement", "YPlacement", "XAdvance", "YAdvance"))
    if DEVICES[0]:
        devs = tuple(device(getattr(v, a, None)) for a in ("XPlaDevice", "YPlaDevice", "XAdvDevice", "YAdvDevice"))
        if any(devs):
            out += devs
    return out


def anchor(a):
    if a is None:
        return None
    if DEVICES[0] and a.Format == 3:
        devs = (device(a.XDeviceTable), device(a.YDeviceTable))
        if any(devs):
            return (a.XCoordinate, a.YCoordinate) + devs
    return (a.XCoordinate, a.YCoordinate)


def features(table, name_of):
    out = {}
    if table.ScriptList is None:
        return out
    fl = table.FeatureList.FeatureRecord
    for sr in table.ScriptList.ScriptRecord:
        systems = []
        if sr.Script.DefaultLangSys is not None:
            systems.append(("dflt", sr.Script.DefaultLangSys))
        for lr in sr.Script.LangSysRecord:
            systems.append((lr.LangSysTag, lr.LangSys))
        for lang, ls in systems:
            idx = list(ls.FeatureIndex)
            if ls.ReqFeatureIndex != 0xFFFF:
                idx.append(ls.ReqFeatureIndex)
            for fi in idx:
                fr = fl[fi]
                key = (sr.ScriptTag, lang, fr.FeatureTag)
                out.setdefault(key, set()).update(name_of(i) for i in fr.Feature.LookupListIndex)
    return out


def aalt_map(table):
    out = {}
    if table.FeatureList is None:
        return out
    ll = table.LookupList.Lookup
    for fr in table.FeatureList.FeatureRecord:
        if fr.FeatureTag != "aalt":
            continue
        for i in fr.Feature.LookupListIndex:
            t, subs = unwrap(ll[i], 7)
            for st in subs:
                if t == 1:
                    for g, s in st.mapping.items():
                        out.setdefault(g, set()).add(s)
                elif t == 3:
                    for g, s in st.alternates.items():
                        out.setdefault(g, set()).update(s)
    return out


def size_params(table):
    """The parameters of the first 'size' feature record that has them:
    design size, subfamily, range (decipoints) and whether it names its
    subfamily; None without."""
    if table is None or table.FeatureList is None:
        return None
    for fr in table.FeatureList.FeatureRecord:
        p = fr.Feature.FeatureParams if fr.FeatureTag == "size" else None
        if p is not None:
            return (round(p.DesignSize * 10), p.SubfamilyID, round(p.RangeStart * 10), round(p.RangeEnd * 10),
                    bool(p.SubfamilyNameID))
    return None


def norm_tag(t):
    return t.strip().ljust(4)


def compare(font_path, number, fea, tables):
    orig = TTFont(font_path, fontNumber=number, lazy=False)
    font = TTFont(font_path, fontNumber=number, lazy=False)
    for t in ("GSUB", "GPOS", "GDEF", "BASE"):
        if t in font:
            del font[t]
    if "name" in tables and "name" in font:
        font["name"].names = []
    # Imported here: "names" compiles nothing (feaLib takes most of a
    # reading's start).
    from fontTools.feaLib.builder import Builder
    import fealib_once  # noqa: F401 - each contextual candidate compiled once
    b = Builder(font, fea)
    try:
        b.build(tables=set(tables))
    except Exception as e:  # noqa: BLE001 - every compiler failure is reported
        print("compile-error: %s" % str(e).replace("\n", " "))
        return 2
    names = {}
    for tag in ("GSUB", "GPOS"):
        names[tag] = {}
        if tag in b.lookup_locations:
            for k, info in b.lookup_locations[tag].items():
                names[tag][int(k)] = info.name
    compare_layout(orig, font, names, tables)
    return 0


def flag_key(font, lookup):
    """A lookup's flag as what it does: the low flags, the glyphs of its
    mark attachment class and of its mark filtering set (a compiler numbers
    the classes and sets itself)."""
    flag = lookup.LookupFlag
    gdef = font["GDEF"].table if "GDEF" in font else None
    attach = sets = None
    if flag & 0xFF00:
        cd = gdef.MarkAttachClassDef.classDefs if gdef is not None and gdef.MarkAttachClassDef else {}
        attach = frozenset(g for g, k in cd.items() if k == flag >> 8)
    if flag & 0x10:
        ms = getattr(gdef, "MarkGlyphSetsDef", None) if gdef is not None else None
        k = getattr(lookup, "MarkFilteringSet", None)
        sets = frozenset(ms.Coverage[k].glyphs) if ms is not None and k is not None and k < len(ms.Coverage) else frozenset()
    low = flag & 0x0F
    # A class or set without glyphs skips every mark, as IgnoreMarks does.
    if attach is not None and not attach:
        low, attach = low | 8, None
    if sets is not None and not sets:
        low, sets = low | 8, None
    return (low, attach, sets)


FOLLOW = re.compile(r"^((?:GSUB|GPOS)_LOOKUP_\d{5})_(\d+)$")


def follow_up(name):
    """(the lookup's name, k) of a follow-up lookup "..._LOOKUP_%05d_%d",
    (name, 0) of any other."""
    m = FOLLOW.match(name)
    return (m.group(1), int(m.group(2))) if m else (name, 0)


def merged(tag, t, d, r, follows):
    """A compiled lookup's flattened rules with those of its follow-ups, in
    order: one-glyph rules of a multiple or ligature lookup (compiled as
    single substitutions) where the lookup has none, the marks of later
    subtable groups as they move the mark again (a later lookup applies on
    top of an earlier one)."""
    if not follows:
        return t, d, r
    d, r = dict(d), list(r)
    for t2, d2, r2 in follows:
        if tag == "GSUB" and t2 == 1 and t in (2, 4):
            for g, v in d2.items():
                d.setdefault((g,) if t == 4 else g, v if t == 4 else (v,))
        elif tag == "GPOS" and t2 == t and t in (4, 5, 6):
            d.update(d2)
        else:
            for k, v in d2.items():
                d.setdefault(k, v)
        r += r2
    return t, d, sorted(r)


def compare_layout(orig, font, lookup_names, tables, orig_names=None, one_glyph_multiples=False):
    """Prints the differences of the compiled font's tables from the
    original's and "compiled"; lookup_names: tag -> compiled lookup index ->
    block name; orig_names the same for the original's lookups (by default
    the writer's block names)."""
    diffs = []
    for tag in tables:
        if tag not in orig:
            continue
        if tag in ("GDEF", "BASE", "name"):
            diffs += OTHER[tag](orig, font)
            continue
        ot = orig[tag].table
        ct = font[tag].table if tag in font else None
        names = lookup_names.get(tag, {})
        prefix = tag + "_LOOKUP_%05d"
        onames = (orig_names or {}).get(tag, {})
        orig_name = lambda i: onames.get(i, prefix % i)  # noqa: E731
        comp_name = lambda i: names.get(i) or ("compiled-%d" % i)  # noqa: E731
        fo = Flat(orig, tag, orig_name)
        fc = Flat(font, tag, comp_name)
        comp_lookups, follows = {}, {}
        if ct is not None and ct.LookupList is not None:
            for i, lk in enumerate(ct.LookupList.Lookup):
                base, k = follow_up(comp_name(i))
                if k:
                    follows.setdefault(base, []).append((k, lk))
                else:
                    comp_lookups[base] = lk
        aalt_lookups, other_lookups = set(), set()
        if tag == "GSUB" and ot.FeatureList is not None:
            for fr in ot.FeatureList.FeatureRecord:
                if fr.FeatureTag == "aalt":
                    aalt_lookups.update(fr.Feature.LookupListIndex)
                else:
                    other_lookups.update(fr.Feature.LookupListIndex)
        ll = ot.LookupList.Lookup if ot.LookupList else []
        for i, lk in enumerate(ll):
            name = orig_name(i)
            c = comp_lookups.get(name)
            if i in aalt_lookups and i not in other_lookups:
                continue  # compared as the 'aalt' alternates below
            if lk.SubTableCount == 0:
                if c is not None and c.SubTableCount != 0:
                    diffs.append("unnamed: %s empty but compiled with subtables" % name)
                else:
                    diffs.append("empty-lookup: %s" % name)
                continue
            ot_, od, orules = fo.lookup(i, lk)
            if c is None:
                if i in aalt_lookups:
                    continue
                if not od and not orules:
                    continue  # every subtable left out
                diffs.append("unnamed: %s missing" % name)
                continue
            ct_, cd, crules = fc.lookup(-1, c)
            ct_, cd, crules = merged(tag, ct_, cd, crules,
                                     [fc.lookup(-1, lk2) for _, lk2 in sorted(follows.get(name, []), key=lambda x: x[0])])
            # A ligature of one glyph, and a multiple substitution by one,
            # compile as a single substitution, a chaining rule without
            # context as a context rule.
            if ot_ == 4 and ct_ == 1 and all(len(k) == 1 for k in od):
                od = {k[0]: v for k, v in od.items()}
                ct_ = 4
            if ot_ == 2 and ct_ == 1 and all(len(v) == 1 for v in od.values()):
                od = {k: v[0] for k, v in od.items()}
                ct_ = 2
            if {ot_, ct_} in ({5, 6}, {7, 8}):
                ct_ = ot_
            if ot_ != ct_:
                diffs.append("unnamed: %s type %d compiled %d" % (name, ot_, ct_))
            of_, cf_ = flag_key(orig, lk), flag_key(font, c)
            if of_[1] is not None and cf_[1] is None:
                diffs.append("mark-attachment-type: %s" % name)
                of_ = (of_[0], None, of_[2])
            if of_[2] is not None and cf_[2] is None:
                diffs.append("mark-filtering-set: %s" % name)
                of_ = (of_[0], of_[1], None)
            if of_ != cf_:
                diffs.append("unnamed: %s flag %d compiled %d" % (name, lk.LookupFlag, c.LookupFlag))
            if ot_ == 2 and one_glyph_multiples:
                # a multiple substitution by one glyph, taken out of the text
                gone = [k for k in od if k not in cd and len(od[k]) == 1]
                if gone:
                    diffs.append("multiple-one: %s %s" % (name, gone[:3]))
                    od = {k: v for k, v in od.items() if k not in gone}
            if od != cd:
                missing = [k for k in od if k not in cd]
                extra = [k for k in cd if k not in od]
                changed = [k for k in od if k in cd and od[k] != cd[k]]
                twice = {key for li2, key in fo.two_class if li2 == i}
                if not missing and not extra and all(k in twice for k in changed):
                    diffs.append("mark-two-classes: %s %d pairs %s" % (name, len(changed), changed[:3]))
                else:
                    diffs.append("unnamed: %s rules differ: %d missing %s, %d extra %s, %d changed %s" % (
                        name, len(missing), missing[:3], len(extra), extra[:3], len(changed),
                        [(k, od[k], cd[k]) for k in changed[:3]]))
            if orules != crules:
                diffs.append("unnamed: %s context rules differ (%d against %d)" % (name, len(orules), len(crules)))
        for li, si in fo.left_out:
            diffs.append("left-out: %s %d %d" % (tag, li, si))
        of = features(ot, orig_name)
        cf = features(ct, lambda i: follow_up(comp_name(i))[0]) if ct is not None else {}
        onorm = {}
        for (s, l, f), v in of.items():
            if f == "aalt":
                continue
            if f == "size":
                continue  # compared by its parameters below
            key = (norm_tag(s), norm_tag(l), norm_tag(f))
            if key != (s, l, f):
                diffs.append("blank-tag: %s/%s/%s" % (s, l, f))
            # lookups the writer could not give a block (all subtables left out)
            onorm.setdefault(key, set()).update(x for x in v if x in comp_lookups or True)
        cnorm = {k: v for k, v in cf.items() if k[2] != "aalt"}
        for key in sorted(set(onorm) | set(cnorm)):
            o = {x for x in onorm.get(key, set()) if x in comp_lookups}
            c = cnorm.get(key, set())
            if o != c:
                diffs.append("unnamed: feature %s/%s/%s lookups %s compiled %s" % (key + (sorted(o), sorted(c))))
        op, cp = size_params(ot), size_params(ct)
        if "name" not in tables and op is not None and cp is not None:
            op, cp = op[:4], cp[:4]  # the compiler makes no names without the name table
        if op is not None and op != cp:
            diffs.append("unnamed: size parameters %s compiled %s" % (op, cp))
        elif ot.FeatureList is not None and any(fr.FeatureTag == "size" for fr in ot.FeatureList.FeatureRecord) \
                and op is None:
            diffs.append("size: the 'size' feature without parameters")
        if tag == "GSUB":
            oa = aalt_map(ot)
            ca = aalt_map(ct) if ct is not None else {}
            if oa != ca:
                d = [g for g in set(oa) | set(ca) if oa.get(g) != ca.get(g)]
                diffs.append("unnamed: aalt differs for %d glyphs %s" % (len(d), sorted(d)[:5]))
    for d in diffs:
        print(d)
    print("compiled")


def matched_names(orig, font, tag):
    """Block names of a compiled font's lookups found by their content (a
    compiler that orders its lookups otherwise, as makeotf does), and the
    names of the original's lookups: original lookups of equal content
    (type, flag and rules) share the name of the first, so that a choice
    among them does not count. Lookups without context rules first, then
    the context lookups, their lookup records through the names found. A
    compiled lookup without an equal one takes the next original lookup of
    its type and flag that is still free, so that its differences are
    reported; the rest stay unnamed."""
    if tag not in orig or tag not in font:
        return {}, {}
    ol = orig[tag].table.LookupList.Lookup if orig[tag].table.LookupList else []
    cl = font[tag].table.LookupList.Lookup if font[tag].table.LookupList else []
    prefix = tag + "_LOOKUP_%05d"
    onames, names = {}, {}

    def aalt_of(table):
        out = set()
        if table.FeatureList is not None:
            for fr in table.FeatureList.FeatureRecord:
                if fr.FeatureTag == "aalt":
                    out.update(fr.Feature.LookupListIndex)
        return out

    def flat(f, lookups, name_of, original):
        fl = Flat(f, tag, name_of)
        out = []
        for i, lk in enumerate(lookups):
            # the original's subtables in formats the writer leaves out do
            # not count
            t, d, r = fl.lookup(i if original else -1, lk)
            # Ligatures of one glyph and multiple substitutions by one
            # glyph are single substitutions in a feature file.
            if tag == "GSUB" and t == 4 and d and all(len(k) == 1 for k in d):
                t, d = 1, {k[0]: v for k, v in d.items()}
            elif tag == "GSUB" and t == 2 and d and all(len(v) == 1 for v in d.values()):
                t, d = 1, {k: v[0] for k, v in d.items()}
            out.append((t, lk.LookupFlag & ~0x10 & 0xFF, d, r))
        return out

    # The lookups of an 'aalt' feature pair only among themselves (a
    # compiler makes its own from the feature's rules).
    oa, ca = aalt_of(orig[tag].table), aalt_of(font[tag].table)
    ctx = (5, 6) if tag == "GSUB" else (7, 8)
    used = set()
    for round_ in (0, 1):
        of = flat(orig, ol, lambda i: onames.get(i, prefix % i), True)
        first = {}
        for oi, (t, fl, d, r) in enumerate(of):
            if (t in ctx) == (round_ == 1):
                key = repr((t in ctx, fl, sorted(d.items(), key=repr), r, oi in oa))
                onames[oi] = prefix % first.setdefault(key, oi)
        cf = flat(font, cl, lambda i: names.get(i, "compiled-%d" % i), False)
        for ci, (t, fl, d, r) in enumerate(cf):
            if ci in names or ((t in ctx) != (round_ == 1)):
                continue
            for oi, (ot_, ofl, od, orr) in enumerate(of):
                if (oi in oa) == (ci in ca) and ((ot_ in ctx) == (t in ctx)) and ofl == fl and od == d and orr == r:
                    names[ci] = onames[oi]
                    used.add(onames[oi])
                    break
    of = flat(orig, ol, lambda i: onames.get(i, prefix % i), True)
    cf = flat(font, cl, lambda i: names.get(i, "compiled-%d" % i), False)
    for ci, (t, fl, d, r) in enumerate(cf):
        if ci in names:
            continue
        # A follow-up lookup comes right after its lookup (the compilers
        # number lookups in the order of their blocks): single
        # substitutions after a multiple or ligature lookup, mark
        # attachments after one of their type, with the same flag.
        if ci > 0 and ci - 1 in names and cf[ci - 1][1] == fl and (
                (tag == "GSUB" and t == 1 and cf[ci - 1][0] in (2, 4)) or
                (tag == "GPOS" and t in (4, 5, 6) and cf[ci - 1][0] == t)):
            base, k = follow_up(names[ci - 1])
            names[ci] = "%s_%d" % (base, k + 1)
            continue
        for oi in range(len(ol)):
            if (onames[oi] not in used and (oi in oa) == (ci in ca) and of[oi][0] == t and of[oi][1] == fl and
                    (of[oi][2] or of[oi][3])):
                names[ci] = onames[oi]
                used.add(onames[oi])
                break
    return onames, names


def compare_fonts(orig_path, number, font_path, font_number, tables):
    """The layout of a font whose tables another compiler made from the
    written file, against the original's."""
    orig = TTFont(orig_path, fontNumber=number, lazy=False)
    font = TTFont(font_path, fontNumber=font_number, lazy=False)
    DEVICES[0] = False
    onames, names = {}, {}
    for tag in ("GSUB", "GPOS"):
        onames[tag], names[tag] = matched_names(orig, font, tag)
    compare_layout(orig, font, names, tables, onames, True)
    return 0


NAME_CHARS = set("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.+*:^~!/-")


def writable(name):
    """A glyph name a feature file can hold after a backslash."""
    return bool(name) and not name[0].isdigit() and all(c in NAME_CHARS for c in name)


def gdef_data(font):
    if "GDEF" not in font:
        return {}, {}, {}
    g = font["GDEF"].table
    classes = dict(g.GlyphClassDef.classDefs) if g.GlyphClassDef else {}
    attach = {}
    if g.AttachList:
        for gl, ap in zip(cov_glyphs(g.AttachList.Coverage), g.AttachList.AttachPoint):
            attach[gl] = tuple(ap.PointIndex)
    carets = {}
    if g.LigCaretList:
        for gl, lg in zip(cov_glyphs(g.LigCaretList.Coverage), g.LigCaretList.LigGlyph):
            vals = lg.CaretValue
            if not vals:
                continue
            if vals[0].Format == 2:
                carets[gl] = ("index", tuple(v.CaretValuePoint for v in vals))
            else:
                carets[gl] = ("pos", tuple(sorted(v.Coordinate for v in vals)))
    return classes, attach, carets


def compare_gdef(orig, font):
    diffs = []
    g = orig["GDEF"].table
    cg = font["GDEF"].table if "GDEF" in font else None

    def classes(t):
        cd = t.MarkAttachClassDef.classDefs if t is not None and getattr(t, "MarkAttachClassDef", None) else {}
        out = {}
        for gl, k in cd.items():
            out.setdefault(k, set()).add(gl)
        return {frozenset(v) for v in out.values()}

    def sets(t):
        ms = getattr(t, "MarkGlyphSetsDef", None) if t is not None else None
        return {frozenset(c.glyphs) for c in ms.Coverage} if ms is not None else set()

    # A feature file holds the classes and sets that lookup flags name.
    lost = classes(g) - classes(cg)
    if lost:
        diffs.append("gdef-mark-attach: %d classes no lookup flag names" % len(lost))
    lost = sets(g) - sets(cg)
    if lost:
        diffs.append("gdef-mark-sets: %d sets no lookup flag names" % len(lost))
    if g.LigCaretList:
        for gl, lg in zip(cov_glyphs(g.LigCaretList.Coverage), g.LigCaretList.LigGlyph):
            if any(v.Format == 3 for v in lg.CaretValue or []):
                diffs.append("gdef-caret-device: %s" % gl)
    oc, oa, ok = gdef_data(orig)
    cc, ca, ck = gdef_data(font)
    oc = {k: v for k, v in oc.items() if 1 <= v <= 4}
    # A name no feature file holds is left out, unless the file held the
    # glyph under a name made for it (which the import reads back).
    for d, c in ((oc, cc), (oa, ca), (ok, ck)):
        for g in [g for g in d if not writable(g) and c.get(g) != d[g]]:
            diffs.append("unwritable-name: GDEF %s" % g)
            del d[g]
    for what, o, c in (("classes", oc, cc), ("attachment points", oa, ca), ("carets", ok, ck)):
        if o != c:
            d = sorted(k for k in set(o) | set(c) if o.get(k) != c.get(k))
            diffs.append("unnamed: GDEF %s differ for %d glyphs %s" % (
                what, len(d), [(k, o.get(k), c.get(k)) for k in d[:3]]))
    return diffs


def compare_base(orig, font):
    diffs = []
    if "BASE" not in font:
        return ["unnamed: BASE not compiled"]
    o = base_dump.lines(orig)
    c = base_dump.lines(font)
    keep = []
    for line in o:
        if line.startswith("minmax "):
            diffs.append("base-minmax: %s" % line)
            continue
        if line.startswith("script "):
            words = line.split(" ")
            for i, w in enumerate(words):
                if w[:2] in ("2:", "3:"):
                    diffs.append("base-coord-format: %s" % w)
                    words[i] = "1:" + w.split(":")[1]
            line = " ".join(words)
        keep.append(line)
    if keep != c:
        d = [x for x in keep if x not in c][:3] + ["/"] + [x for x in c if x not in keep][:3]
        diffs.append("unnamed: BASE differs: %s" % d)
    return diffs


def compare_name(orig, font):
    diffs = []
    o = []
    for line in dump_names.record_lines(orig):
        if line.split(" ")[0] not in ("1", "3"):
            diffs.append("name-platform: %s" % " ".join(line.split(" ")[:4]))
            continue
        o.append(line)
    c = dump_names.record_lines(font) if "name" in font else []
    if sorted(o) != sorted(c):
        d = sorted(set(o) ^ set(c))
        diffs.append("unnamed: name records differ: %d %s" % (len(d), [x[:60] for x in d[:4]]))
    return diffs


OTHER = {"GDEF": compare_gdef, "BASE": compare_base, "name": compare_name}


def main():
    if sys.argv[1] == "names":
        f = TTFont(sys.argv[2], fontNumber=int(sys.argv[3]), lazy=True)
        text = "".join(n + "\n" for n in f.getGlyphOrder())
        if sys.argv[4] == "-":
            sys.stdout.write(text)
        else:
            with open(sys.argv[4], "w") as out:
                out.write(text)
        return 0
    if sys.argv[1] == "fonts":
        return compare_fonts(sys.argv[2], int(sys.argv[3]), sys.argv[4], int(sys.argv[5]),
                             [t for t in sys.argv[6].split(",") if t])
    return compare(sys.argv[2], int(sys.argv[3]), sys.argv[4], [t for t in sys.argv[5].split(",") if t])


if __name__ == "__main__":
    sys.exit(main())
