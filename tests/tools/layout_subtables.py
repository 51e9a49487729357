#!/usr/bin/python3
"""Dump, read by fontTools, the subtables of a font's GSUB or GPOS as the
layout subtable nodes show them (extension lookups taken as the lookups
they wrap). Glyphs as glyph ids.

usage: layout_subtables.py FONTFILE FONTNUMBER TAG > out.txt

Lines (L lookup index, S subtable index):
  single L S GID SUB                     GSUB 1, coverage order
  multiple L S GID: G...                 GSUB 2
  alternate L S GID: G...                GSUB 3
  lig L S LIG: C...                      GSUB 4, the first component included
  coverage L S: G...                     context and chained context format 2
  classdef L S NAME K: G...              every class K of a class definition
                                         (class 0: the glyphs in no class)
  rule L S R: back B... input I... ahead A... lookups SEQ:LOOKUP...
                                         class rules, class set 0 first;
                                         input starts with the set's class
  chain3 L S: back [G...]... input [G...]... ahead [G...]... lookups SEQ:LOOKUP...
  posvalue L S FORMAT VALUEFORMAT GID XP,YP,XA,YA     GPOS 1
  pair L S 1 G1 G2 XP,YP,XA,YA XP,YP,XA,YA             GPOS 2 format 1, set by set
  pair L S 2 C1 C2 XP,YP,XA,YA XP,YP,XA,YA             GPOS 2 format 2, the class matrix
                                         (with coverage and classdef lines
                                         of ClassDef1 and ClassDef2)
  cursive L S GID entry X Y P exit X Y P  GPOS 3 ("-" for an absent anchor)
  mark L S ARRAY GID CLASS X Y P          mark arrays of GPOS 4, 5, 6
  base L S ARRAY GID: X,Y,P...            one anchor per class (0,0,65535 absent)
  ligature L S GID COMPONENT: C:X,Y,P...  the anchors a component has
Anchor points P are 65535 for anchors of formats 1 and 3.
"""
import sys

from fontTools.ttLib import TTFont

from dump_layout_lists import lookups


def ids(gid, names):
    return " ".join(str(gid[n]) for n in names)


def classes(gid, numglyphs, classdef):
    """One glyph list per class value, class 0 the glyphs in no class."""
    defs = classdef.classDefs if classdef else {}
    top = max(defs.values()) if defs else 0
    out = [[] for _ in range(top + 1)]
    for n, c in sorted(defs.items(), key=lambda x: gid[x[0]]):
        if c:
            out[c].append(gid[n])
    inclass = {gid[n] for n, c in defs.items() if c}
    out[0] = [g for g in range(numglyphs) if g not in inclass]
    return out


def vr(v):
    if v is None:
        return "0,0,0,0"
    return ",".join(str(getattr(v, k, 0) or 0) for k in ("XPlacement", "YPlacement", "XAdvance", "YAdvance"))


def anchor(a):
    if a is None:
        return None
    point = a.AnchorPoint if a.Format == 2 else 65535
    return "%d,%d,%d" % (a.XCoordinate, a.YCoordinate, point)


def gpos_lines(gid, numglyphs, where, typ, st, out):
    fmt = st.Format
    if typ == 1:
        for i, n in enumerate(st.Coverage.glyphs):
            v = st.Value if fmt == 1 else st.Value[i]
            out.append("posvalue %s %d %d %d %s" % (where, fmt, st.ValueFormat, gid[n], vr(v)))
    elif typ == 2 and fmt == 1:
        for n, ps in zip(st.Coverage.glyphs, st.PairSet):
            for r in ps.PairValueRecord:
                out.append("pair %s 1 %d %d %s %s" % (where, gid[n], gid[r.SecondGlyph],
                                                      vr(getattr(r, "Value1", None)), vr(getattr(r, "Value2", None))))
    elif typ == 2 and fmt == 2:
        out.append("coverage %s: %s" % (where, ids(gid, st.Coverage.glyphs)))
        for name, cd in (("ClassDef1", st.ClassDef1), ("ClassDef2", st.ClassDef2)):
            for k, glyphs in enumerate(classes(gid, numglyphs, cd)):
                out.append("classdef %s %s %d: %s" % (where, name, k, " ".join(map(str, glyphs))))
        for c1, r1 in enumerate(st.Class1Record):
            for c2, r2 in enumerate(r1.Class2Record):
                out.append("pair %s 2 %d %d %s %s" % (where, c1, c2, vr(getattr(r2, "Value1", None)),
                                                      vr(getattr(r2, "Value2", None))))
    elif typ == 3:
        for n, r in zip(st.Coverage.glyphs, st.EntryExitRecord):
            out.append("cursive %s %d entry %s exit %s" % (
                where, gid[n], (anchor(r.EntryAnchor) or "-").replace(",", " "),
                (anchor(r.ExitAnchor) or "-").replace(",", " ")))
    elif typ in (4, 5, 6):
        if typ == 6:
            marks, mcov, bases, bcov = st.Mark1Array, st.Mark1Coverage, st.Mark2Array, st.Mark2Coverage
            names = ("Mark1Array", "Mark2Array")
        elif typ == 4:
            marks, mcov, bases, bcov = st.MarkArray, st.MarkCoverage, st.BaseArray, st.BaseCoverage
            names = ("MarkArray", "BaseArray")
        else:
            marks, mcov, bases, bcov = st.MarkArray, st.MarkCoverage, st.LigatureArray, st.LigatureCoverage
            names = ("MarkArray", "LigatureArray")
        for n, m in zip(mcov.glyphs, marks.MarkRecord):
            out.append("mark %s %s %d %d %s" % (where, names[0], gid[n], m.Class,
                                                anchor(m.MarkAnchor).replace(",", " ")))
        if typ == 5:
            for n, la in zip(bcov.glyphs, bases.LigatureAttach):
                for j, cr in enumerate(la.ComponentRecord):
                    out.append("ligature %s %d %d: %s" % (where, gid[n], j, " ".join(
                        "%d:%s" % (c, anchor(a)) for c, a in enumerate(cr.LigatureAnchor) if a is not None)))
        else:
            recs = bases.Mark2Record if typ == 6 else bases.BaseRecord
            for n, r in zip(bcov.glyphs, recs):
                anchors = r.Mark2Anchor if typ == 6 else r.BaseAnchor
                out.append("base %s %s %d: %s" % (where, names[1], gid[n], " ".join(
                    anchor(a) or "0,0,65535" for a in anchors)))


