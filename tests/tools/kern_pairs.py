#!/usr/bin/python3
"""Kerning pairs of a font computed from fontTools' tables, one "left right
value" line (glyph ids) per pair after a first line with the count.

kern: the format 0 subtables of a version 0 'kern' table in order.
gpos: the pair adjustment lookups (type 2, and type 9 wrapping type 2) of
GPOS as shaping applies them: every lookup some feature references, once,
in the order of the lookup list; in a lookup the first subtable that
applies to a pair gives its value (format 1: the pairs it lists; format 2:
every pair whose left glyph its coverage holds, zero values too), the
values of the lookups summed, pairs in the order they first get one.
Format 1 lists a pair whose first value format has XAdvance. Format 2
gives, for every class combination with a nonzero XAdvance, the pairs of
its left members (class 0: the coverage glyphs of class 0, in coverage
order; else the listed glyphs its coverage holds) and right members (class
0: every glyph not listed, ascending).

usage: kern_pairs.py FONT NUMBER kern|gpos
"""
import sys

from fontTools.ttLib import TTFont


def kern_pairs(font):
    out = []
    if "kern" not in font or font["kern"].version != 0:
        return out
    for t in font["kern"].kernTables:
        if t.format != 0:
            continue
        for (l, r), v in t.kernTable.items():
            out.append((font.getGlyphID(l), font.getGlyphID(r), v))
    return out


def gpos_pairs(font):
    gid = font.getGlyphID
    n = font["maxp"].numGlyphs
    out, index = [], {}

    def add(l, r, v):
        if (l, r) in index:
            out[index[(l, r)]][2] += v
        else:
            index[(l, r)] = len(out)
            out.append([l, r, v])

    def subtable(st, covered, applied):
        if st.Format == 1:
            cov = st.Coverage.glyphs
            for i, ps in enumerate(st.PairSet):
                if i >= len(cov):
                    break
                l = gid(cov[i])
                if l in covered:
                    continue
                for rec in ps.PairValueRecord:
                    r = gid(rec.SecondGlyph)
                    if (l, r) in applied:
                        continue
                    applied.add((l, r))
                    if st.ValueFormat1 & 4:
                        add(l, r, getattr(rec.Value1, "XAdvance", 0) or 0)
        elif st.Format == 2:
            cov = [gid(g) for g in st.Coverage.glyphs]
            incov = set(cov)
            c1 = {gid(g): c for g, c in st.ClassDef1.classDefs.items()}
            c2 = {gid(g): c for g, c in st.ClassDef2.classDefs.items()}
            lefts = [[] for _ in range(st.Class1Count)]
            rights = [[] for _ in range(st.Class2Count)]
            for g, c in sorted(c1.items()):
                if 0 < c < st.Class1Count:
                    lefts[c].append(g)
            for g, c in sorted(c2.items()):
                if 0 < c < st.Class2Count:
                    rights[c].append(g)
            if lefts:
                lefts[0] = [g for g in cov if g not in c1]
            if rights:
                rights[0] = [g for g in range(n) if g not in c2]
            lefts = [[g for g in ls if g in incov and g not in covered] for ls in lefts]
            if st.ValueFormat1 & 4:
                for i, row in enumerate(st.Class1Record):
                    for j, rec in enumerate(row.Class2Record):
                        v = getattr(rec.Value1, "XAdvance", 0) or 0
                        if v == 0:
                            continue
                        for l in lefts[i]:
                            for r in rights[j]:
                                if (l, r) not in applied:
                                    add(l, r, v)
            covered.update(cov)

    if "GPOS" not in font:
        return out
    t = font["GPOS"].table
    lookups = t.LookupList.Lookup if t.LookupList else []
    wanted = set()
    for rec in (t.FeatureList.FeatureRecord if t.FeatureList else []):
        for li in rec.Feature.LookupListIndex:
            if li < len(lookups):
                wanted.add(li)
    for li in sorted(wanted):
        lk = lookups[li]
        covered, applied = set(), set()
        for st in lk.SubTable:
            if lk.LookupType == 9:
                if st.ExtensionLookupType != 2:
                    continue
                st = st.ExtSubTable
            elif lk.LookupType != 2:
                continue
            subtable(st, covered, applied)
    return [tuple(p) for p in out]


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    pairs = kern_pairs(font) if sys.argv[3] == "kern" else gpos_pairs(font)
    lines = ["%d" % len(pairs)] + ["%d %d %d" % p for p in pairs]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
