#!/usr/bin/python3
"""Dump the BASE table of one font as text, read by fontTools.

usage: base_dump.py FONTFILE FONTNUMBER > out.txt

Lines: "version V", then per axis ("H", "V") "axis A tags T..." and per
script "script A TAG default I values C..." followed by its extents:
"minmax A SCRIPT LANG FEAT MIN MAX" (LANG and FEAT "-" for the default and
the own extents). A coordinate C is "0" when absent, else "FORMAT:VALUE"
with ":GLYPH:POINT" for format 2.
"""
import sys

from fontTools.ttLib import TTFont


GLYPH_ID = None


def coord(c):
    if c is None:
        return "0"
    s = "%d:%d" % (c.Format, c.Coordinate)
    if c.Format == 2:
        g = c.ReferenceGlyph
        s += ":%d:%d" % (g if isinstance(g, int) else GLYPH_ID(g), c.BaseCoordPoint)
    return s


def minmax(out, axis, script, lang, mm):
    if mm is None:
        return
    out.append("minmax %s %s %s - %s %s" % (axis, script, lang, coord(mm.MinCoord), coord(mm.MaxCoord)))
    for r in mm.FeatMinMaxRecord or []:
        out.append("minmax %s %s %s %s %s %s" % (axis, script, lang, r.FeatureTableTag,
                                                 coord(r.MinCoord), coord(r.MaxCoord)))


def lines(f):
    """The dump lines of the BASE table of an open font."""
    global GLYPH_ID
    GLYPH_ID = f.getGlyphID
    b = f["BASE"].table
    ver = b.Version if isinstance(b.Version, int) else int(round(b.Version * 65536))
    out = ["version %d" % ver]
    for name, ax in (("H", b.HorizAxis), ("V", b.VertAxis)):
        if ax is None:
            continue
        tags = ax.BaseTagList.BaselineTag if ax.BaseTagList else []
        out.append("axis %s tags %s" % (name, " ".join(tags)))
        recs = ax.BaseScriptList.BaseScriptRecord if ax.BaseScriptList else []
        for r in recs:
            s = r.BaseScript
            v = s.BaseValues
            vals = " ".join(coord(c) for c in v.BaseCoord) if v else ""
            out.append("script %s %s default %d values %s" % (name, r.BaseScriptTag, v.DefaultIndex if v else 0, vals))
            minmax(out, name, r.BaseScriptTag, "-", getattr(s, "DefaultMinMax", None))
            for l in getattr(s, "BaseLangSysRecord", None) or []:
                minmax(out, name, r.BaseScriptTag, l.BaseLangSysTag, l.MinMax)
    return out


def dump(path, num):
    print("\n".join(lines(TTFont(path, fontNumber=num, lazy=True))))


if __name__ == "__main__":
    dump(sys.argv[1], int(sys.argv[2]))