def records(rule):
    recs = getattr(rule, "SubstLookupRecord", None)
    if recs is None:
        recs = getattr(rule, "PosLookupRecord", None) or []
    return " ".join("%d:%d" % (r.SequenceIndex, r.LookupListIndex) for r in recs)


def main(path, num, tag):
    f = TTFont(path, fontNumber=num, lazy=False)
    gid = {n: i for i, n in enumerate(f.getGlyphOrder())}
    numglyphs = f["maxp"].numGlyphs
    out = []
    gpos = tag == "GPOS"
    for li, typ, subs in lookups(f[tag].table, 9 if gpos else 7):
        for si, st in enumerate(subs):
            where = "%d %d" % (li, si)
            fmt = getattr(st, "Format", None)
            if gpos and typ <= 6:
                gpos_lines(gid, numglyphs, where, typ, st, out)
            elif not gpos and typ == 1:
                for n, s in st.mapping.items():
                    out.append("single %s %d %d" % (where, gid[n], gid[s]))
            elif not gpos and typ == 2:
                for n, seq in st.mapping.items():
                    out.append("multiple %s %d: %s" % (where, gid[n], ids(gid, seq)))
            elif not gpos and typ == 3:
                for n, alts in st.alternates.items():
                    out.append("alternate %s %d: %s" % (where, gid[n], ids(gid, alts)))
            elif not gpos and typ == 4:
                for first, ligs in st.ligatures.items():
                    for lg in ligs:
                        out.append("lig %s %d: %s" % (where, gid[lg.LigGlyph], ids(gid, [first] + lg.Component)))
            elif typ in ((7, 8) if gpos else (5, 6)) and fmt == 2:
                chained = typ == (8 if gpos else 6)
                out.append("coverage %s: %s" % (where, ids(gid, st.Coverage.glyphs)))
                if chained:
                    defs = [("BacktrackClassDef", st.BacktrackClassDef), ("InputClassDef", st.InputClassDef),
                            ("LookaheadClassDef", st.LookAheadClassDef)]
                else:
                    defs = [("InputClassDef", st.ClassDef)]
                for name, cd in defs:
                    for k, glyphs in enumerate(classes(gid, numglyphs, cd)):
                        out.append("classdef %s %s %d: %s" % (where, name, k, " ".join(map(str, glyphs))))
                if chained:
                    sets = getattr(st, "ChainPosClassSet" if gpos else "ChainSubClassSet") or []
                    rulename = "ChainPosClassRule" if gpos else "ChainSubClassRule"
                else:
                    sets = getattr(st, "PosClassSet" if gpos else "SubClassSet") or []
                    rulename = "PosClassRule" if gpos else "SubClassRule"
                r = 0
                for k, cs in enumerate(sets):
                    if cs is None:
                        continue
                    for rule in getattr(cs, rulename):
                        if chained:
                            back, inp, ahead = rule.Backtrack, [k] + list(rule.Input), rule.LookAhead
                        else:
                            back, inp, ahead = [], [k] + list(rule.Class), []
                        out.append("rule %s %d: back %s input %s ahead %s lookups %s" % (
                            where, r, " ".join(map(str, back)), " ".join(map(str, inp)),
                            " ".join(map(str, ahead)), records(rule)))
                        r += 1
            elif typ == (8 if gpos else 6) and fmt == 3:
                def covs(lst):
                    return " ".join("[%s]" % ids(gid, c.glyphs) for c in lst)
                out.append("chain3 %s: back %s input %s ahead %s lookups %s" % (
                    where, covs(st.BacktrackCoverage), covs(st.InputCoverage), covs(st.LookAheadCoverage),
                    records(st)))
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3])
