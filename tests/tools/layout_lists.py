#!/usr/bin/python3
"""Dump, read by fontTools, what the flat layout lists of one font hold:
GDEF glyph classes, attachment points, ligature carets, mark attachment
classes and mark glyph sets, and the pairs of every GPOS pair adjustment
subtable (extension lookups resolved).

usage: layout_lists.py FONTFILE FONTNUMBER > out.txt

Lines (glyphs as ids):
  class GID CLASS              (glyph class definition, class 0 left out)
  attach GID: P...             (attachment point indices)
  caret GID: FORMAT:VALUE...   (coordinate for formats 1 and 3, point for 2)
  markclass GID CLASS
  markset I: GID...
  pair LOOKUP SUB FORMAT G1 G2 XP,YP,XA,YA XP,YP,XA,YA
               (class values for format 2, every class pair in order)
"""
import sys

from fontTools.ttLib import TTFont


def vr(v):
    if v is None:
        return "0,0,0,0"
    return ",".join(str(getattr(v, k, 0) or 0) for k in ("XPlacement", "YPlacement", "XAdvance", "YAdvance"))


def main(path, num):
    f = TTFont(path, fontNumber=num, lazy=True)
    gid = f.getGlyphID
    out = []
    keys = f.reader.keys()
    if "GDEF" in keys:
        g = f["GDEF"].table
        if g.GlyphClassDef:
            for n, c in sorted(g.GlyphClassDef.classDefs.items(), key=lambda x: gid(x[0])):
                if c:
                    out.append("class %d %d" % (gid(n), c))
        if g.AttachList:
            for n, ap in zip(g.AttachList.Coverage.glyphs, g.AttachList.AttachPoint):
                out.append("attach %d: %s" % (gid(n), " ".join(str(p) for p in ap.PointIndex)))
        if g.LigCaretList:
            for n, lg in zip(g.LigCaretList.Coverage.glyphs, g.LigCaretList.LigGlyph):
                vals = []
                for cv in lg.CaretValue:
                    vals.append("%d:%d" % (cv.Format, cv.CaretValuePoint if cv.Format == 2 else cv.Coordinate))
                out.append("caret %d: %s" % (gid(n), " ".join(vals)))
        if getattr(g, "MarkAttachClassDef", None):
            for n, c in sorted(g.MarkAttachClassDef.classDefs.items(), key=lambda x: gid(x[0])):
                if c:
                    out.append("markclass %d %d" % (gid(n), c))
        if getattr(g, "MarkGlyphSetsDef", None):
            for i, cov in enumerate(g.MarkGlyphSetsDef.Coverage):
                out.append("markset %d: %s" % (i, " ".join(str(gid(n)) for n in cov.glyphs)))
    if "GPOS" in keys:
        t = f["GPOS"].table
        for li, l in enumerate(t.LookupList.Lookup):
            for si, s in enumerate(l.SubTable):
                if l.LookupType == 9:
                    s = s.ExtSubTable
                if getattr(s, "LookupType", l.LookupType) != 2:
                    continue
                if s.Format == 1:
                    for n, ps in zip(s.Coverage.glyphs, s.PairSet):
                        for r in ps.PairValueRecord:
                            out.append("pair %d %d 1 %d %d %s %s" % (li, si, gid(n), gid(r.SecondGlyph),
                                                                    vr(getattr(r, "Value1", None)),
                                                                    vr(getattr(r, "Value2", None))))
                else:
                    for c1, r1 in enumerate(s.Class1Record):
                        for c2, r2 in enumerate(r1.Class2Record):
                            out.append("pair %d %d 2 %d %d %s %s" % (li, si, c1, c2, vr(getattr(r2, "Value1", None)),
                                                                    vr(getattr(r2, "Value2", None))))
    print("\n".join(out))


if __name__ == "__main__":
    main(sys.argv[1], int(sys.argv[2]))
