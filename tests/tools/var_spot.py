#!/usr/bin/python3
"""Print, read by fontTools, the fields of the fvar, gvar and cvar tables
that the variation dump tests parse, as "key=value" lines.

usage: var_spot.py FONTFILE FONTNUMBER > out.txt

Keys: fvar.axes, fvar.axis.A (tag min default max flags nameID, the values
as 16.16 numbers), fvar.instances, fvar.instance.I (nameID and the
coordinates as 16.16 numbers); gvar.axisCount, gvar.sharedTupleCount,
gvar.glyphCount, gvar.flags, gvar.dataOffset, gvar.sharedTuples (the
coordinates as F2Dot14 numbers), gvar.tuples.G (the number of tuple
variations of glyph G); cvar.count, cvar.V (the peak coordinates as F2Dot14
numbers, then for an intermediate region the start and end ones); name.ID.
A and I count from 1, V from 0.
"""
import sys

from fontTools.misc.fixedTools import floatToFixed
from fontTools.ttLib import TTFont


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=num)
    out = []

    def put(k, v):
        out.append("%s=%s" % (k, v))

    fvar = f["fvar"]
    tags = [a.axisTag for a in fvar.axes]
    put("fvar.axes", len(fvar.axes))
    for i, a in enumerate(fvar.axes, 1):
        put("fvar.axis.%d" % i, "%s %d %d %d %d %d" % (a.axisTag, floatToFixed(a.minValue, 16),
                                                       floatToFixed(a.defaultValue, 16),
                                                       floatToFixed(a.maxValue, 16), a.flags, a.axisNameID))
    put("fvar.instances", len(fvar.instances))
    for i, ins in enumerate(fvar.instances, 1):
        put("fvar.instance.%d" % i, " ".join([str(ins.subfamilyNameID)] +
                                             [str(floatToFixed(ins.coordinates[t], 16)) for t in tags]))
    gvar = f["gvar"]
    for k in ("axisCount", "sharedTupleCount", "glyphCount", "flags"):
        put("gvar." + k, getattr(gvar, k))
    put("gvar.dataOffset", gvar.offsetToGlyphVariationData)
    put("gvar.sharedTuplesOffset", gvar.offsetToSharedTuples)
    order = f.getGlyphOrder()
    for g, name in enumerate(order):
        put("gvar.tuples.%d" % g, len(gvar.variations.get(name, [])))
    cvar = f["cvar"]
    put("cvar.count", len(cvar.variations))
    for v, tv in enumerate(cvar.variations):
        peak = [floatToFixed(tv.axes.get(t, (0, 0, 0))[1], 14) for t in tags]
        coords = list(peak)
        region = any(tv.axes.get(t, (0, 0, 0))[0] != min(tv.axes.get(t, (0, 0, 0))[1], 0) or
                     tv.axes.get(t, (0, 0, 0))[2] != max(tv.axes.get(t, (0, 0, 0))[1], 0) for t in tags)
        if region:
            coords += [floatToFixed(tv.axes.get(t, (0, 0, 0))[0], 14) for t in tags]
            coords += [floatToFixed(tv.axes.get(t, (0, 0, 0))[2], 14) for t in tags]
        put("cvar.%d" % v, " ".join(map(str, coords)))
    for r in f["name"].names:
        if r.platformID == 3 and r.nameID >= 256:
            put("name.%d" % r.nameID, r.toUnicode())
    print("\n".join(out))


if __name__ == "__main__":
    main()
