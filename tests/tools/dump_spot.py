#!/usr/bin/python3
"""Print, read by fontTools, the fields that the table dump tests parse from
the library's dump text, as "key=value" lines.

usage: dump_spot.py FONTFILE FONTNUMBER > out.txt

Keys: head.*, hhea.*, maxp.*, OS/2.*, post.*, hmtx.GID (advance lsb),
loca.INDEX, loca.count, name.count, name.I (platform encoding language id
hex-bytes), cmap.count, cmap.N (platform encoding format), cmap.N.segCount,
cmap.N.nGroups, cmap.N.group.G (start end gid), kern.pairs.N,
kern.pair.N.P (left right value), gasp.count, gasp.I (ppem behaviour),
cvt.count, cvt.I.
"""
import struct
import sys

from fontTools.ttLib import TTFont


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=num, lazy=True)
    keys = set(f.reader.keys())
    out = []

    def put(k, v):
        out.append("%s=%s" % (k, v))

    if "head" in keys:
        t = f["head"]
        for k in ("unitsPerEm", "xMin", "yMin", "xMax", "yMax", "macStyle", "indexToLocFormat", "flags"):
            put("head." + k, getattr(t, k))
    if "hhea" in keys:
        t = f["hhea"]
        for k in ("ascent", "descent", "lineGap", "advanceWidthMax", "numberOfHMetrics"):
            put("hhea." + k, getattr(t, k))
    if "maxp" in keys:
        t = f["maxp"]
        put("maxp.numGlyphs", t.numGlyphs)
        if t.tableVersion == 0x10000:
            put("maxp.maxPoints", t.maxPoints)
            put("maxp.maxComponentDepth", t.maxComponentDepth)
    if "OS/2" in keys:
        t = f["OS/2"]
        for k in ("version", "xAvgCharWidth", "usWeightClass", "usWidthClass", "fsType", "sTypoAscender",
                  "sTypoDescender", "usWinAscent", "usWinDescent", "fsSelection"):
            put("OS/2." + k, getattr(t, k))
        put("OS/2.achVendID", t.achVendID.strip("\0 ") or "-")
        if t.version >= 2:
            put("OS/2.sxHeight", t.sxHeight)
            put("OS/2.sCapHeight", t.sCapHeight)
    if "post" in keys:
        raw = f.reader["post"]
        put("post.formatType", struct.unpack(">i", raw[0:4])[0])
        put("post.italicAngle", struct.unpack(">i", raw[4:8])[0])
        t = f["post"]
        put("post.underlinePosition", t.underlinePosition)
        put("post.underlineThickness", t.underlineThickness)
    order = f.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    if "hmtx" in keys:
        t = f["hmtx"]
        n = len(order)
        for g in sorted({0, 1, n // 2, n - 1}):
            adv, lsb = t[order[g]]
            put("hmtx.%d" % g, "%d %d" % (adv, lsb))
    if "loca" in keys and "glyf" in keys:
        t = f["loca"]
        locs = list(t.locations)
        put("loca.count", len(locs))
        for i in sorted({0, 1, 2, len(locs) // 2, len(locs) - 1}):
            put("loca.%d" % i, locs[i])
    if "name" in keys:
        t = f["name"]
        put("name.count", len(t.names))
        for i, r in enumerate(t.names):
            b = r.string if isinstance(r.string, bytes) else r.toBytes()
            put("name.%d" % i, "%d %d %d %d %s" % (r.platformID, r.platEncID, r.langID, r.nameID, b.hex()))
    if "cmap" in keys:
        t = f["cmap"]
        raw = f.reader["cmap"]
        put("cmap.count", len(t.tables))
        for i, s in enumerate(t.tables):
            put("cmap.%d" % (i + 1), "%d %d %d" % (s.platformID, s.platEncID, s.format))
            off = struct.unpack(">I", raw[4 + 8 * i + 4:4 + 8 * i + 8])[0]
            if s.format == 4:
                put("cmap.%d.segCount" % (i + 1), struct.unpack(">H", raw[off + 6:off + 8])[0] // 2)
            if s.format == 12:
                ng = struct.unpack(">I", raw[off + 12:off + 16])[0]
                put("cmap.%d.nGroups" % (i + 1), ng)
                for g in sorted({0, ng // 2, ng - 1}):
                    a, b, c = struct.unpack(">III", raw[off + 16 + 12 * g:off + 28 + 12 * g])
                    put("cmap.%d.group.%d" % (i + 1, g), "%d %d %d" % (a, b, c))
    if "kern" in keys:
        t = f["kern"]
        for n, s in enumerate(t.kernTables):
            if getattr(s, "format", None) != 0:
                continue
            pairs = sorted((gid[a], gid[b], v) for (a, b), v in s.kernTable.items())
            put("kern.pairs.%d" % (n + 1), len(pairs))
            for p in sorted({0, len(pairs) // 2, len(pairs) - 1}):
                if 0 <= p < len(pairs):
                    put("kern.pair.%d.%d" % (n + 1, p), "%d %d %d" % pairs[p])
    if "gasp" in keys:
        t = f["gasp"]
        items = sorted(t.gaspRange.items())
        put("gasp.count", len(items))
        for i, (ppem, beh) in enumerate(items):
            put("gasp.%d" % i, "%d %d" % (ppem, beh))
    if "cvt " in keys:
        v = list(f["cvt "].values)
        put("cvt.count", len(v))
        for i in sorted({0, len(v) // 2, len(v) - 1}):
            if 0 <= i < len(v):
                put("cvt.%d" % i, v[i])
    print("\n".join(out))


main()
