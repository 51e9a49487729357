#!/usr/bin/python3
"""Print, read by fontTools, the fields of the AAT tables bsln, feat, lcar,
opbd, prop and trak that the AAT dump tests parse, as "key=value" lines.

usage: aat_spot.py FONTFILE FONTNUMBER > out.txt

Keys: bsln.format, bsln.default, bsln.delta.I; feat.count, feat.F (type
flags nameID settings), feat.F.setting.S (value nameID); lcar.glyphs (the
ligature glyph ids in order), lcar.GID (the division points); opbd.glyphs,
opbd.GID (left top right bottom); prop.default; trak.tracks, trak.T (value
nameIndex), trak.T.sizes (size:value ...); name.ID (the Windows English
text). F, S and T count from 1.
"""
import sys

from fontTools.ttLib import TTFont


def main():
    path, num = sys.argv[1], int(sys.argv[2])
    f = TTFont(path, fontNumber=num)
    gid = {n: i for i, n in enumerate(f.getGlyphOrder())}
    out = []

    def put(k, v):
        out.append("%s=%s" % (k, v))

    if "bsln" in f:
        b = f["bsln"].table.Baseline
        put("bsln.format", b.Format)
        put("bsln.default", b.DefaultBaseline)
        for i, d in enumerate(getattr(b, "Delta", []) or []):
            put("bsln.delta.%d" % i, d)
    if "feat" in f:
        names = f["feat"].table.FeatureNames.FeatureName
        put("feat.count", len(names))
        for k, n in enumerate(names, 1):
            settings = n.Settings.Setting if n.Settings else []
            put("feat.%d" % k, "%d %d %d %d" % (n.FeatureType, n.FeatureFlags, n.FeatureNameID, len(settings)))
            for s, st in enumerate(settings, 1):
                put("feat.%d.setting.%d" % (k, s), "%d %d" % (st.SettingValue, st.SettingNameID))
    if "lcar" in f:
        carets = f["lcar"].table.LigatureCarets.Carets
        glyphs = sorted(gid[g] for g in carets)
        put("lcar.glyphs", " ".join(map(str, glyphs)))
        order = f.getGlyphOrder()
        for g in glyphs:
            put("lcar.%d" % g, " ".join(str(v) for v in carets[order[g]].DivisionPoint))
    if "opbd" in f:
        deltas = f["opbd"].table.OpticalBounds.OpticalBoundsDeltas
        glyphs = sorted(gid[g] for g in deltas)
        put("opbd.glyphs", " ".join(map(str, glyphs)))
        order = f.getGlyphOrder()
        for g in glyphs:
            d = deltas[order[g]]
            put("opbd.%d" % g, "%d %d %d %d" % (d.Left, d.Top, d.Right, d.Bottom))
    if "prop" in f:
        put("prop.default", f["prop"].table.GlyphProperties.DefaultProperties)
    if "trak" in f:
        h = f["trak"].horizData
        put("trak.tracks", len(h))
        for t, value in enumerate(sorted(h.keys()), 1):
            e = h[value]
            put("trak.%d" % t, "%g %d" % (value, e.nameIndex))
            put("trak.%d.sizes" % t, " ".join("%g:%d" % (s, e[s]) for s in sorted(e.keys())))
    if "name" in f:
        for r in f["name"].names:
            if r.platformID == 3 and r.nameID >= 256:
                put("name.%d" % r.nameID, r.toUnicode())
    print("\n".join(out))


if __name__ == "__main__":
    main()
