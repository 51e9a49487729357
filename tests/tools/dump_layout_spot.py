#!/usr/bin/python3
"""Print, read by fontTools, the layout fields that the layout dump tests
parse from the library's dump text, as "key=value" lines.

usage: dump_layout_spot.py FONTFILE FONTNUMBER [vorg] > out.txt  (vorg: VORG keys only)

Keys: GSUB.scripts, GSUB.features, GSUB.lookups, GSUB.lookup.I (type
subtable-count flag), the same for GPOS, GDEF.classranges and
GDEF.class.GID (glyph class of sampled glyphs), VORG.default, VORG.count,
VORG.I (glyph origin) for sampled records.
"""
import sys

from fontTools.ttLib import TTFont


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=num, lazy=True)
    keys = set(f.reader.keys())
    out = []

    def put(k, v):
        out.append("%s=%s" % (k, v))

    order = f.getGlyphOrder()
    gid = {n: i for i, n in enumerate(order)}
    vorgOnly = len(sys.argv) > 3 and sys.argv[3] == "vorg"
    for tag in ("GSUB", "GPOS"):
        if tag not in keys or vorgOnly:
            continue
        t = f[tag].table
        put(tag + ".scripts", t.ScriptList.ScriptCount if t.ScriptList else 0)
        put(tag + ".features", t.FeatureList.FeatureCount if t.FeatureList else 0)
        lookups = t.LookupList.Lookup if t.LookupList else []
        put(tag + ".lookups", len(lookups))
        for i, lk in enumerate(lookups):
            put("%s.lookup.%d" % (tag, i), "%d %d %x" % (lk.LookupType, lk.SubTableCount, lk.LookupFlag))
    if "GDEF" in keys and not vorgOnly:
        t = f["GDEF"].table
        cd = t.GlyphClassDef.classDefs if t.GlyphClassDef else {}
        put("GDEF.classes", len(cd))
        items = sorted((gid[n], c) for n, c in cd.items())
        for k in sorted({0, len(items) // 2, len(items) - 1}):
            if 0 <= k < len(items):
                put("GDEF.class.%d" % items[k][0], items[k][1])
    if "VORG" in keys:
        t = f["VORG"]
        put("VORG.default", t.defaultVertOriginY)
        recs = sorted((gid[n], v) for n, v in t.VOriginRecords.items())
        put("VORG.count", len(recs))
        for k in sorted({0, len(recs) // 2, len(recs) - 1}):
            if 0 <= k < len(recs):
                put("VORG.%d" % k, "%d %d" % recs[k])
    print("\n".join(out))


main()
