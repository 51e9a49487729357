#!/usr/bin/python3
"""Kerning pairs of a font computed from fontTools' tables, one "left right
value" line (glyph ids) per pair after a first line with the count.

kern: the format 0 subtables of a version 0 'kern' table in order.
gpos: the pair adjustment lookups (type 2, and type 9 wrapping type 2) of
GPOS: features in list order, each lookup at its first reference, subtables
in order. Format 1: each pair whose first value record has an XAdvance is
appended. Format 2 (first format XAdvance alone, second empty only): every
nonzero class combination gives the pairs of its left members (class 0: the
coverage glyphs of class 0, in coverage order; else the listed glyphs) and
right members (class 0: every glyph not listed, ascending), kept only when
the glyph pair is not yet in the list.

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

    def add(l, r, v, check):
        if (l, r) in index:
            if check:
                return
        else:
            index[(l, r)] = len(out)
        out.append((l, r, v))

    def subtable(st):
        if st.Format == 1:
            if not st.ValueFormat1 & 4:
                return
            cov = st.Coverage.glyphs
            for i, ps in enumerate(st.PairSet):
                if i >= len(cov):
                    break
                for rec in ps.PairValueRecord:
                    add(gid(cov[i]), gid(rec.SecondGlyph), getattr(rec.Value1, "XAdvance", 0) or 0, False)
        elif st.Format == 2:
            if st.ValueFormat1 != 4 or st.ValueFormat2 != 0:
                return
            c1 = {gid(g): c for g, c in st.ClassDef1.classDefs.items()}
            c2 = {gid(g): c for g, c in st.ClassDef2.classDefs.items()}
            listed1 = sorted(c1.items())
            lefts = [[] for _ in range(st.Class1Count)]
            rights = [[] for _ in range(st.Class2Count)]
            for g, c in sorted(c1.items()):
                if 0 < c < st.Class1Count:
                    lefts[c].append(g)
            for g, c in sorted(c2.items()):
                if 0 < c < st.Class2Count:
                    rights[c].append(g)
            lefts[0] = [gid(g) for g in st.Coverage.glyphs if gid(g) not in c1]
            rights[0] = [g for g in range(n) if g not in c2]
            for i, row in enumerate(st.Class1Record):
                for j, rec in enumerate(row.Class2Record):
                    v = getattr(rec.Value1, "XAdvance", 0) or 0
                    if v == 0:
                        continue
                    for l in lefts[i]:
                        for r in rights[j]:
                            add(l, r, v, True)

    if "GPOS" not in font:
        return out
    t = font["GPOS"].table
    lookups = t.LookupList.Lookup if t.LookupList else []
    done = set()
    for rec in (t.FeatureList.FeatureRecord if t.FeatureList else []):
        for li in rec.Feature.LookupListIndex:
            if li in done or li >= len(lookups):
                continue
            done.add(li)
            lk = lookups[li]
            for st in lk.SubTable:
                if lk.LookupType == 9:
                    if st.ExtensionLookupType != 2:
                        continue
                    st = st.ExtSubTable
                elif lk.LookupType != 2:
                    continue
                subtable(st)
    return out


def main():
    font = TTFont(sys.argv[1], fontNumber=int(sys.argv[2]), lazy=True)
    pairs = kern_pairs(font) if sys.argv[3] == "kern" else gpos_pairs(font)
    lines = ["%d" % len(pairs)] + ["%d %d %d" % p for p in pairs]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
